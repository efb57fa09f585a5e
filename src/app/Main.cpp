/*
 * Takes the application from being put on the stage to the first scene. `setUpStage` chooses
 * between the logo, the login and a direct start, and the routes meet in `loadPingbi`. From there
 * `loadConfig` and `load` follow as callbacks, then role creation where a role is needed, then
 * `adderHandler`, which builds the game view, starts the connection and runs the start-up load.
 * When that completes, `applicationStart` creates the controllers around the request for the first
 * scene.
 */
#include "app/Main.hpp"

#include "app/ConfigFiles.hpp"
#include "app/DeviceHooks.hpp"
#include "app/StartUpLoad.hpp"
#include "app/controllerOrder.hpp"
#include "app/dataFileCheck.hpp"
#include "base/text.hpp"
#include "core/BackgroundSoundController.hpp"
#include "core/ConfigManager.hpp"
#include "core/DebugController.hpp"
#include "core/LocalDB.hpp"
#include "display/MovieClip.hpp"
#include "display/Stage.hpp"
#include "game/login/Funnel.hpp"
#include "game/login/WebLogin.hpp"
#include "game/login/events.hpp"
#include "game/login/view/CreateRole.hpp"
#include "game/login/view/LoginBoard.hpp"
#include "game/login/view/MoveBg.hpp"
#include "game/scene/MouseCursor.hpp"
#include "game/session/ChangeLineController.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/LoginController.hpp"
#include "game/session/MainController.hpp"
#include "game/session/ext/ExtManager.hpp"
#include "game/shell/GameView.hpp"
#include "platform/DeviceWindow.hpp"
#include "platform/Keyring.hpp"
#include "platform/Loop.hpp"
#include "platform/RecordStore.hpp"
#include "platform/Relaunch.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/ComponentManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopUpManager.hpp"
#include "ui/windows/ResLoading.hpp"
#include "ui/windows/SkinWarmUp.hpp"
#include "ui/windows/alertBeforeGameView.hpp"
#include "ui/windows/damagedAppFile.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The code of no store channel, so that every share service is offered.
constexpr const char* kShareChannel = "str";

/// A store that cannot be opened at all is said at the start, and only then. The guest is kept in the keyring
/// too, where there is one.
void tellIfTheStoreIsUnusable() {
    const auto& store = Instances::require<RecordStore>();
    if (store.health() == RecordStore::Health::Unusable) {
        const bool keepsGuest = Instances::require<Keyring>().isAvailable();
        placeBeforeGameView(
            Alert::show(fmt::format("无法打开本地数据文件：\n{}\n{}", text::escapeMarkup(store.location()),
                                    keepsGuest ? "本次的设置不会保留" : "本次的设置与游客账号不会保留")));
    }
}

// Finds out by trying whether the store keeps data: a small record is written and removed again,
// and a failure of either step brings the message. An unusable store was already reported by
// `tellIfTheStoreIsUnusable`, so it is not probed.
void warnIfNothingIsKept() {
    constexpr const char* kProbe = "probe";
    auto& store = Instances::require<RecordStore>();
    if (store.health() == RecordStore::Health::Unusable) {
        return;
    }
    if (!store.write(kProbe, {{kProbe, true}}) || !store.remove(kProbe)) {
        Message::show("无法保存本地数据，本次的设置不会保留");
    }
}

} // namespace

Main::Main(Opening opening) : opening_(opening) {
    addEventListener(ADDED_TO_STAGE, this, &Main::setUpStage);
}

void Main::setUpStage() {
    removeEventListener(ADDED_TO_STAGE, this, &Main::setUpStage);
    auto& window = Instances::require<DeviceWindow>();
    window.setKeepAwake(true);
    StageProxy::setScreen(window.size().width, window.size().height);

    if (opening_ == Opening::LoggedIn) {
        initialize();
        loadPingbi();
    } else if (opening_ == Opening::Refreshed) {
        startLogin();
    } else {
        logo_ = placeSymbol<MovieClip>(*this, "LOGO");
        addEventListener(ENTER_FRAME, this, &Main::watchLogo);
    }
}

void Main::watchLogo() {
    if (logo_->currentFrame() < logo_->totalFrames()) {
        return;
    }
    removeEventListener(ENTER_FRAME, this, &Main::watchLogo);
    logo_->gotoAndStop(1);
    removeChild(std::exchange(logo_, nullptr));
    startLogin();
}

void Main::startLogin() {
    ConfigManager& config = ConfigManager::getInstance();
    // The web preloader's role creation may still need the parameters that it was given.
    if (config.parameters.isNull()) {
        config.useBuiltInParameters();
    }
    // Makes `StartUpLoad` and `firstDamagedDataFile` take the data files one by one rather than
    // from the archive. The `LoggedIn` route does not pass here and keeps the value that the
    // configuration has.
    config.isTest = true;
    initialize();
    showLogin();
}

void Main::initialize() {
    Instances::provide<IMain>(this);
    ExtManager::getInstance().init(kShareChannel);
    Loop::getInstance().delay(0, {this, [] { Instances::require<DeviceWindow>().lockLandscape(); }});
    LocalDB::init();
    device_ = make<DeviceHooks>();

    addChild(LayerManager::ensureTopLayer());
    tellIfTheStoreIsUnusable();
    // Paths are built as root plus folder, so an empty root gives relative ones such as
    // `assets/config/config.orkz`. It has to be empty before `load` checks the files and
    // `StartUpLoad` lists them.
    ConfigManager::getInstance().root.clear();
}

void Main::showLogin() {
    const auto board = make<LoginBoard>();
    // Index 0 puts the board beneath the top layer that `initialize` added. `showLandscape` then
    // inserts at 0 too, so the order from the back is landscape, board, top layer.
    addChildAt(board, 0);
    webLogin_ = make<WebLogin>(board, Callback<>{this, &Main::loadPingbi});
    Funnel::sendStep(Funnel::Step::LoginBoard);
    showLandscape(*this);
    if (opening_ == Opening::Refreshed) {
        board->enterWithRemembered();
    }
}

void Main::showLandscape(Sprite& screen) {
    moveBg_ = make<MoveBg>();
    screen.addChildAt(moveBg_, 0);
    moveBg_->start();
}

void Main::dropLandscape() {
    // Emptying the member makes a second call do nothing: after a role is created, `onRoleCreated`
    // drops the landscape and `buildGameView` then finds none. The local reference keeps the
    // object alive until it is stopped and removed.
    if (const Ref<MoveBg> landscape = std::exchange(moveBg_, nullptr)) {
        landscape->stop();
        landscape->removeFromParent();
    }
}

Ref<ResLoading> Main::loading() const {
    return &ResLoading::getInstance();
}

void Main::loadPingbi() {
    ConfigFiles::loadBlockWords({this, &Main::loadConfig});
}

void Main::loadConfig() {
    loading()->setText("加载配置文件");
    ConfigFiles::loadConfiguration({this, &Main::load});
}

void Main::load() {
    // A role made on the server would wait in vain for a world that the client cannot load.
    if (const std::optional<std::string> damaged = firstDamagedDataFile()) {
        placeBeforeGameView(showDamagedAppFile(*damaged));
        return;
    }
    if (ConfigManager::getInstance().needsRole()) {
        showRoleCreation();
    } else {
        adderHandler();
    }
}

void Main::showCreate() {
    // The flag is set by the first call and not cleared again, so later calls show nothing. It
    // also tells `onRoleCreated` and `goAfterLoading` that the role was asked for through this
    // method.
    if (!std::exchange(_isShowCreate, true)) {
        showRoleCreation();
    }
}

void Main::showRoleCreation() {
    createRole_ = LayerManager::topLayer()->add<CreateRole>();
    createRole_->addEventListener(EventName::CREATE_SUC, this, &Main::onRoleCreated);
    // Asked for by the session, it comes after the login screens, on a stage of the device's size.
    if (!moveBg_) {
        // Goes inside the role screen as its rearmost child, so it lies behind the controls and is
        // scaled with them below.
        showLandscape(*createRole_);
    }
    // Each axis is stretched by itself to fill the stage. If `pw` were 1000, a stage 1500 wide
    // would give 1.5; the cast keeps the fraction from being cut off by an integer division.
    createRole_->setScaleX(static_cast<double>(stage()->stageWidth()) / AssetManagement::pw);
    createRole_->setScaleY(static_cast<double>(stage()->stageHeight()) / AssetManagement::pH);
    Funnel::sendStep(Funnel::Step::RoleCreation);
}

void Main::onRoleCreated() {
    Funnel::sendStep(Funnel::Step::RoleCreated);
    createRole_->removeFromParent();
    std::exchange(createRole_, nullptr)->dispose();
    dropLandscape();
    // After `showCreate` the news is passed on through `GameDispatcher`. Otherwise `load` stopped
    // for the role, and the start goes on from here.
    if (_isShowCreate) {
        GameDispatcher::getInstance().dispatchEvent(EventName::CREATE_SUC);
    } else {
        adderHandler();
    }
}

void Main::adderHandler() {
    buildGameView();
    loading()->setText("正在启动程序");
    ComponentManager::init();
    LoginController::getInstance();
    ChangeLineController::getInstance();
    // The connection is begun before the files are loaded, so it may break during the load;
    // `setIsLinkBroke` then pauses the loader.
    MainController::getInstance().startSocket();
    loading()->setText("游戏启动中");
    loadResource();
}

void Main::buildGameView() {
    StageProxy::useDevicePixels();
    dropLandscape();
    removeChildren();
    add<GameView>();
    StageProxy::registed(&Stage::getInstance());
    PopUpManager::setLayer(LayerManager::topLayer());
    LayerManager::resLoadingLayer()->addChild(loading());
    loading()->fixPosition();
}

void Main::loadResource() {
    loader_ = make<StartUpLoad>(Callback<>{this, &Main::applicationStart});
    loader_->resume();
}

void Main::setIsLinkBroke(bool isBroken) {
    // The new value is stored before the test, so it is kept even without a loader. From false, a
    // call with true pauses the load, a second true does nothing, and false resumes it. Once the
    // load is complete, neither `pause` nor `resume` has an effect.
    if (std::exchange(isLinkBroke_, isBroken) == isBroken || !loader_) {
        return;
    }
    if (isBroken) {
        loader_->pause();
    } else {
        loader_->resume();
    }
}

void Main::applicationStart() {
    if (ConfigManager::getInstance().parameters["dd"].toInt() == 1) {
        DebugController::getInstance().initUI();
    }
    startEarlyControllers();
    Stage::getInstance().addChild(&MouseCursor::getInstance());
    GameManager::getInstance().isLoadComplete = true;
    goAfterLoading();
    startLateControllers();
}

void Main::goAfterLoading() {
    MainController::getInstance().afterLoading(_isShowCreate);
}

void Main::refresh() {
    auto* const relaunch = Instances::service<Relaunch>();
    if (relaunch == nullptr) {
        return;
    }
    // The installation's settings are all that the next run takes from this one.
    const ConfigManager& config = ConfigManager::getInstance();
    relaunch->relaunch([webApi = config.SERVER_URL, language = config.LANG, channel = config.channel,
                        appId = config.appId, appKey = config.appKey, query = config.url,
                        shareHost = config.jspUrl, substitutions = config.addressSubstitutions] {
        ConfigManager& next = ConfigManager::getInstance();
        next.SERVER_URL = webApi;
        next.LANG = language;
        next.channel = channel;
        next.appId = appId;
        next.appKey = appKey;
        next.url = query;
        next.jspUrl = shareHost;
        next.addressSubstitutions = substitutions;
        // Comes last, because `setUpStage` runs when the new root is put on the stage and begins
        // to use the configuration.
        Stage::getInstance().add<Main>(Opening::Refreshed);
    });
}

void Main::setLoaderProgress() {
    loading()->removeFromParent();
    loading()->dispose();
    BackgroundSoundController& music = BackgroundSoundController::getInstance();
    music.setStart(true);
    music.turnOn();
    // `addscene` is true after the first call, so the probe of the store and the warm-up are not
    // repeated, while the lines around them run again.
    if (!std::exchange(device_->addscene, true)) {
        warnIfNothingIsKept();
        SkinWarmUp::start();
    }
    Funnel::sendStep(Funnel::Step::FirstScene);
}

} // namespace korivan
