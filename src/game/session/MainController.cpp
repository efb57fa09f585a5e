/*
 * Runs the main connection in two stages, told apart by the shared `gameState`. A connect in
 * `kNotOnLine` asks for the lines; a connect in `kLoggingIn` with `connectTimes` at 0 sends the
 * login and starts the heartbeat. An accepted login stores the server clock and the roles and
 * hands over to `LoginController`. Login and data loading may finish in either order, so
 * `hasLoggedIn_` and `_stuck` note which came first and the later one continues the start. The
 * reconnect button shown after a loss leads back to the first stage.
 */
#include "game/session/MainController.hpp"

#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "core/GlobalUtil.hpp"
#include "core/TimerManager.hpp"
#include "game/login/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/ChangeLineManager.hpp"
#include "game/session/EnthrallmentController.hpp"
#include "game/session/GameManager.hpp"
#include "game/session/IMain.hpp"
#include "game/session/LoginController.hpp"
#include "game/session/LoginModel.hpp"
#include "game/session/events.hpp"
#include "game/session/records.hpp"
#include "game/session/refresh.hpp"
#include "net/CustomSocket.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kHeartbeatMs = 20'000;
constexpr int kClockTickMs = 1000;

// A code that is not listed gets `kRefreshText`, and `onLogin` ties the restart to that text.
constexpr CodeText kLoginRefusals[] = {
    {2, EnthrallmentController::kRestNotOverText},
    {3, "亲，您选择的服务器满了哦，请选择其他服务器或稍等片刻后登录！"},
};

constexpr int kUnhealthyPlayTime = 5;
constexpr CodeText kLogOutReasons[] = {
    {0, "服务器维护中，稍后再连接"},
    {1, "您的账号在别处登录!"},
    {2, "系统繁忙，请稍后登录（1）!"},
    {3, "您的角色存在非法操作，已被封闭!"},
    {4, "您的帐号已被封闭!"},
    {kUnhealthyPlayTime,
     "您已进入不健康游戏时间，请您暂离游戏进行适当休息和运动，合理安排您的游戏时间。点击确定退出游戏。"},
    {6, "系统繁忙，请稍后登录（2）!"},
    {7, "您的网络不稳定(1)，请重新连接!"},
    {8, "您的网络不稳定(2)，请重新连接!"},
    {9, "您的网络不稳定(3)，请重新连接!"},
    {10, "您的网络不稳定(4)，请重新连接!"},
};

/// Longer than any role's name: what a damaged record put there is cut short rather than filling the notice.
constexpr int kLongestShownName = 16;

void openWebsite(std::string_view name) {
    if (const std::optional<std::string> address = ConfigManager::getInstance().website(name)) {
        GlobalUtil::getURL(*address);
    }
}

// Has no effect while no application root is registered.
void setLinkBroken(bool isBroken) {
    if (auto* root = Instances::service<IMain>()) {
        root->setIsLinkBroke(isBroken);
    }
}

} // namespace

void MainController::init() {
    dispatcher.addEventListener(EventName::CLEAN_FLASH_CACHE, this,
                                [] { LocalCacheManager::getInstance().gc(); });

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addEventListener(CustomSocket::CONNECT, this, &MainController::socketConnectHandler);
    socket.addEventListener(CustomSocket::ERROR, this, &MainController::socketCloseHandler);
    socket.addCmdListener(10000, this, &MainController::onLogin);
    socket.addCmdListener(10007, this, &MainController::onOtherLogin);
    socket.addCmdListener(10040, this, &MainController::onEnthrallment);
    socket.addCmdListener(10032, this, &MainController::onTime);
    // Replies to these commands are accepted and dropped. 60001 is among them, so the answer to
    // `sendHasRoleRequest` changes nothing here.
    for (const int withoutConsequence : {10010, 10008, 10009, 60001}) {
        socket.addCmdListener(withoutConsequence, this, [] {});
    }
}

void MainController::startSocket() {
    const ConfigManager& config = ConfigManager::getInstance();
    CustomSocket::getInstance().start(config.ip, config.port);
}

void MainController::moveToLine(const std::string& ip, int port) {
    CustomSocket& socket = CustomSocket::getInstance();
    // The side connections belong to the line that is being left.
    socket.closeAll();
    // `socketConnectHandler` logs in only with `connectTimes` at 0 and the state at `kLoggingIn`,
    // so both are set before the socket starts. With `kNotOnLine` the new connection would ask for
    // the lines instead.
    socket.connectTimes = 0;
    GameManager::getInstance().gameState = GameManager::kLoggingIn;
    socket.start(ip, port);
}

void MainController::sendLineListRequest() {
    CustomSocket::getInstance().sendMessage(60000);
}

void MainController::sendHasRoleRequest() {
    const std::string account = ConfigManager::getInstance().parameters["accname"].toString();
    CustomSocket::getInstance().sendMessage(60001, CCMD60001{.a_id = account});
}

void MainController::socketConnectHandler() {
    // A reference, so the assignment below changes the state that the other classes read.
    int& state = GameManager::getInstance().gameState;
    if (state == GameManager::kNotOnLine) {
        sendLineListRequest();
        state = GameManager::kLoggingIn;
        setLinkBroken(false);
    } else if (state == GameManager::kLoggingIn && CustomSocket::getInstance().connectTimes == 0) {
        sendLogin();
        // The first heartbeat goes out at once, and the timer repeats it every 20 seconds.
        sendHeartbeat();
        TimerManager::getInstance().add(kHeartbeatMs, {this, &MainController::sendHeartbeat});
    }
}

void MainController::sendLogin() {
    const ConfigManager& config = ConfigManager::getInstance();
    const Json& parameters = config.parameters;
    const int serverID = parameters["sn"].toInt();
    // Kept for later users: the enter request and the statistics report both read the server id
    // from `RoleManager`.
    RoleManager::getInstance().serverID = serverID;
    CustomSocket::getInstance().sendMessage(10000, CCMD10000{.a0_serverID = serverID,
                                                             .a1_id = parameters["accid"].toInt(),
                                                             .b_num = parameters["tstamp"].toInt(),
                                                             .c_name = parameters["accname"].toString(),
                                                             .d_pass = parameters["ticket"].toString(),
                                                             .e_channelId = config.channel});
}

void MainController::sendHeartbeat() {
    CustomSocket::getInstance().sendMessage(10006, CCMD10006{.a_local_times = loginTime_});
}

void MainController::tickClock() {
    // The clock stops at the largest int, because overflow of a signed integer is undefined.
    if (loginTime_ < std::numeric_limits<int>::max()) {
        ++loginTime_;
    }
}

void MainController::onLogin(const SCMD10000& reply) {
    if (reply.a_state == SCMD10000::kLoggedIn) {
        onLoggedIn(reply);
    } else {
        // The restart is attached only to the fallback text. Code 3 shows its own text with an
        // empty callback, while an unlisted code such as 9 shows `kRefreshText` and restarts the
        // game on confirmation.
        const std::string text = textOfCode(kLoginRefusals, reply.a_state, kRefreshText);
        // On the web the page is reloaded; here the game starts again at the server list.
        const Callback<> refresh =
            text == kRefreshText ? Callback<>{this, [] { refreshGame(); }} : Callback<>{};
        Alert::show(text, "", Alert::kNotice, refresh);
    }
}

// The order matters: the list is sorted on storing, its front gives `roleId`, and only then does
// the enter request read that id.
void MainController::onLoggedIn(const SCMD10000& reply) {
    hasLoggedIn_ = true;
    loginTime_ = reply.b_system_times;
    TimerManager::getInstance().add(kClockTickMs, {this, &MainController::tickClock});

    ConfigManager& config = ConfigManager::getInstance();
    LoginModel& roles = LoginModel::getInstance();
    roles.setRoleList(reply.c_roles);
    // A role in the list replaces the configured one: with ids 7 and 3 the account enters as 3.
    // With an empty list the configured `roleId` stands.
    if (!roles.roleList().empty()) {
        config.roleId = roles.roleList().front().a_roleId;
    }

    // A role that the web API has only just created may be missing from the list.
    if (!roles.roleList().empty() || config.roleId != 0) {
        ownRole().id = config.roleId;
        LoginController::getInstance().sendRequestIntoGame();
        dispatcher.dispatchEvent(EventName::REMVOE_CRE);
    } else if (config.isTest) {
        Alert::show(text::escapeMarkup("没有角色，请在accid后加&r=0"));
        return;
    }

    // `_stuck` means that the data finished first and have been waiting for this login. Otherwise
    // `afterLoading` is still to come and will find `hasLoggedIn_` set.
    if (auto* root = Instances::service<IMain>(); root != nullptr && _stuck) {
        root->goAfterLoading();
    }
}

void MainController::onTime(const SCMD10032& reply) {
    // Ignored before the first login, so that 0 keeps meaning that there has been none.
    if (loginTime_ > 0) {
        loginTime_ = reply.a_system_times;
    }
}

void MainController::afterLoading(bool creationShown) {
    if (!hasLoggedIn_) {
        _stuck = true;
        return;
    }
    const RoleManager& role = RoleManager::getInstance();
    if (!LoginModel::getInstance().roleList().empty() || role.roleBaseInfo->id != 0) {
        // Without a last scene no request is made here; `LoginController` makes it when the role
        // record of the login arrives.
        if (role.roleInfo->lastSceneId != 0) {
            LoginController::getInstance().enterToScene();
        }
    } else if (auto* root = Instances::service<IMain>(); root != nullptr && !creationShown) {
        root->showCreate();
    }
}

void MainController::onOtherLogin(const SCMD10007& reply) {
    // Set before the connection closes, so that `socketCloseHandler` stays silent in the world and
    // does not cover the reason with a reconnect notice.
    isClosed_ = true;
    const char* const website = reply.a_code == kUnhealthyPlayTime ? "enthrallment" : "selectServer";
    Alert::show(textOfCode(kLogOutReasons, reply.a_code, "请稍后登录!"), "提示", Alert::kNotice,
                {this, [website] { openWebsite(website); }});
}

void MainController::onEnthrallment(const SCMD10040& reply) {
    EnthrallmentController& playTime = EnthrallmentController::getInstance();
    // Outside the world only the flag is passed on. The value is read once, so both uses agree.
    const bool isInWorld = GameManager::getInstance().isInWorld();
    playTime.setEnthrallmentFlag(reply.a_resultId, !isInWorld);
    if (isInWorld) {
        playTime.showEnthrallment();
    }
}

// The cases are tested in order. A full server and a logout from inside the world end without a
// reconnect button and without marking the link as broken; the remaining losses do both.
void MainController::socketCloseHandler() {
    if (ChangeLineManager::getInstance().pCount > ConfigManager::getInstance().sCount) {
        Alert::show("当前服务器人数已爆满，请稍后再进入。");
        return;
    }
    const GameManager& game = GameManager::getInstance();
    if (game.isInWorld() && isClosed_) {
        return;
    }
    const Callback<> reconnect{this, &MainController::okFunctionHandler};
    if (game.gameState == GameManager::kNotOnLine) {
        Alert::show("暂时不能连接服务器，请稍后再试", "", Alert::kNotice, reconnect);
    } else {
        // Shortened before escaping, since a cut afterwards could split an escape sequence and
        // leave broken markup.
        const std::string name = text::escapeMarkup(text::shortened(ownRole().name(), kLongestShownName));
        Alert::show(name + " 少侠您的网络不稳定\n请确认网络正常后，点击重新连接", "", Alert::kNotice,
                    reconnect, {}, "重新连接");
    }
    setLinkBroken(true);
}

void MainController::okFunctionHandler() {
    // The state goes back first, so that the new connection asks for the lines again. That connect
    // also clears the broken-link mark.
    GameManager::getInstance().gameState = GameManager::kNotOnLine;
    CustomSocket::getInstance().connectTimes = 0;
    startSocket();
}

} // namespace korivan
