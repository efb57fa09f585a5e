/// The local cache's files in the device's record store, and the index of which of them count.
#pragma once

#include "base/bytes.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace korivan {

/// Every operation takes the URL as requested.
class CacheStore {
public:
    /// The index record: a field "cache/<record name>" for each file, and a field for each category's
    /// version.
    static constexpr const char* LOCAL_CACHE = "selvane_localCache";

    /// Opens the index and drops the files of each category whose version has changed.
    CacheStore();

    /// A file's record name: its URL without the resource root.
    static std::string getURL(std::string_view url);

    bool has(std::string_view url) const;
    /// The stored bytes, if they are of the current version. A stale record is forgotten and cleared.
    std::optional<Bytes> read(std::string_view url);
    void write(std::string_view url, Bytes bytes);
    void forget(std::string_view url);
    void forgetAll();

private:
    void clearPreVersionCache();
    void saveIndex() const;

    std::set<std::string> writeObj_;
};

} // namespace korivan
