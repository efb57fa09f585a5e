#include "app/Application.hpp"

#include "app/GameLoader.hpp"
#include "app/Main.hpp"
#include "app/StagePresenter.hpp"
#include "core/ConfigManager.hpp"
#include "display/Stage.hpp"
#include "platform/AppFolder.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"

#include <fmt/format.h>

#include <fstream>

namespace korivan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Korivan";
constexpr const char* kStoreFile = "store.sqlite";
constexpr const char* kSettingsFile = "settings.xml";
/// The built-in symbols, without which not even the logo can be shown.
constexpr const char* kBuiltInArt = "main.art";

void readSettings(const fs::path& file, ConfigManager& config) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    try {
        config.setSettingsData(std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const FormatError& fault) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), fault.what()));
    }
}

/// A new folder is closed to other users, since the store holds the account's name.
void createDataFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (error) {
        throw std::runtime_error(fmt::format("cannot create {}: {}", folder.string(), error.message()));
    }
}

} // namespace

Application::Application(LaunchOptions options) : options_(std::move(options)) {
    openDevice();
    StagePresenter::getInstance();
}

void Application::openDevice() {
    // The registry lets go newest first: the clock and the loop outlast all, and the window its services.
    Clock::getInstance();
    Loop::getInstance();
    Instances::provide<DeviceWindow>(device::openWindow(kTitle, options_.window));
    Instances::provide<Clipboard>(device::openClipboard());
    Instances::provide<InputMethod>(device::openInputMethod());
    Instances::provide<Cursor>(device::openCursor());
    Instances::provide<Browser>(device::openBrowser());
    Instances::provide<AppFolder>(make<AppFolder>(options_.appDir));
    Instances::provide<Audio>(device::openAudio());
    createDataFolder(options_.dataDir);
    Instances::provide<RecordStore>(device::openStore(options_.dataDir / kStoreFile));
    Instances::provide<Keyring>(device::openKeyring());
    Instances::provide<Tcp>(device::openTcp());
    Instances::provide<Http>(device::openHttp());
    Instances::provide<NetworkInfo>(device::openNetworkInfo());
}

void Application::applySettings() const {
    ConfigManager& config = ConfigManager::getInstance();
    const fs::path file = options_.settingsFile.value_or(options_.appDir / kSettingsFile);
    if (options_.settingsFile || fs::exists(file)) {
        readSettings(file, config);
    }
    config.SERVER_URL = options_.webApi.value_or(config.SERVER_URL);
    config.channel = options_.channel.value_or(config.channel);
}

void Application::startGame() {
    if (!fs::is_regular_file(options_.appDir / kBuiltInArt)) {
        throw std::runtime_error(fmt::format("--app-dir: {} holds no {}; korivan-pack builds one",
                                             options_.appDir.string(), kBuiltInArt));
    }
    applySettings();
    if (options_.pageAddress) {
        Stage::getInstance().add<GameLoader>(*options_.pageAddress);
    } else {
        Stage::getInstance().add<Main>();
    }
}

void Application::run() {
    auto& window = Instances::require<DeviceWindow>();
    Loop::getInstance().run([&window](int milliseconds) { window.waitForInput(milliseconds); });
}

} // namespace korivan
