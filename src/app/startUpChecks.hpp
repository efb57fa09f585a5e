/// What the program needs before it can show anything, each failure told in one line for the user.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace korivan {

class ConfigManager;

/// `what()` is the one line for a terminal; the player reads the rest, in the game's language.
class StartUpFailure : public std::runtime_error {
public:
    StartUpFailure(const std::string& line, std::string said, std::string path, std::string detail = {})
        : std::runtime_error(line), said(std::move(said)), path(std::move(path)), detail(std::move(detail)) {}

    /// What went wrong and what the player can do, in a sentence.
    std::string said;
    /// The file or folder at fault.
    std::string path;
    /// Why, as the library that failed put it; may be empty.
    std::string detail;
};

/// What the window tells the player: the sentence, and the path and the detail under it. Any other failure
/// is said as the game's failure to start, with its line under it.
std::string playerNoticeOf(const std::exception& failure);

/// Throws when the file cannot be read or does not hold sound settings.
void readSettings(const std::filesystem::path& file, ConfigManager& config);
/// Throws when there is no such folder.
void checkAppFolder(const std::filesystem::path& appDir);
/// Throws when the folder holds no built-in art package, or a damaged one.
void checkBuiltInArt(const std::filesystem::path& appDir);
/// A new folder is closed to other users, since the store holds the account's name. Throws when there can be
/// no folder there.
void createDataFolder(const std::filesystem::path& folder);

} // namespace korivan
