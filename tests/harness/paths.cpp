/*
 * Hands out the folders that the build passes in as macros, and manages a uniquely named temporary
 * folder for each `TempFolder`.
 */
#include "harness/paths.hpp"

#include <cstdlib>
#include <fstream>

namespace korivan::test {

namespace fs = std::filesystem;

fs::path appFolder() {
    return KORIVAN_APP_DIR;
}

fs::path buildFolder() {
    return KORIVAN_BUILD_DIR;
}

fs::path sourceFolder() {
    return KORIVAN_SOURCE_DIR;
}

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "korivan-test-XXXXXX";
    // Replaces the six X in place, so the name must be writable and end in them.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create " + name);
    }
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failures there instead of throwing from the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace korivan::test
