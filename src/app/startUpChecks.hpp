/// What the program needs before it can show anything, each failure told in one line for the user.
#pragma once

#include <filesystem>

namespace korivan {

class ConfigManager;

/// Throws when the file cannot be read or does not hold sound settings.
void readSettings(const std::filesystem::path& file, ConfigManager& config);
/// Throws when the folder holds no built-in art package, or a damaged one.
void checkBuiltInArt(const std::filesystem::path& appDir);
/// A new folder is closed to other users, since the store holds the account's name. Throws when there can be
/// no folder there.
void createDataFolder(const std::filesystem::path& folder);

} // namespace korivan
