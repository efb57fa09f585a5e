/// What the command line asks for.
#pragma once

#include "platform/DeviceWindow.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korivan {

struct LaunchOptions {
    std::filesystem::path appDir;
    std::filesystem::path dataDir;
    /// The installation's settings; without it, "settings.xml" in the app folder, if that exists.
    std::optional<std::filesystem::path> settingsFile;
    /// The store channel's code in place of the settings' own; empty for the account form.
    std::optional<std::string> channel;
    /// The base of the web API, ending in "/", in place of the build's own.
    std::optional<std::string> webApi;
    /// Starts through the web preloader, as if that had been opened at this address.
    std::optional<std::string> pageAddress;
    /// Full screen without it.
    std::optional<WindowSize> window;
    /// Set by `--help` and `--version`: to be printed in place of running.
    std::optional<std::string> answer;

    /// The arguments come without the program's name. Throws, with one line for the user.
    static LaunchOptions parse(const std::vector<std::string>& arguments, const std::string& version);
};

} // namespace korivan
