/*
 * Gives a converter its access to files and notes what it touches. Both ways of reading end in
 * `readText` and both ways of writing in the text form of `write`, so inputs and outputs are
 * recorded in one place each.
 */
#include "packer/Job.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "packer/PackError.hpp"

namespace korivan::packer {

Job::Job(Path project, Path source, Path outputRoot, Path folder)
    : project_(std::move(project)),
      source_(std::move(source)),
      outputRoot_(std::move(outputRoot)),
      folder_(std::move(folder)) {}

std::string Job::nameWithout(std::string_view ending) const {
    const std::string name = source_.filename().string();
    return name.ends_with(ending) ? name.substr(0, name.size() - ending.size()) : name;
}

std::string Job::readText(const Path& path) {
    // Recorded before the read, so a file that cannot be read still counts as an input. The normal
    // form keeps two spellings of a path from counting twice. An absolute path replaces the
    // project's root when joined.
    inputs_.insert((project_ / path).lexically_normal());
    return readFile(project_ / path);
}

Bytes Job::readBytes(const Path& path) {
    return toBytes(readText(path));
}

std::vector<Path> Job::list(const Path& folder, std::string_view ending) const {
    std::vector<Path> files;
    // With the error code a missing folder gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(project_ / folder, missing)) {
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(ending)) {
            files.push_back(folder / entry.path().filename());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Job::write(std::string_view name, const Bytes& bytes) {
    write(name, asText(bytes));
}

void Job::write(std::string_view name, std::string_view text) {
    // Normalised first, so that a way out of the folder shows up as a leading "..": "../../x" in
    // folder "assets" becomes "../x" and is refused. The test for a file name must stay first,
    // because an empty path has no first element to look at.
    const Path relative = (name.starts_with('/') ? Path(name.substr(1)) : folder_ / name).lexically_normal();
    if (!relative.has_filename() || relative.is_absolute() || *relative.begin() == "..") {
        throw PackError("'" + std::string(name) + "' is not a file of the app folder");
    }
    writeFile(outputRoot_ / relative, text);
    outputs_.insert(outputRoot_ / relative);
}

std::string readFile(const Path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw PackError("cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFile(const Path& path, std::string_view content) {
    // Made absolute because a bare file name has no parent path to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const Path unfinished = Path(path) += ".part";
    std::ofstream file(unfinished, std::ios::binary);
    file << content;
    file.close();
    // Checked after closing, when buffered data has been flushed, so a full disk is noticed before
    // the rename replaces the old file.
    if (!file) {
        throw PackError("cannot write " + path.string());
    }
    std::filesystem::rename(unfinished, path);
}

} // namespace korivan::packer
