/*
 * Checks the files and folders that a start depends on, and turns what it finds wrong into a
 * `StartUpFailure` with two tellings: a line for the terminal, and a sentence, path and detail for
 * the player. The checks share no state and return nothing; each one that passes is silent.
 * `playerNoticeOf` later joins the player's parts into one text.
 */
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

// Each of these sentences becomes the first line of a notice, with the path or the failure's own
// line beneath it, so none needs a placeholder.
constexpr const char* kNoAppFolder = "找不到游戏文件所在的文件夹，请重新安装游戏。";
constexpr const char* kArtMissing = "游戏文件缺失，请重新安装游戏。";
constexpr const char* kArtDamaged = "游戏文件已损坏，请重新安装游戏。";
constexpr const char* kUnreadable = "无法读取游戏文件，请检查文件的权限或重新安装游戏。";
constexpr const char* kBadSettings = "设置文件有误，请改正或删除它后重新启动游戏。";
constexpr const char* kUnreadableSettings = "无法读取设置文件，请检查文件的位置与权限。";
constexpr const char* kNoDataFolder = "无法创建存放本地数据的文件夹，请检查它的位置与权限。";
constexpr const char* kCannotStart = "游戏无法启动。";

std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On POSIX systems opening a folder can succeed and only the reading fails, so folders are
    // refused here.
    if (!stream || fs::is_directory(file)) {
        return std::nullopt;
    }
    // An empty file gives an empty string, not none, and is left to the caller's parser to judge.
    std::string content(std::istreambuf_iterator<char>(stream), {});
    return stream.bad() ? std::nullopt : std::optional(std::move(content));
}

} // namespace

std::string playerNoticeOf(const std::exception& failure) {
    // The pointer form of the cast gives null for other exceptions instead of throwing.
    const auto* const known = dynamic_cast<const StartUpFailure*>(&failure);
    if (known == nullptr) {
        return fmt::format("{}\n{}", kCannotStart, failure.what());
    }
    std::string notice = fmt::format("{}\n{}", known->said, known->path);
    // With a detail the notice has three parts, the last in brackets; without one it ends at the
    // path.
    if (!known->detail.empty()) {
        notice += fmt::format("\n（{}）", known->detail);
    }
    return notice;
}

void readSettings(const fs::path& file, ConfigManager& config) {
    const std::optional<std::string> text = readWhole(file);
    if (!text) {
        throw StartUpFailure(fmt::format("cannot read {}", file.string()), kUnreadableSettings,
                             file.string());
    }
    try {
        config.setSettingsData(*text);
    } catch (const FormatError& fault) {
        // Only a `FormatError` is translated; any other exception passes through as it is.
        throw StartUpFailure(fmt::format("{}: {}", file.string(), fault.what()), kBadSettings, file.string(),
                             fault.what());
    }
}

void checkAppFolder(const fs::path& appDir) {
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no folder instead of throwing
    // a different exception.
    if (!fs::is_directory(appDir, error)) {
        throw StartUpFailure(fmt::format("--app-dir: there is no folder {}", appDir.string()), kNoAppFolder,
                             appDir.string());
    }
}

void checkBuiltInArt(const fs::path& appDir) {
    const fs::path file = appDir / kBuiltInArt;
    if (!fs::is_regular_file(file)) {
        throw StartUpFailure(
            fmt::format("--app-dir: {} holds no {}; korivan-pack builds one", appDir.string(), kBuiltInArt),
            kArtMissing, file.string());
    }
    const std::optional<std::string> content = readWhole(file);
    if (!content) {
        throw StartUpFailure(fmt::format("cannot read {}", file.string()), kUnreadable, file.string());
    }
    try {
        // Building the package is the check itself; the result is dropped at once.
        std::ignore = make<ArtPackage>(Bytes(content->begin(), content->end()));
    } catch (const FormatError& fault) {
        throw StartUpFailure(
            fmt::format("{} is damaged ({}); korivan-pack builds it anew", file.string(), fault.what()),
            kArtDamaged, file.string(), fault.what());
    }
}

void createDataFolder(const fs::path& folder) {
    std::error_code error;
    // A query that fails here falls through to the creation below, whose own error is then
    // reported.
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        throw StartUpFailure(fmt::format("--data-dir: {} is a file, not a folder", folder.string()),
                             kNoDataFolder, folder.string(), "a file, not a folder");
    }
    // True only when a folder was made, so an existing one keeps its permissions. Parents made on
    // the way are not narrowed, only the last folder.
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    // This also catches a failure to set the permissions, so a new folder left open to others
    // stops the start.
    if (error) {
        throw StartUpFailure(
            fmt::format("--data-dir: cannot create {}: {}", folder.string(), error.message()), kNoDataFolder,
            folder.string(), error.message());
    }
}

} // namespace korivan
