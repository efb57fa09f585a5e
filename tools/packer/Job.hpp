/// One source file being converted: what it may read, and where its results go.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.hpp"

namespace korivan::packer {

using Path = std::filesystem::path;

/// A converter reads and writes only through its job, so that the packer knows when to run it again.
class Job {
public:
    /// `source` and `folder` are relative to the project and to the output root.
    Job(Path project, Path source, Path outputRoot, Path folder);

    /// The source file, relative to the project, such as "sample/assets/icon/goods.draw.xml".
    const Path& source() const { return source_; }
    /// The source's file name without the given ending.
    std::string nameWithout(std::string_view ending) const;

    /// A file by its path from the project's root. Throws PackError.
    std::string readText(const Path& path);
    Bytes readBytes(const Path& path);
    /// The files directly in a folder of the project whose names have that ending, sorted.
    std::vector<Path> list(const Path& folder, std::string_view ending) const;

    /// Writes a file into the app folder: beside the source's own place there, or, if the name
    /// begins with "/", from the top.
    void write(std::string_view name, const Bytes& bytes);
    void write(std::string_view name, std::string_view text);

    const std::set<Path>& inputs() const { return inputs_; }
    const std::set<Path>& outputs() const { return outputs_; }

private:
    Path project_;
    Path source_;
    Path outputRoot_;
    Path folder_;
    std::set<Path> inputs_;
    std::set<Path> outputs_;
};

/// Whole files. Both throw PackError; writing makes the folders and never leaves half a file.
std::string readFile(const Path& path);
void writeFile(const Path& path, std::string_view content);

} // namespace korivan::packer
