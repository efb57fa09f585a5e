/*
 * Runs the client side of the league: bus events become requests to the server, and replies come
 * back to handlers that show a text, move a window or pass the data on as an event of
 * ServerGymkManager. Entering goes from enter() through reply 45008 to a hop onto the event
 * server; leaving sends 45022 and hops to the address in its reply. The flag canLeave_ ties the
 * two together, raised by an accepted entry and lowered by goHome(). The last phase, kept in the
 * manager's curState, governs the entrance icon and the question about going home.
 */
#include "game/crossserver/ServerGymkController.hpp"

#include "base/SingleGuard.hpp"
#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/events.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/crossServerHop.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/leagueScenes.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/EntranceView.hpp"
#include "game/crossserver/view/FightingView.hpp"
#include "game/crossserver/view/OtherScreenView.hpp"
#include "game/crossserver/view/PharmacyView.hpp"
#include "game/crossserver/view/PrestigeShopView.hpp"
#include "game/crossserver/view/ReLiveView.hpp"
#include "game/crossserver/view/RegistView.hpp"
#include "game/crossserver/view/ResultView.hpp"
#include "game/crossserver/view/ServerGymkView.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <array>
#include <span>
#include <string>

namespace korivan {
namespace {

constexpr int kAccepted = 1;
constexpr int kSignedUp = 1;
constexpr int kStartSoon = 1;
constexpr int kExchanged = 1;
constexpr int kRestIndex = 0;
constexpr int kBattleIndex = 1;

// Only the phases that need their own treatment are named. Any other value, such as 2, makes
// onPhase() show the icon with a running countdown; phase 5 does so too and then asks about going
// home.
enum Phase : std::int16_t { kNoCountdown = 0, kIconWithdrawn = 4, kAllOver = 5 };

// Row 1 ends in a label that waits for a number: with 12 players signed up, onRegist() appends 12
// to it. The other rows are shown as they stand.
constexpr std::array<CodeText, 9> kRegistTexts{{{0, "报名失败，请重试！"},
                                                {1, "报名成功！\n目前已报名人数："},
                                                {2, "现在不是Korivan大会报名时间！"},
                                                {3, "玩家等级低于50级！"},
                                                {4, "您的战斗力没进战斗力排行榜前20名！"},
                                                {5, "您已经报名！"},
                                                {6, "您取消了报名，不能重新报名！"},
                                                {7, "当前报名玩家已满15名，您的战斗力在已报名玩家之下！"},
                                                {8, "成功更新战斗力！"}}};
// Code 1 has no row because it is an accepted entry: onEnter() then hops to the other server and
// shows no text.
constexpr std::array<CodeText, 5> kEnterTexts{{{2, "您没有参赛资格不能进入"},
                                               {3, "您没有报名确认，不能进入"},
                                               {4, "现在不是Korivan大会比赛开放时间，不能进入"},
                                               {5, "跑商运镖状态不能进入"},
                                               {6, "正在副本类地图中，不能进入"}}};
constexpr std::array<CodeText, 6> kDrugTexts{{{1, "领取成功！"},
                                              {3, "您没有领取药品的资格！"},
                                              {4, "该轮药品已经领取！"},
                                              {5, "您不是VIP，不能领取！"},
                                              {6, "背包已满，不能领取！"},
                                              {7, "领取失败，请重试！"}}};
constexpr std::array<CodeText, 3> kCancelTexts{
    {{1, "取消成功！"}, {2, "您还没有报名！"}, {3, "报名已截止，不能取消！"}}};
constexpr std::array<CodeText, 3> kFlagTexts{
    {{1, "提交成功"}, {2, "没有战旗可以提交"}, {3, "不能在该区域提交战旗"}}};
constexpr std::array<CodeText, 5> kExchangeTexts{{{1, "兑换成功"},
                                                  {2, "不能兑换该物品"},
                                                  {3, "积分不足"},
                                                  {4, "背包空间不足"},
                                                  {5, "系统繁忙，稍后重试"}}};

/// An alert with its one 确定 button; a code without a text shows nothing.
void alertResult(std::span<const CodeText> table, int code, std::string_view suffix = {}) {
    // The suffix is joined only to a text that was found, so an unknown code cannot bring up an
    // alert that holds nothing but the suffix.
    const std::string text = textOfCode(table, code);
    if (!text.empty()) {
        Alert::show(text + std::string(suffix));
    }
}

// This is the place in the other contest, the championship: 0 outside its scenes, 1 in its rest
// area, 2 in its arena. leave() and onHome() need it because the same command 45022 serves a
// player of either contest.
int championshipState() {
    return SerGymkSingleManager::getInstance().state;
}

// Makes and scales the window on the first call and hands back the same one afterwards. An empty
// slot therefore means the window was never asked for, which the closing code tests so that it
// does not build a window just to hide it.
template <class T>
T& madeAndScaled(Ref<T>& slot) {
    if (!slot) {
        slot = makeScaled<T>();
    }
    return *slot;
}

} // namespace

ServerGymkController::ServerGymkController() {
    guardSingle(typeid(ServerGymkController));
}

ServerGymkController::~ServerGymkController() = default;

void ServerGymkController::init() {
    listenToReplies();
    listenToBus();
}

// A request and its reply share one number: enter() sends 45008 and onEnter() receives 45008. A
// command sent from here without a line in this list, such as 13014, has its reply handled
// elsewhere, if it has one.
void ServerGymkController::listenToReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(45001, this, &ServerGymkController::onHistory);
    socket.addCmdListener(45002, this, &ServerGymkController::onRegist);
    socket.addCmdListener(45007, this, &ServerGymkController::onTeamData);
    socket.addCmdListener(45008, this, &ServerGymkController::onEnter);
    socket.addCmdListener(45010, this, &ServerGymkController::onMacthTeam);
    socket.addCmdListener(45011, this, &ServerGymkController::onAgainst);
    socket.addCmdListener(45012, this, &ServerGymkController::onIntegral);
    socket.addCmdListener(45013, this, &ServerGymkController::onRegistType);
    socket.addCmdListener(45014, this, &ServerGymkController::onPhase);
    socket.addCmdListener(45015, this, &ServerGymkController::onFighting);
    socket.addCmdListener(45017, this, &ServerGymkController::onDrug);
    socket.addCmdListener(45018, this, &ServerGymkController::onResult);
    socket.addCmdListener(45019, this, &ServerGymkController::onOtherResult);
    socket.addCmdListener(45021, this, &ServerGymkController::onStartNotice);
    socket.addCmdListener(45022, this, &ServerGymkController::onHome);
    socket.addCmdListener(45023, this, &ServerGymkController::onCancel);
    socket.addCmdListener(45024, this, &ServerGymkController::onSubmitFlag);
    socket.addCmdListener(45025, this, &ServerGymkController::onPrestige);
    socket.addCmdListener(45026, this, &ServerGymkController::onExchange);
}

void ServerGymkController::listenToBus() {
    dispatcher.addEventListener(EventName::INTOSCENE, this, &ServerGymkController::onIntoScene);
    dispatcher.addEventListener(GymkEvent::OPEN_SERVERGYMK_VIEW, this, &ServerGymkController::openMainView);
    dispatcher.addEventListener(GymkEvent::OPEN_REGIST_VIEW, this, [this] { registView().setIsPop(true); });
    dispatcher.addEventListener(GymkEvent::GO_ASSEMBLY, this, &ServerGymkController::enter);
    dispatcher.addEventListener(GymkEvent::LEAVE_ASSEMBLY, this, &ServerGymkController::leave);
    dispatcher.addEventListener(GymkEvent::OTHER_SCREEN, this, [this] { otherScreenView().setIsPop(true); });
    dispatcher.addEventListener(GymkEvent::RELIVE, this, &ServerGymkController::openRelive);
    dispatcher.addEventListener(GymkEvent::CLOSE_RELIVE, this, &ServerGymkController::closeRelive);
    dispatcher.addEventListener(GymkEvent::ENTER_SERGYMK, this, &ServerGymkController::onEnterLeague);
    dispatcher.addEventListener(GymkEvent::LEAVE_SERGYMK, this, &ServerGymkController::onLeaveLeague);
    dispatcher.addEventListener(GymkEvent::RECEIVE_DRUG, this, [] { send(45017); });
    dispatcher.addEventListener(GymkEvent::OPEN_PHARMACY_VIEW, this,
                                [this] { pharmacyView().setIsPop(true); });
    dispatcher.addEventListener(GymkEvent::OPEN_COPPER_VIEW, this, &ServerGymkController::openCopperShop);
    dispatcher.addEventListener(GymkEvent::SHOP_VIEW, this, &ServerGymkController::togglePrestigeShop);
}

ServerGymkView& ServerGymkController::mainView() {
    return madeAndScaled(mainView_);
}

RegistView& ServerGymkController::registView() {
    return madeAndScaled(registView_);
}

ReLiveView& ServerGymkController::reliveView() {
    return madeAndScaled(reliveView_);
}

// Made without the scaling that the windows get. This is the icon that showEntranceIcon() hands to
// the activity strip through an event, not a window that pops up.
EntranceView& ServerGymkController::entranceView() {
    if (!entranceView_) {
        entranceView_ = make<EntranceView>();
    }
    return *entranceView_;
}

FightingView& ServerGymkController::fightingView() {
    if (!fightingView_) {
        // Placed again once scaled, or a magnified HUD would reach past the right edge.
        madeAndScaled(fightingView_).toDefaultPlace();
    }
    return *fightingView_;
}

ResultView& ServerGymkController::resultView() {
    return madeAndScaled(resultView_);
}

OtherScreenView& ServerGymkController::otherScreenView() {
    return madeAndScaled(otherScreenView_);
}

PharmacyView& ServerGymkController::pharmacyView() {
    return madeAndScaled(pharmacyView_);
}

PrestigeShopView& ServerGymkController::prestigeShopView() {
    return madeAndScaled(prestigeShopView_);
}

void ServerGymkController::onIntoScene(const IntoScene& scene) {
    followLeagueScenes(scene.id);
}

// Index 1 is the battle scene; every other index is treated as the rest area. The battle brings up
// the HUD and closes the main window, while the rest area takes away the HUD and the result
// windows left over from a battle.
void ServerGymkController::onEnterLeague(int index) {
    if (index == kBattleIndex) {
        FightingView& hud = fightingView();
        if (!LayerManager::uiLayer()->contains(&hud)) {
            LayerManager::uiLayer()->addChild(fightingView_);
        }
        if (mainView_) {
            mainView_->setIsPop(false);
        }
    } else {
        // The slots are tested directly because fightingView() and its siblings would create what
        // is about to be removed.
        if (fightingView_) {
            fightingView_->removeFromParent();
        }
        if (resultView_) {
            resultView_->setIsPop(false);
        }
        if (otherScreenView_) {
            otherScreenView_->setIsPop(false);
        }
    }
    // The scene rule has hidden the online gift's countdown already.
    send(45015);
    // The reply to this request ends in onPhase(), which sets the icon and countdown for the scene
    // just entered. The 45015 before it fetches the fighting data, which onFighting() passes on.
    send(45014);
}

void ServerGymkController::onLeaveLeague() {
    if (resultView_ && resultView_->isPop()) {
        resultView_->setIsPop(false);
    }
    if (otherScreenView_ && otherScreenView_->isPop()) {
        otherScreenView_->setIsPop(false);
    }
    if (fightingView_) {
        fightingView_->removeFromParent();
    }
    // The scene rule has shown the online gift's countdown again.
    ServerGymkManager& league = ServerGymkManager::getInstance();
    // An iconState of 1 asks for the phase once more, so that onPhase() can settle the entrance
    // icon after the league scenes. Resetting it to 0 keeps the next departure from asking again
    // unless it has been set anew.
    if (league.iconState == 1) {
        send(45014);
        league.iconState = 0;
    }
    ButtomController::hideAllGoodsBuffs();
    send(13014);
}

void ServerGymkController::openMainView() {
    mainView().setIsPop(true);
}

void ServerGymkController::openRelive() {
    reliveView().setIsPop(true);
}

// Closes the window only if it exists and is open, so the event may come at any time, even before
// the first revival.
void ServerGymkController::closeRelive() {
    if (reliveView_ && reliveView_->isPop()) {
        reliveView_->setIsPop(false);
    }
}

void ServerGymkController::openCopperShop() {
    dispatcher.dispatchEvent(EventName::SHOW_UI_SHOP, {.id = kCopperShop, .subid = 1});
}

void ServerGymkController::togglePrestigeShop() {
    prestigeShopView().togglePop();
}

// The request goes out on every call, but a second Loading is not stacked on an open one. It stays
// up until onEnter() removes it, whatever the result.
void ServerGymkController::enter() {
    send(45008);
    if (!PopUpManager::hasWindow<Loading>()) {
        PopUpManager::createPopUp<Loading>(false)->setText("正在进入Korivan大会");
    }
}

void ServerGymkController::submitFlag() {
    send(45024);
}

// Inside the championship the request is sent without looking at canLeave_, since that flag
// follows entries through 45008 only. Elsewhere goHome() decides.
void ServerGymkController::leave() {
    if (championshipState() != 0) {
        send(45022);
        return;
    }
    goHome();
}

// Sends one request for each accepted entry. A second tap, or a yes to the phase 5 question when
// the request is already out, does nothing until onEnter() raises the flag again.
void ServerGymkController::goHome() {
    if (canLeave_) {
        send(45022);
        canLeave_ = false;
    }
}

void ServerGymkController::hop(const std::string& ip, int port) {
    ip_ = ip;
    port_ = port;
    hopToServer(ip_, port_);
}

void ServerGymkController::showEntranceIcon(bool shown) {
    EntranceView& icon = entranceView();
    if (shown) {
        // Phase replies may come repeatedly, so the strip is asked to show the icon only while it
        // is not yet under the UI layer.
        if (!LayerManager::uiLayer()->contains(&icon)) {
            dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, entranceView_);
        }
    } else {
        dispatcher.dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, entranceView_);
    }
}

void ServerGymkController::onHistory(const SCMD45001& reply) {
    ServerGymkManager::getInstance().dispatchEvent(GymkEvent::HISTORY_CHANGE, reply);
}

void ServerGymkController::onRegist(const SCMD45002& reply) {
    // A successful sign-up also fetches the team data, which onTeamData() spreads as
    // CHECK_TEAMDATA, so listeners learn of the change without a request of their own.
    if (reply.a_result == kSignedUp) {
        send(45007);
        alertResult(kRegistTexts, reply.a_result, number::toText(reply.b_registNum.value));
        return;
    }
    alertResult(kRegistTexts, reply.a_result);
}

void ServerGymkController::onTeamData(const SCMD45007& reply) {
    ServerGymkManager::getInstance().dispatchEvent(GymkEvent::CHECK_TEAMDATA, reply);
}

// The Loading goes first, so a refusal does not leave it on the screen. Result 3, for example,
// closes it, shows its toast and returns with canLeave_ and the main window untouched.
void ServerGymkController::onEnter(const SCMD45008& reply) {
    if (PopUpManager::hasWindow<Loading>()) {
        PopUpManager::removePopUp(PopUpManager::getWindow<Loading>());
    }
    if (reply.a_result != kAccepted) {
        toastResult(kEnterTexts, reply.a_result);
        return;
    }
    ServerGymkManager::getInstance().isInitOnce = false;
    if (mainView_) {
        mainView_->setIsPop(false);
    }
    hop(reply.b_ip, reply.c_port);
    canLeave_ = true;
}

void ServerGymkController::onMacthTeam(const SCMD45010& reply) {
    ServerGymkManager::getInstance().dispatchEvent(GymkEvent::MACTHTEAM_CHANGE, reply);
}

void ServerGymkController::onAgainst(const SCMD45011& reply) {
    // An empty list is dropped, so listeners keep the pairings they last received.
    if (!reply.a_againstList.empty()) {
        ServerGymkManager::getInstance().dispatchEvent(GymkEvent::AGANIST_CHANGE, reply);
    }
}

void ServerGymkController::onIntegral(const SCMD45012& reply) {
    if (!reply.a_groupList.empty()) {
        ServerGymkManager::getInstance().dispatchEvent(GymkEvent::INTEGRAL_CHANGE, reply);
    }
}

void ServerGymkController::onRegistType(const SCMD45013& reply) {
    ServerGymkManager::getInstance().dispatchEvent(GymkEvent::REGIST_TYPE, reply);
}

void ServerGymkController::onPhase(const SCMD45014& reply) {
    const int phase = reply.a_result;
    // Stored before anything else because onHome() reads it later, when its own reply carries no
    // phase.
    ServerGymkManager::getInstance().curState = phase;
    if (phase == kIconWithdrawn) {
        showEntranceIcon(false);
    } else {
        showEntranceIcon(true);
        // Phase 0 has no time to count down to, so the icon is only made to respond to taps.
        if (phase != kNoCountdown) {
            entranceView().timeStart(reply.c_time, phase, reply.b_round);
        } else {
            entranceView().addClick();
        }
    }
    if (phase == kAllOver) {
        // Yes runs goHome(), which still checks canLeave_; no has an empty handler and changes
        // nothing.
        Alert::show("本届Korivan大会的全部场次的赛事已经结束，是否返回原服？", "", Alert::kYesNo,
                    {this, &ServerGymkController::goHome}, {}, Alert::YESLABEL, Alert::NOLABEL);
    }
}

void ServerGymkController::onFighting(const SCMD45015& reply) {
    ServerGymkManager::getInstance().dispatchEvent(GymkEvent::FIGHTING_CHANGE, reply);
}

void ServerGymkController::onDrug(const SCMD45017& reply) {
    alertResult(kDrugTexts, reply.a_result);
}

void ServerGymkController::onResult(const SCMD45018& reply) {
    // The window is made and opened before the event goes out, because an event reaches only
    // listeners that exist when it is dispatched.
    resultView().setIsPop(true);
    ServerGymkManager::getInstance().dispatchEvent(GymkEvent::RESULT_CHANGE, reply);
}

void ServerGymkController::onOtherResult(const SCMD45019& reply) {
    ServerGymkManager::getInstance().dispatchEvent(GymkEvent::OTHERRESULT_CHANGE, reply);
}

void ServerGymkController::onStartNotice(const SCMD45021& reply) {
    if (reply.a_result == kStartSoon) {
        Alert::show("Korivan大会即将开始，马上进入？", "", Alert::kYesNo,
                    {this, &ServerGymkController::enter}, {}, Alert::YESLABEL, Alert::NOLABEL);
    }
}

void ServerGymkController::onHome(const SCMD45022& reply) {
    hop(reply.a_ip, reply.b_port);
    // After a league that is over, phase 5, the icon has no more use and goes. A player who goes
    // home in phase 3 keeps it, and so does one who is in a championship scene.
    if (championshipState() == 0 && ServerGymkManager::getInstance().curState == kAllOver) {
        showEntranceIcon(false);
    }
}

void ServerGymkController::onCancel(const SCMD45023& reply) {
    alertResult(kCancelTexts, reply.a_result);
}

void ServerGymkController::onSubmitFlag(const SCMD45024& reply) {
    toastResult(kFlagTexts, reply.a_result);
}

// Both windows are created here if need be, without being opened, so they already hold the current
// points when the player first sees them.
void ServerGymkController::onPrestige(const SCMD45025& reply) {
    RoleManager::getInstance().roleInfo->prestigeScore = reply.a_score;
    const std::string points = number::toText(reply.a_score.value);
    mainView().setRemain(points);
    prestigeShopView().setRemain(points);
}

void ServerGymkController::onExchange(const SCMD45026& reply) {
    toastResult(kExchangeTexts, reply.a_result);
    // The exchange reply is used only for its code, so the new points are asked for with 45025 and
    // arrive in onPrestige(). The bag is told to refresh for the item received.
    if (reply.a_result == kExchanged) {
        send(45025);
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    }
}

} // namespace korivan
