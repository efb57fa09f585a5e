/// The application's own files, named by relative URLs: `Instances::require<AppFolder>()`.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Instances.hpp"
#include "base/bytes.hpp"

namespace korivan {

class AppFolder : public Object {
public:
    explicit AppFolder(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return root_; }

    /// Ignores the query. None unless the URL names a file inside the folder, links followed.
    std::optional<std::filesystem::path> find(std::string_view relativeUrl) const;
    std::optional<Bytes> read(std::string_view relativeUrl) const;

private:
    std::filesystem::path root_;
};

} // namespace korivan
