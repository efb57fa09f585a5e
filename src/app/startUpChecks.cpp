#include "app/startUpChecks.hpp"

#include "base/bytes.hpp"
#include "base/failures.hpp"
#include "core/ConfigManager.hpp"
#include "display/art/ArtPackage.hpp"

#include <fmt/format.h>

#include <fstream>

namespace korivan {
namespace {

namespace fs = std::filesystem;

/// The built-in symbols, without which not even the logo can be shown.
constexpr const char* kBuiltInArt = "main.art";

std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || fs::is_directory(file)) {
        return std::nullopt;
    }
    std::string content(std::istreambuf_iterator<char>(stream), {});
    return stream.bad() ? std::nullopt : std::optional(std::move(content));
}

} // namespace

void readSettings(const fs::path& file, ConfigManager& config) {
    const std::optional<std::string> text = readWhole(file);
    if (!text) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    try {
        config.setSettingsData(*text);
    } catch (const FormatError& fault) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), fault.what()));
    }
}

void checkBuiltInArt(const fs::path& appDir) {
    const fs::path file = appDir / kBuiltInArt;
    if (!fs::is_regular_file(file)) {
        throw std::runtime_error(
            fmt::format("--app-dir: {} holds no {}; korivan-pack builds one", appDir.string(), kBuiltInArt));
    }
    const std::optional<std::string> content = readWhole(file);
    if (!content) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    try {
        std::ignore = make<ArtPackage>(Bytes(content->begin(), content->end()));
    } catch (const FormatError& fault) {
        throw std::runtime_error(
            fmt::format("{} is damaged ({}); korivan-pack builds it anew", file.string(), fault.what()));
    }
}

void createDataFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        throw std::runtime_error(fmt::format("--data-dir: {} is a file, not a folder", folder.string()));
    }
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("--data-dir: cannot create {}: {}", folder.string(), error.message()));
    }
}

} // namespace korivan
