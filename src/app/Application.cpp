#include "app/Application.hpp"

#include "app/FailureNotice.hpp"
#include "app/GameLoader.hpp"
#include "app/Main.hpp"
#include "app/StagePresenter.hpp"
#include "app/startUpChecks.hpp"
#include "core/ConfigManager.hpp"
#include "display/Stage.hpp"
#include "platform/AppFolder.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace korivan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Korivan";
constexpr const char* kStoreFile = "store.sqlite";
constexpr const char* kSettingsFile = "settings.xml";

/// Once the window is open, a failure to start is shown there too, not only to a terminal that may be none.
void showInTheWindow(const std::string& line) {
    if (Instances::service<DeviceWindow>() == nullptr) {
        return;
    }
    Loop& loop = Loop::getInstance();
    StagePresenter::getInstance();
    Stage& stage = Stage::getInstance();
    stage.removeChildren();
    stage.add<FailureNotice>(line, Callback<>{&loop, [&loop] { loop.quit(); }});
    auto& window = Instances::require<DeviceWindow>();
    loop.run([&window](int milliseconds) { window.waitForInput(milliseconds); });
}

template <class Work>
void tellingFailures(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        try {
            showInTheWindow(Application::failureLine(failure));
        } catch (const std::exception& alsoFailed) {
            std::fprintf(stderr, "%s\n", Application::failureLine(alsoFailed).c_str());
        }
        throw;
    }
}

} // namespace

Application::Application(LaunchOptions options) : options_(std::move(options)) {
    tellingFailures([this] {
        openDevice();
        StagePresenter::getInstance();
    });
}

std::string Application::failureLine(const std::exception& failure) {
    return fmt::format("korivan: {}", failure.what());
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
    tellingFailures([this] {
        checkBuiltInArt(options_.appDir);
        applySettings();
        if (options_.pageAddress) {
            Stage::getInstance().add<GameLoader>(*options_.pageAddress);
        } else {
            Stage::getInstance().add<Main>();
        }
    });
}

void Application::run() {
    auto& window = Instances::require<DeviceWindow>();
    Loop::getInstance().run([&window](int milliseconds) { window.waitForInput(milliseconds); });
}

} // namespace korivan
