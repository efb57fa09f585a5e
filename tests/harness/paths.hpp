/// Where the tests find the build's files and leave their own.
#pragma once

#include <filesystem>
#include <string_view>

namespace korivan::test {

/// The packed configuration and assets.
std::filesystem::path appFolder();
std::filesystem::path buildFolder();
std::filesystem::path sourceFolder();

/// A fresh folder that goes away with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    /// Creates a file, and the folders above it.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

} // namespace korivan::test
