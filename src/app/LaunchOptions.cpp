/*
 * Turns the command line into a LaunchOptions. Each option has a function that stores its value
 * while the parser runs; the window size and the web address are checked there, so a bad one
 * throws out of parse. A request for help or the version returns only a text to print. Otherwise
 * the folders that were not named are worked out last.
 */
#include "app/LaunchOptions.hpp"

#include "base/number.hpp"
#include "formats/Pattern.hpp"
#include "platform/Url.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace korivan {
namespace {

namespace fs = std::filesystem;

constexpr WindowSize kSmallestWindow{320, 192};
constexpr int kLongestSide = 7680;

/// The folder "app" beside the one that holds the program.
fs::path defaultAppDir() {
    // On Linux this link leads to the running program, so /opt/korivan/bin/korivan gives
    // /opt/korivan/app, whatever the working folder is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
}

// An unset, empty or relative value gives an empty path, which defaultDataDir takes as not set.
fs::path folderNamedBy(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && fs::path(value).is_absolute() ? value : "";
}

fs::path defaultDataDir() {
    // With XDG_DATA_HOME at /data the result is /data/korivan; a relative value there falls
    // through to HOME.
    if (const fs::path data = folderNamedBy("XDG_DATA_HOME"); !data.empty()) {
        return data / "korivan";
    }
    if (const fs::path home = folderNamedBy("HOME"); !home.empty()) {
        return home / ".local/share/korivan";
    }
    throw std::runtime_error("there is no home folder; name one for the data with --data-dir");
}

WindowSize parseWindowSize(const std::string& text) {
    // At most five digits a side keep the numbers well within an int. A text of any other form
    // takes the default size and goes through the same check.
    const auto match = Pattern(R"(^(\d{1,5})x(\d{1,5})$)").find(text);
    const WindowSize size =
        match ? WindowSize{number::parseInt(match->groups[1]), number::parseInt(match->groups[2])}
              : WindowSize();
    // 1280x720 passes, 300x200 is too narrow and 8000x600 is too long.
    if (size.width < kSmallestWindow.width || size.height < kSmallestWindow.height ||
        std::max(size.width, size.height) > kLongestSide) {
        throw std::runtime_error(fmt::format("--window: \"{}\" is not a size from {}x{} to {}x{}", text,
                                             kSmallestWindow.width, kSmallestWindow.height, kLongestSide,
                                             kLongestSide));
    }
    return size;
}

std::string parseWebApi(const std::string& address) {
    if (!url::isWeb(address)) {
        throw std::runtime_error(fmt::format("--web-api: \"{}\" is not an http or https address", address));
    }
    // The closing slash lets a path be appended directly; one that is already there is not
    // doubled.
    return address.ends_with('/') ? address : address + '/';
}

} // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& arguments, const std::string& version) {
    LaunchOptions options;
    CLI::App parser("The Korivan game client.", "korivan");
    // An option given twice takes its last value instead of being an error. CLI11 copies these
    // defaults into each option as it is added, so this has to come first.
    parser.option_defaults()->take_last();
    const auto option = [&](const char* name, const char* kind, const char* help,
                            const std::function<void(const std::string&)>& take) {
        parser.add_option_function(name, take, help)->type_name(kind);
    };
    parser.set_version_flag("--version", "korivan " + version, "Print the version and exit");
    option("--app-dir", "FOLDER", "Configuration and assets (default: ../app from the program)",
           [&](const std::string& folder) { options.appDir = folder; });
    option("--data-dir", "FOLDER", "The local store (default: $XDG_DATA_HOME/korivan)",
           [&](const std::string& folder) { options.dataDir = folder; });
    option("--settings", "FILE", "The installation's settings (default: settings.xml in the app folder)",
           [&](const std::string& file) { options.settingsFile = file; });
    option("--channel", "CODE", "The store channel, or \"\" to log in with a name and a password",
           [&](const std::string& code) { options.channel = code; });
    option("--web-api", "URL", "The base address of the game's web API",
           [&](const std::string& address) { options.webApi = parseWebApi(address); });
    option("--page", "URL", "Start through the web preloader, as if it had this address",
           [&](const std::string& address) { options.pageAddress = address; });
    option("--window", "WxH", "Open a window of this size (default: full screen)",
           [&](const std::string& size) { options.window = parseWindowSize(size); });

    try {
        // This overload of parse expects the arguments last first, so "--window 800x600" goes in
        // as "800x600", "--window".
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // CLI11 reports help and version by throwing; its other errors go on to the caller.
        return {.answer = parser.help()};
    } catch (const CLI::CallForVersion& call) {
        return {.answer = fmt::format("{}\n", call.what())};
    }

    // Done only after parsing, so that --data-dir is enough where no home folder is set, and
    // --help needs neither folder.
    if (options.appDir.empty()) {
        options.appDir = defaultAppDir();
    }
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir();
    }
    return options;
}

} // namespace korivan
