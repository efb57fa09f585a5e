/*
 * Takes the login parameters, fetches the configuration and then adds Main, while an account
 * without a role makes one in CreateRole. The two may finish in either order: _waitMain remembers
 * a role made first, and checkVisiable sends the event held back for it once Main exists and may
 * be shown.
 */
#include "app/GameLoader.hpp"

#include "app/ConfigFiles.hpp"
#include "app/Main.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/login/events.hpp"
#include "game/login/view/CreateRole.hpp"
#include "resources/Version.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/ResLoading.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The module makes up this much of the whole load.
constexpr double kModuleShare = 0.2;
constexpr double kWholeLoad = 480;

// Leaves out the first character of the client's version and compares the rest, so the build stops
// when only one of the two is changed.
static_assert(Version::client.substr(1) == GameLoader::VERSION);

} // namespace

GameLoader::GameLoader(std::string address, Json pageParameters)
    : address_(std::move(address)), pageParameters_(std::move(pageParameters)) {
    addChild(&ResLoading::getInstance());
    ResLoading::getInstance().setText("正在启动游戏");
    addEventListener(ADDED_TO_STAGE, this, &GameLoader::start);
}

void GameLoader::start() {
    // Being put on the stage again must not start a second load.
    removeEventListener(ADDED_TO_STAGE, this, &GameLoader::start);
    GameDispatcher::getInstance().addWeakEventListener(EventName::REMVOE_CRE, this, &GameLoader::showModule);

    takeParameters();
    if (ConfigManager::getInstance().needsRole()) {
        createView_ = add<CreateRole>();
        createView_->addEventListener(EventName::CREATE_SUC, this, &GameLoader::onRoleCreated);
    }
    addChild(LayerManager::ensureTopLayer());
    ResLoading::getInstance().setText("加载配置文件");
    ConfigFiles::loadConfiguration({this, &GameLoader::load}, fmt::format("?v={}", Version::client));
}

void GameLoader::takeParameters() const {
    ConfigManager& config = ConfigManager::getInstance();
    // The order matters: an address that starts with "file" is taken here even if it ends with
    // "true".
    if (address_.starts_with("file")) {
        config.useBuiltInParameters();
        config.isTest = true;
    } else if (address_.ends_with("true")) {
        // From "page?a=1&b=true" this passes on "a=1&b=true". Without a question mark find gives
        // npos, adding 1 wraps that to 0, and the whole address is passed.
        config.parameters = ConfigManager::getLoginInfo2(address_.substr(address_.find('?') + 1));
    } else {
        config.parameters = pageParameters_;
    }
}

void GameLoader::load() {
    ResLoading& loading = ResLoading::getInstance();
    loading.setText("加载游戏");
    // The module's share is 0.2 of 480, so the bar stands at 96.
    loading.setProgress(kModuleShare * kWholeLoad, kWholeLoad);
    loading.setProgressSingle(1, 1);
    main_ = add<Main>();
    checkVisiable();
}

void GameLoader::checkVisiable() {
    const ConfigManager& config = ConfigManager::getInstance();
    main_->setVisible(!config.needsRole() || config.roleId != 0);
    if (main_->visible() && _waitMain) {
        GameDispatcher::getInstance().dispatchEvent(EventName::CREATE_SUC);
    }
}

void GameLoader::onRoleCreated() {
    showModule();
    if (main_) {
        GameDispatcher::getInstance().dispatchEvent(EventName::CREATE_SUC);
    } else {
        _waitMain = true;
    }
}

void GameLoader::showModule() {
    if (main_) {
        main_->setVisible(true);
    }
    // Emptying the member first means that a second call, from the other event, finds no view to
    // dispose of again.
    if (const Ref<CreateRole> view = std::exchange(createView_, nullptr)) {
        view->removeFromParent();
        view->dispose();
    }
}

} // namespace korivan
