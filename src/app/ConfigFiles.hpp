/// Fetches the files that the start needs before it can queue any other.
#pragma once

#include "base/Callback.hpp"

#include <string>
#include <vector>

namespace korivan {

/// The files of one step are fetched side by side. Those that fail, or cannot be read, are named to the
/// player and fetched again when they ask for it.
class ConfigFiles : public Object {
public:
    static constexpr const char* pingbiURL = "assets/config/blockWords.dat";
    static constexpr const char* mainConfigURL = "config.xml";
    static constexpr const char* sourceConfigURL = "assets/config/config.xml";

    struct File {
        std::string path;
        /// Throws `FormatError` at a text that it cannot read.
        void (*read)(std::string_view text);
    };

    static void loadBlockWords(const Callback<>& onLoaded);
    /// Both configuration files, with `query` after their names.
    static void loadConfiguration(const Callback<>& onLoaded, const std::string& query = {});

    ConfigFiles(std::vector<File> files, std::string query, const Callback<>& onLoaded);

private:
    void fetchMissing();
    void onFetched(const File& file, const std::string& text);
    void onFailed(const File& file);
    void settleOne();

    std::vector<File> missing_;
    std::string query_;
    Callback<> onLoaded_;
    std::size_t pending_ = 0;
};

} // namespace korivan
