/*
 * Opens the device, puts the first screen on the stage and turns the loop until the player quits.
 * The constructor fills the registry with the device's services, startGame checks the installation
 * and reads the settings before anything is staged, and run blocks in the loop, so they belong in
 * that order. A restart is only noted while the loop turns. Once the loop has returned, run swaps
 * the whole registry for a new one and carries the open device across, so a reference to the old
 * loop or stage goes stale there.
 */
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
#include "platform/Relaunch.hpp"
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
    // Without a window there is nowhere to draw; the caller still rethrows the failure.
    if (Instances::service<DeviceWindow>() == nullptr) {
        return;
    }
    // The failure may have come before the constructor reached the presenter, so it is asked for
    // here too.
    Loop& loop = Loop::getInstance();
    StagePresenter::getInstance();
    Stage& stage = Stage::getInstance();
    // A start that failed halfway may have left part of the game on the stage.
    stage.removeChildren();
    stage.add<FailureNotice>(line, Callback<>{&loop, [&loop] { loop.quit(); }});
    auto& window = Instances::require<DeviceWindow>();
    // Blocks until the notice quits the loop, so the failure travels on only after the player has
    // closed it.
    loop.run([&window](int milliseconds) { window.waitForInput(milliseconds); });
}

// Runs the work and, if it throws, shows the failure before passing it on. Only std::exception and
// what derives from it is shown.
template <class Work>
void tellingFailures(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        try {
            showInTheWindow(playerNoticeOf(failure));
        } catch (const std::exception& alsoFailed) {
            std::fprintf(stderr, "%s\n", Application::failureLine(alsoFailed).c_str());
        }
        // Rethrows the first failure: the inner handler has ended by now, so a second one, met
        // while showing the notice, is printed and does not replace it.
        throw;
    }
}

} // namespace

/// What outlives a run of the game: the device, opened once.
struct Application::Device {
    // These are counted references, so the services stay open while the registry that held them is
    // torn down.
    Ref<DeviceWindow> window;
    Ref<Clipboard> clipboard;
    Ref<InputMethod> inputMethod;
    Ref<Cursor> cursor;
    Ref<Browser> browser;
    Ref<AppFolder> appFolder;
    Ref<Audio> audio;
    Ref<RecordStore> store;
    Ref<Keyring> keyring;
    Ref<Tcp> tcp;
    Ref<Http> http;
    Ref<NetworkInfo> networkInfo;
};

// Lets the game ask for a restart without knowing the application. It is no part of Device, so
// each new registry gets its own.
class Application::Relauncher : public Relaunch {
public:
    explicit Relauncher(Application& application) : application_(application) {}

    // Only notes the start and stops the loop. The caller may itself be running inside that loop
    // and belong to the registry that a restart destroys, so the work waits until run has control
    // again.
    void relaunch(std::function<void()> start) override {
        application_.pendingStart_ = std::move(start);
        Loop::getInstance().quit();
    }

private:
    Application& application_;
};

Application::Application(LaunchOptions options) : options_(std::move(options)) {
    tellingFailures([this] {
        openDevice();
        StagePresenter::getInstance();
    });
}

// Adds no line break: a failure that reads "disk full" becomes "korivan: disk full", and whoever
// prints it ends the line.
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
    // The store's file lies in this folder, so the folder has to come first.
    createDataFolder(options_.dataDir);
    Instances::provide<RecordStore>(device::openStore(options_.dataDir / kStoreFile));
    Instances::provide<Keyring>(device::openKeyring());
    Instances::provide<Tcp>(device::openTcp());
    Instances::provide<Http>(device::openHttp());
    Instances::provide<NetworkInfo>(device::openNetworkInfo());
    Instances::provide<Relaunch>(make<Relauncher>(*this));
}

// Fills a new registry with services that are already open. It keeps the order of openDevice,
// since that order also decides how they are let go.
void Application::provide(const Device& device) {
    Clock::getInstance();
    Loop& loop = Loop::getInstance();
    Instances::provide<DeviceWindow>(device.window);
    Instances::provide<Clipboard>(device.clipboard);
    Instances::provide<InputMethod>(device.inputMethod);
    Instances::provide<Cursor>(device.cursor);
    Instances::provide<Browser>(device.browser);
    Instances::provide<AppFolder>(device.appFolder);
    Instances::provide<Audio>(device.audio);
    Instances::provide<RecordStore>(device.store);
    Instances::provide<Keyring>(device.keyring);
    Instances::provide<Tcp>(device.tcp);
    Instances::provide<Http>(device.http);
    Instances::provide<NetworkInfo>(device.networkInfo);
    // The new loop is asked for what happens outside, as the last one was.
    for (Object* const service :
         {static_cast<Object*>(device.window.get()), static_cast<Object*>(device.tcp.get()),
          static_cast<Object*>(device.http.get())}) {
        // A service that is not a Poller gives null here and is passed over. The loop gets only a
        // weak reference, so it does not own the service.
        if (auto* const poller = dynamic_cast<Poller*>(service)) {
            loop.addPoller(Weak<Poller>(poller));
        }
    }
}

void Application::applySettings() const {
    ConfigManager& config = ConfigManager::getInstance();
    const fs::path file = options_.settingsFile.value_or(options_.appDir / kSettingsFile);
    // A file named on the command line goes to the reader even if it does not exist; only the
    // default one may be absent.
    if (options_.settingsFile || fs::exists(file)) {
        readSettings(file, config);
    }
    // The command line comes after the file and so wins. An empty --channel still holds a value
    // and replaces the channel from the settings, while leaving the option out keeps it.
    config.SERVER_URL = options_.webApi.value_or(config.SERVER_URL);
    config.channel = options_.channel.value_or(config.channel);
}

void Application::startGame() {
    tellingFailures([this] {
        // Both checks come before anything is staged, so a failure they throw is told before the
        // game is built.
        checkAppFolder(options_.appDir);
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
    for (;;) {
        auto& window = Instances::require<DeviceWindow>();
        // Loop and window are looked up on each turn, because after a restart the registry holds
        // another loop.
        Loop::getInstance().run([&window](int milliseconds) { window.waitForInput(milliseconds); });
        // The loop stops for a quit and for a restart alike; a noted start tells them apart.
        if (!pendingStart_) {
            return;
        }
        // Emptied before it is run, so that the next quit is not taken for another restart.
        relaunchNow(std::exchange(pendingStart_, {}));
    }
}

void Application::relaunchNow(const std::function<void()>& start) {
    const Device device{.window = &Instances::require<DeviceWindow>(),
                        .clipboard = &Instances::require<Clipboard>(),
                        .inputMethod = &Instances::require<InputMethod>(),
                        .cursor = &Instances::require<Cursor>(),
                        .browser = &Instances::require<Browser>(),
                        .appFolder = &Instances::require<AppFolder>(),
                        .audio = &Instances::require<Audio>(),
                        .store = &Instances::require<RecordStore>(),
                        .keyring = &Instances::require<Keyring>(),
                        .tcp = &Instances::require<Tcp>(),
                        .http = &Instances::require<Http>(),
                        .networkInfo = &Instances::require<NetworkInfo>()};
    // Nothing that the last run asked for may answer into the next one.
    device.http->cancelAll();
    // The audio device is carried over, so the old run's music has to be stopped by hand.
    device.audio->stopMusic();
    // The old run's objects go before any new ones are made, so the two registries never exist
    // together.
    instances_.reset();
    instances_.emplace();
    provide(device);
    Instances::provide<Relaunch>(make<Relauncher>(*this));
    StagePresenter::getInstance();
    start();
}

} // namespace korivan
