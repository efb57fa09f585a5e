/*
 * Carries a logged-in account into the world by a chain in which each reply sends the next
 * request. An enter reply with a positive state asks for 12080, whose reply builds the path map
 * and asks for the role record 13001, and a record caused by the login asks for the last scene
 * with 12005. That last step does nothing while the data are loading, and
 * `MainController::afterLoading` calls it again later. Between replies the class keeps the enter
 * state, whether a role record has been accepted yet, and a weak reference to the pet notice.
 */
#include "game/session/LoginController.hpp"

#include "core/ConfigManager.hpp"
#include "core/debug.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/SettingController.hpp"
#include "game/login/events.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/records.hpp"
#include "game/pets/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/records.hpp"
#include "game/role/roleUpdates.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/ext/VoiceController.hpp"
#include "game/session/records.hpp"
#include "game/session/refresh.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/sync/records.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Loop.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kRoleDeleted = 1;
constexpr int kFirstVoiceLevel = 15;
constexpr int kVoiceLoginDelayMs = 60'000;

} // namespace

void LoginController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(10004, this, &LoginController::onGameStart);
    socket.addCmdListener(10005, this, &LoginController::onDelUser);
    socket.addCmdListener(13001, this, &LoginController::onLoadUserInfo);
    socket.addCmdListener(13011, this, &LoginController::onUpdateUserInfoHandler);
    socket.addCmdListener(12080, this, &LoginController::handler12080);
    socket.addCmdListener(41045, this, &LoginController::showPetTrainingNotice);
    // A role created during the session enters by the same request as one from the login list.
    dispatcher.addEventListener(EventName::CREATE_SUC, this, &LoginController::sendRequestIntoGame);
}

// Both ids are read when the request goes out, so `MainController` stores the server and the role
// before it calls this.
void LoginController::sendRequestIntoGame() {
    CustomSocket::getInstance().sendMessage(10004,
                                            CCMD10004{.a0_serverID = RoleManager::getInstance().serverID,
                                                      .a1_roleId = ConfigManager::getInstance().roleId});
}

void LoginController::onGameStart(const SCMD10004& reply) {
    enterState_ = reply.a_state;
    intoGame();
}

void LoginController::intoGame() {
    if (!enterState_) {
        return;
    }
    // Zero and negative states are both refusals, but only a negative one offers a restart. A
    // positive state goes on below.
    if (*enterState_ == 0) {
        Alert::show("登录失败，帐号异常，请与GM联系。");
        return;
    }
    if (*enterState_ < 0) {
        Alert::show("登录失败，点击确定刷新。", "", Alert::kNotice, {this, [] { refreshGame(); }});
        return;
    }
    CustomSocket& socket = CustomSocket::getInstance();
    socket.sendMessage(12080);
    // `MainController` sets `connectTimes` back to 0 for a move to another line and for a
    // reconnect, so the side connections are opened again after either.
    if (socket.connectTimes == 0) {
        socket.connectSubSocket();
    }
}

// The path map is built before the role record is asked for, so it exists by the time that record
// leads into a scene.
void LoginController::handler12080(const SCMD12080& reply) {
    MapManager::getInstance().buildPathMap(sceneLinksOf(reply));
    CustomSocket::getInstance().sendMessage(13001, CCMD13001{});
}

void LoginController::onLoadUserInfo(const SCMD13001& record) {
    // A damaged record is dropped before anything changes. `isFirstRoleRecord_` stays set too, so
    // the next good record still does the first-time work.
    if (!isPossibleRoleRecord(record)) {
        debug("damaged reply", 13001);
        return;
    }
    applyRoleRecord(record, GameManager::getInstance().isInWorld());
    if (record.zo1_cause == RoleRecordCause::kLogin) {
        enterToScene();
    }
    // The exchange reads and clears the flag in one step: the block runs for the first accepted
    // record, whatever its cause.
    if (std::exchange(isFirstRoleRecord_, false)) {
        ButtomController::getInstance();
        scheduleVoiceLogin();
    }
    ButtomController::getInstance().onGetPlayerInfo();
}

// Called once, so the level in the first accepted record decides: 14 schedules nothing, 15 does.
void LoginController::scheduleVoiceLogin() {
    const PlayerBaseVo& role = ownRole();
    if (role.lev() < kFirstVoiceLevel) {
        return;
    }
    VoiceController::setRealmName(RoleManager::realmName(role.realm));
    // The user id is captured now, not when the delay of one minute ends.
    const auto handOver = [userID = VoiceController::ownUserID()] {
        VoiceController::getInstance().setData(VoiceController::plus_login, {.userID = userID});
    };
    Loop::getInstance().delay(kVoiceLoginDelayMs, {this, handOver});
}

void LoginController::enterToScene() {
    if (!GameManager::getInstance().isLoadComplete) {
        return;
    }
    SettingController::getInstance().load();
    const int sceneId = RoleManager::getInstance().roleInfo->lastSceneId;
    CustomSocket::getInstance().sendMessage(12005, CCMD12005{.a_id = sceneId});
}

void LoginController::onUpdateUserInfoHandler(const SCMD13011& record) {
    if (!isPossibleHealthAndMoney(record)) {
        debug("damaged reply", 13011);
        return;
    }
    applyHealthAndMoney(record);
}

void LoginController::showPetTrainingNotice() {
    // Its text never changes, so one that is still there needs nothing.
    if (petNotice_ && petNotice_->isOnStage()) {
        return;
    }
    const auto pop = make<PopNotification>("您的女神已经完成训练！");
    pop->createIgonre();
    pop->addEventListener(PopNotification::CLOSE, this,
                          [this] { dispatcher.dispatchEvent(EventName::SHOW_UI_PET, true); });
    NotificationsManager::getInstance().addPopNotify(pop);
    // The reference is weak and does not keep the notice alive. Once the notice is gone, the check
    // at the top fails and a new one is made.
    petNotice_ = pop;
}

void LoginController::onDelUser(const SCMD10005& reply) {
    if (reply.a_state != kRoleDeleted) {
        Alert::show("删除失败。", "错误!");
    }
}

} // namespace korivan
