/*
 * Resolves a relative URL to a regular file under `root_`; `read` goes through `find`, so both
 * keep to the folder.
 */
#include "platform/AppFolder.hpp"

#include <algorithm>
#include <fstream>

#include "platform/Url.hpp"

namespace korivan {

namespace fs = std::filesystem;

// Made canonical because `find` compares it with canonical paths, which have their links resolved.
AppFolder::AppFolder(const fs::path& root) : root_(fs::weakly_canonical(fs::absolute(root))) {}

std::optional<fs::path> AppFolder::find(std::string_view relativeUrl) const {
    const std::string name = url::decode(url::withoutQuery(relativeUrl));
    if (name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::error_code error;
    // `relative_path` drops a leading slash, since joining an absolute path would replace `root_`
    // altogether.
    fs::path file = fs::canonical(root_ / fs::path(name).relative_path(), error);
    // From a root `/app`, the file `/etc/x` is `../etc/x`, so a leading `..` means outside.
    if (error || !fs::is_regular_file(file, error) || *file.lexically_relative(root_).begin() == "..") {
        return std::nullopt;
    }
    return file;
}

std::optional<Bytes> AppFolder::read(std::string_view relativeUrl) const {
    const std::optional<fs::path> file = find(relativeUrl);
    std::error_code error;
    const std::uintmax_t size = file ? fs::file_size(*file, error) : 0;
    if (!file || error) {
        return std::nullopt;
    }
    Bytes bytes(size);
    std::ifstream stream(*file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace korivan
