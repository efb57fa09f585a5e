/*
 * The championship's windows, HUD pieces and server replies are tied together here. init() makes
 * the arena helper, registers the listeners and builds the entrance icon; from then on events open
 * windows, and replies fill them directly or are passed on as events. Scene changes move the
 * shared SerGymkSingleManager state between outside, rest area and arena, and that state decides
 * which pieces are on screen and which prompts still act. Windows are made on first use and then
 * kept, so code that only wants to close one checks first whether it exists.
 */
#include "game/crossserver/SerGymkSingleController.hpp"

#include "base/SingleGuard.hpp"
#include "core/CodeText.hpp"
#include "core/events.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/crossserver/ChampionshipArena.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championship.hpp"
#include "game/crossserver/crossServerHop.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/BattleFieldView.hpp"
#include "game/crossserver/view/BetView.hpp"
#include "game/crossserver/view/MacthOverView.hpp"
#include "game/crossserver/view/MedalView.hpp"
#include "game/crossserver/view/MyScoreView.hpp"
#include "game/crossserver/view/PrizeView.hpp"
#include "game/crossserver/view/RegistSGView.hpp"
#include "game/crossserver/view/RuleView.hpp"
#include "game/crossserver/view/SerGymkSingleView.hpp"
#include "game/crossserver/view/SingleFightingView.hpp"
#include "game/crossserver/view/WatchGameView.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quiz/AnswerController.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace korivan {
namespace {

// Each code belongs to one reply, and the same number differs between them: 2 is "not now" for the
// sign-up, an invitation to sign up in 45116, a finished zone for the matching and the glowing
// entrance in 45118.
constexpr int kGranted = 1;
constexpr int kSignedUp = 1;
constexpr int kSignUpNotNow = 2;
constexpr int kSignUpNotQualified = 3;
constexpr int kInvitedToEnter = 1;
constexpr int kInvitedToSignUp = 2;
constexpr int kMatched = 1;
constexpr int kZoneOver = 2;
constexpr int kNotSignedUp = 11;
constexpr int kClaimed = 1;
constexpr int kBetPlaced = 1;
constexpr int kWatchChosen = 1;
constexpr int kGoHome = 1;
constexpr int kMatchWithInvitation = 2;
constexpr int kLeaveRequest = 45115;
constexpr int kHomeRequest = 45022;
// Measured from the screen's right edge to the button's left edge: on a screen 960 wide the button
// starts at 830.
constexpr double kLeaveFromRight = 130;
constexpr double kLeaveTop = 116;
constexpr double kLeaveGap = 12;

// There is no text for code 1, because a granted entry goes on to the other server without a
// message.
constexpr std::array<CodeText, 4> kEntryTexts{{{2, "当前时间不能进入"},
                                               {3, "您没有资格进入"},
                                               {4, "跑商/运镖状态不能进入"},
                                               {5, "正在副本类地图中，不能进入"}}};
constexpr std::array<CodeText, 3> kMatchTexts{
    {{1, "配对成功，等待战斗"}, {2, "本战区选拔赛已结束"}, {3, "选拔赛还没开始,请耐心等待"}}};
constexpr std::array<CodeText, 4> kClaimTexts{
    {{1, "领取成功"}, {2, "没有奖励可领取"}, {3, "系统繁忙，稍后重试"}, {4, "背包空间不足"}}};
constexpr std::array<CodeText, 7> kBetTexts{{{1, "下注成功"},
                                             {2, "不能对该玩家下注"},
                                             {3, "当前时间不能下注"},
                                             {4, "您今天已经下注"},
                                             {5, "绑定铜币不足"},
                                             {6, "元宝不足"},
                                             {7, "等级不足30级不能下注"}}};
constexpr std::array<CodeText, 8> kWatchTexts{{{1, "选择观战成功，请等待比赛开始"},
                                               {2, "您已经选择了观战的场次"},
                                               {3, "该玩家已经被淘汰,不能选择"},
                                               {4, "该玩家没有比赛安排，不能选择"},
                                               {5, "该场次比赛未开放观战选择"},
                                               {6, "非Korivan争霸专服不能选择观战"},
                                               {7, "只能选择观战淘汰赛比赛"},
                                               {8, "您有比赛任务，不能观战"}}};
constexpr std::array<CodeText, 4> kMedalTexts{
    {{1, "升级成功"}, {2, "加点的属性不存在"}, {3, "当前剩余熟练度不足升级"}, {4, "已经满级"}}};
// This table also decides whether the entrance icon is shown: a state that has no caption here
// takes the icon away. States 2 and 3 read the same and differ only in the glow.
constexpr std::array<CodeText, 5> kCaptions{
    {{1, "报名"}, {2, "比赛"}, {3, "比赛"}, {4, "奖励"}, {5, "投注"}}};

SerGymkSingleManager& model() {
    return SerGymkSingleManager::getInstance();
}

// The state changes only as a scene is entered, so between two scenes this still tells of the last
// one.
bool isOutside() {
    return model().state == SerGymkSingleManager::kOutside;
}

} // namespace

SerGymkSingleController::SerGymkSingleController() {
    guardSingle(typeid(SerGymkSingleController));
}

SerGymkSingleController::~SerGymkSingleController() = default;

void SerGymkSingleController::init() {
    // The arena has to exist before the lines further down that let it register its own listeners.
    arena_ = make<ChampionshipArena>();
    dispatcher.addEventListener(EventName::GAME_START, this, &SerGymkSingleController::onGameStart);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &SerGymkSingleController::onIntoScene);
    dispatcher.addEventListener(EventName::OPEN_VIEW_SERGYMKSINGLE, this,
                                &SerGymkSingleController::openMainView);
    dispatcher.addEventListener(EventName::CLOSE_VIEW_SERGYMKSINGLE, this,
                                &SerGymkSingleController::closeMainView);
    dispatcher.addEventListener(EventName::SHOW_RULE_SERGYMKSINGLE, this,
                                &SerGymkSingleController::toggleRules);
    dispatcher.addEventListener(EventName::SHOW_PRIZE_SERGYMKSINGLE, this,
                                &SerGymkSingleController::togglePrize);
    dispatcher.addEventListener(EventName::SHOW_BET_SERGYMKSINGLE, this, &SerGymkSingleController::showBet);
    dispatcher.addEventListener(EventName::SHOW_MEDAL_SERGYMKSINGLE, this,
                                [this] { medalView().setIsPop(true); });
    dispatcher.addEventListener(EventName::SHOW_BATTLEFIELD_SERGYMKSINGLE, this,
                                &SerGymkSingleController::showHistory);
    dispatcher.addEventListener(EventName::SHOW_WATCHGAME_SERGYMKSINGLE, this,
                                &SerGymkSingleController::showWatch);
    dispatcher.addEventListener(EventName::ENTER_SERGYMKSINGLE, this, &SerGymkSingleController::enter);
    // The screen may change size before the leave button has been made; placeLeaveButton() then
    // does nothing.
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                &SerGymkSingleController::placeLeaveButton);
    ownRole().addEventListener(LiveThingVo::CHANGELEV, this, &SerGymkSingleController::onLevelChange);

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(45101, this, &SerGymkSingleController::onSignUp);
    socket.addCmdListener(45102, this, &SerGymkSingleController::onOverview);
    socket.addCmdListener(45103, this, &SerGymkSingleController::onMatching);
    arena_->listenToResults();
    socket.addCmdListener(45107, this, &SerGymkSingleController::onRecord);
    socket.addCmdListener(45108, this, &SerGymkSingleController::onPrizeClaimed);
    socket.addCmdListener(45110, this, &SerGymkSingleController::onBet);
    socket.addCmdListener(45111, this, &SerGymkSingleController::onEntry);
    socket.addCmdListener(45112, this, &SerGymkSingleController::onSelection);
    socket.addCmdListener(45113, this, &SerGymkSingleController::onKnockout);
    socket.addCmdListener(45114, this, &SerGymkSingleController::onPrize);
    socket.addCmdListener(45116, this, &SerGymkSingleController::onInvitation);
    socket.addCmdListener(13062, this, &SerGymkSingleController::onMedalBonus);
    arena_->listenToAttacks();
    socket.addCmdListener(45117, this, &SerGymkSingleController::onGoHome);
    socket.addCmdListener(45118, this, &SerGymkSingleController::onEntranceState);
    socket.addCmdListener(45119, this, &SerGymkSingleController::onHistory);
    socket.addCmdListener(45120, this, &SerGymkSingleController::onWatch);
    // onEntranceState writes into the icon's caption without a check, so the icon has to be ready
    // before the first 45118 reply arrives.
    makeEntranceIcon();
}

// Like the main and the result view, this window is built at the first call and the same one is
// given out afterwards.
MedalView& SerGymkSingleController::medalView() {
    if (!medalView_) {
        medalView_ = makeScaled<MedalView>();
    }
    return *medalView_;
}

SerGymkSingleView& SerGymkSingleController::mainView() {
    if (!mainView_) {
        mainView_ = make<SerGymkSingleView>();
    }
    return *mainView_;
}

MacthOverView& SerGymkSingleController::resultView() {
    if (!resultView_) {
        resultView_ = makeScaled<MacthOverView>();
    }
    return *resultView_;
}

// Null until resultView() has been called once. It lets the arena close the view without creating
// it.
MacthOverView* SerGymkSingleController::existingResultView() const {
    return resultView_.get();
}

SingleFightingView* SerGymkSingleController::hud() const {
    return hud_.get();
}

void SerGymkSingleController::onGameStart() {
    // The listener takes itself off, so the entrance state is asked for once at the start. A role
    // still below the level asks later, through onLevelChange.
    dispatcher.removeEventListener(EventName::GAME_START, this, &SerGymkSingleController::onGameStart);
    if (ownRole().lev() >= kEntranceLevel) {
        send(45118);
    }
}

void SerGymkSingleController::onLevelChange() {
    // Compares for equality, so the request goes out as the level is reached and not again at each
    // later one.
    if (ownRole().lev() == kEntranceLevel) {
        send(45118);
    }
}

// Reduces the scene to one of three states and acts only on a change between them. Going from the
// rest area into the arena hides HUD parts and holds invitations; coming back tears the bout down
// and undoes both. Going straight from the arena to the outside does the same and also takes the
// championship's pieces off the screen.
void SerGymkSingleController::onIntoScene(const IntoScene& scene) {
    SerGymkSingleManager& state = model();
    const int area = baseSceneId(scene.id);
    int next = SerGymkSingleManager::kOutside;
    if (area == SerGymkSingleManager::kRestAreaScene) {
        next = SerGymkSingleManager::kRestArea;
    } else if (area == SerGymkSingleManager::kArenaScene) {
        next = SerGymkSingleManager::kInBoutArena;
    }
    // Entering another scene of the same state stops here, which keeps each hiding and holding
    // paired with one release.
    if (next == state.state) {
        return;
    }
    // Both flags describe the state being left, so they have to be taken before it is overwritten.
    const bool leftArena = state.state == SerGymkSingleManager::kInBoutArena;
    const bool cameIn = state.state == SerGymkSingleManager::kOutside;
    state.state = next;
    if (leftArena) {
        arena_->tearDown();
    }
    // The duel bar takes the top of the screen in a bout, as in the arena's: the HUD parts that it would
    // cover stand aside until the role leaves the arena.
    if (next == SerGymkSingleManager::kInBoutArena) {
        ButtomController::hideSomeComponent();
    } else if (leftArena) {
        ButtomController::recoverSomeComponent();
    }
    // A bout is fought by itself in a few seconds: what comes by itself, the phase's notice too, waits
    // until it is over, so that the player sees the fight.
    if (next == SerGymkSingleManager::kInBoutArena) {
        holdInvitationsAway(this, true);
        // The quiz's question, asked at home as the round began, would lie over the bout as well.
        if (AnswerController* const quiz = AnswerController::existing()) {
            quiz->withdrawInvitation();
        }
    } else if (leftArena) {
        holdInvitationsAway(this, false);
    }
    placeAreaPieces(next != SerGymkSingleManager::kOutside);
    // The main window, full-screen, would hide the area that the player came into through its 进入: the rest
    // area, or the court itself when a bout of its match began as it was let in.
    if (cameIn) {
        closeMainView();
    }
    // In a bout there is nobody to match: the button that read 正在匹配 goes until the selection's next
    // state shows it again in the rest area.
    if (next == SerGymkSingleManager::kInBoutArena && hud_) {
        hud_->hideMatchBtn();
    }
}

// The pieces are only taken off the layer, not destroyed, and the same ones come back on the next
// visit. The HUD may not exist yet on the way in, because the first selection or knockout reply
// makes it; makeHud() then calls this again.
void SerGymkSingleController::placeAreaPieces(bool inChampionship) {
    const Ref<Sprite> layer = LayerManager::uiLayer();
    if (!inChampionship) {
        if (hud_) {
            hud_->removeFromParent();
        }
        if (leaveButton_) {
            leaveButton_->removeFromParent();
        }
        return;
    }
    if (hud_) {
        layer->addChild(hud_);
        hud_->onScreenSize();
    }
    if (!leaveButton_) {
        leaveButton_ = Reflection::createInstance("serGymk_leaveBtn").as<InteractiveObject>();
        leaveButton_->setName("serGymkLeave");
        onTap(leaveButton_, {this, &SerGymkSingleController::askToLeave});
    }
    layer->addChild(leaveButton_);
    placeLeaveButton();
}

void SerGymkSingleController::placeLeaveButton() {
    if (!leaveButton_) {
        return;
    }
    double x = StageProxy::width() - kLeaveFromRight;
    // Beside the hang button, never under it: the HUD's scale moves that button's edge.
    if (const Ref<DisplayObjectContainer> layer = leaveButton_->parent()) {
        if (const std::optional<Rect> hang = ButtomController::hangButtonBounds(*layer)) {
            // On a screen 960 wide, with a leave button 60 wide, a hang button starting at 840
            // moves it from 830 to 768. One starting at 920 would allow 848, so 830 stays.
            x = std::min(x, hang->left() - kLeaveGap - leaveButton_->width());
        }
    }
    leaveButton_->move(x, kLeaveTop);
}

void SerGymkSingleController::askToLeave() {
    // The request to leave is sent from the prompt's callback, not by the tap itself.
    Alert::show("是否确认离开比赛？", "", Alert::kYesNo, {this, [] { send(kLeaveRequest); }});
}

void SerGymkSingleController::openMainView() {
    mainView().setIsPop(true);
}

void SerGymkSingleController::closeMainView() {
    // Runs on each arrival from outside as well, when the window may never have been opened; it is
    // not built just to be closed.
    if (mainView_) {
        mainView_->setIsPop(false);
    }
}

void SerGymkSingleController::toggleRules() {
    // The same event opens and closes the rules, and the prize window below works likewise.
    madeOnce(ruleView_)->togglePop();
}

void SerGymkSingleController::togglePrize() {
    madeOnce(prizeView_)->togglePop();
}

void SerGymkSingleController::showBet(const ChampionshipPairing& pairing) {
    // The window is popped up first and given its two players afterwards, whereas showWatch sets
    // the players before it opens its window.
    madeOnce(betView_)->setIsPop(true);
    betView_->setPlayerData(pairing.data1, pairing.data2);
}

void SerGymkSingleController::showHistory() {
    madeOnce(battleFieldView_)->setIsPop(true);
}

void SerGymkSingleController::showWatch(const ChampionshipPairing& pairing) {
    // A pairing that lacks its first player opens nothing.
    if (!pairing.data1) {
        return;
    }
    madeOnce(watchView_);
    watchView_->player1 = pairing.data1;
    watchView_->player2 = pairing.data2;
    watchView_->setIsPop(true);
}

void SerGymkSingleController::enter() {
    // A second tap while the notice is still up reuses it, so notices do not pile up. The request
    // itself is sent each time.
    if (!loading_ || !loading_->parent()) {
        loading_ = PopUpManager::createPopUp<Loading>(false);
        loading_->setName("serGymkEntering");
        loading_->setText("正在进入");
    }
    send(45111);
}

void SerGymkSingleController::closeLoading() {
    // Dropping the reference makes the next enter() build a new notice. Without one open, nothing
    // happens.
    if (loading_) {
        loading_->close();
        loading_ = {};
    }
}

void SerGymkSingleController::onSignUp(const SCMD45101& reply) {
    // The refusals have no texts of their own: outside the sign-up's hours the player is told them, and a
    // role that does not meet its class's conditions is shown the conditions, as the sign-up button does.
    if (reply.a_result == kSignedUp) {
        Message::show("报名成功");
        dispatcher.dispatchEvent(EventName::REGIST_SUCCESS_SERGYMKSINGLE);
    } else if (reply.a_result == kSignUpNotNow) {
        Message::show(kSignUpHours);
    } else if (reply.a_result == kSignUpNotQualified) {
        Alert::show(kSignUpConditions, "报名", Alert::kNotice, {}, {}, "确定");
    }
}

void SerGymkSingleController::onOverview(const SCMD45102& reply) {
    // The reply is handed on as an event without touching the main view, so one that comes before
    // the window was ever opened does not build it. Prize and history replies take the same way.
    dispatcher.dispatchEvent(EventName::VIEW_CHANGE_SERGYMKSINGLE, reply);
}

void SerGymkSingleController::onMatching(const SCMD45103& reply) {
    // The message is shown even when there is no HUD yet; only the button's changes need one.
    toastResult(kMatchTexts, reply.a_result);
    if (!hud_ || !hud_->matchBtn) {
        return;
    }
    // Code 1 locks the button and ends its glow while an opponent is awaited. Code 2 brings it
    // back and makes it usable, also when a bout had hidden it. Code 3 only gives its message.
    if (reply.a_result == kMatched) {
        hud_->matchBtn->setLabel("正在匹配");
        hud_->matchBtn->setEnabled(false);
        hud_->glowMatchBtn(false);
    } else if (reply.a_result == kZoneOver) {
        hud_->matchBtn->setVisible(true);
        hud_->matchBtn->setEnabled(true);
    }
}

void SerGymkSingleController::onRecord(const SCMD45107& reply) {
    // A record that arrives while the score window is open closes it, so asking for the record
    // again works as a toggle. This check comes before the state is looked at.
    if (myScoreView_ && myScoreView_->isPop()) {
        myScoreView_->setIsPop(false);
        return;
    }
    if (reply.a_state == kNotSignedUp) {
        Message::show("您尚未报名比赛");
        return;
    }
    madeOnce(myScoreView_)->setIsPop(true);
    myScoreView_->changeInfo(reply.a_state, reply.b_list);
}

void SerGymkSingleController::onPrizeClaimed(const SCMD45108& reply) {
    toastResult(kClaimTexts, reply.a_result);
    if (reply.a_result == kClaimed) {
        // mainView() builds the window if it does not exist yet, so the prize button can be hidden
        // in either case.
        mainView().hidePrizeBtn();
    }
}

void SerGymkSingleController::onBet(const SCMD45110& reply) {
    // A code without a text in the table raises no alert.
    if (const std::string text = textOfCode(kBetTexts, reply.a_result); !text.empty()) {
        Alert::show(text, "", Alert::kNotice);
    }
    if (reply.a_result == kBetPlaced) {
        // A placed bet asks for the overview again, for the state named in the reply. The answer
        // comes back through onOverview and reaches the listeners as an event.
        send(45102, CCMD45102{reply.b_state});
    }
}

void SerGymkSingleController::onEntry(const SCMD45111& reply) {
    // Comes before the result is looked at, so that a refusal takes the waiting notice away too.
    closeLoading();
    if (reply.a_result != kGranted) {
        toastResult(kEntryTexts, reply.a_result);
        return;
    }
    // Automatic fighting is ended before the hop, while the role is still in its present scene.
    if (SceneManager::getInstance().isAutoFight()) {
        AutoMFController::getInstance().stopAutoFight();
    }
    // Each flag allows one opening of the sign-up view, the first for a selection reply and the
    // second for a knockout reply. They are raised before the hop, so they are in place for the
    // replies that follow it.
    model().canReadRegist1 = true;
    model().canReadRegist2 = true;
    hopToServer(reply.b_ip, reply.c_port);
}

// Selection and knockout replies both begin with this, and whichever comes first builds the HUD.
// The arena gets to know it here, so that the ready banner keeps clear of it.
void SerGymkSingleController::makeHud() {
    if (hud_) {
        return;
    }
    hud_ = make<SingleFightingView>();
    Message::isRead(hud_);
    arena_->keepReadyClearOf(hud_);
    // If the role is already in the championship, onIntoScene has run without a HUD, so it is put
    // on the screen now. If the role is still outside, the next scene change does that.
    if (!isOutside()) {
        placeAreaPieces(true);
    }
}

void SerGymkSingleController::onSelection(const SCMD45112& reply) {
    makeHud();
    hud_->changeInfo(SelectionState{.state = reply.a_state,
                                    .space = reply.b_space,
                                    .lessTime = reply.c_lessTime,
                                    .winScreen = reply.d_winScreen,
                                    .needScreen = reply.e_needScreen,
                                    .hadLevelUp = reply.f_hadLevelUp,
                                    .isStart = reply.g_isStart,
                                    .isUp = reply.h_isUp});
    // Of several selection replies in a row, only the first opens the view; the others just update
    // the HUD until the next granted entry raises the flag again.
    if (model().canReadRegist1) {
        madeOnce(registView_)->setType(1);
        openInTurn(registView_);
        model().canReadRegist1 = false;
    }
}

void SerGymkSingleController::onKnockout(const SCMD45113& reply) {
    makeHud();
    hud_->changeInfo(KnockoutState{.progress = reply.a_progress,
                                   .nextTime = reply.b_nextTime,
                                   .myWinScreen = reply.c_myWinScreen,
                                   .otherWinScreen = reply.d_otherWinScreen,
                                   .lessScreen = reply.e_lessScreen,
                                   .isUp = reply.f_isUp});
    if (model().canReadRegist2) {
        // The view is the same one that the selection uses, so its type has to be set before each
        // opening.
        madeOnce(registView_)->setType(2);
        openInTurn(registView_);
        model().canReadRegist2 = false;
    }
}

void SerGymkSingleController::onPrize(const SCMD45114& reply) {
    dispatcher.dispatchEvent(
        EventName::PRIZE_CHANGE_SERGYMKSINGLE,
        {.state = reply.a_state, .rank = reply.b_rank, .score = reply.c_score, .list = reply.d_list});
}

// State 1 asks whether to enter, whatever the role's level is; state 2 asks about signing up and
// stays silent below the invitation level.
void SerGymkSingleController::onInvitation(const SCMD45116& reply) {
    if (reply.a_state == kInvitedToEnter) {
        Alert::show("Korivan争霸即将开始，马上进入？", "", Alert::kYesNo,
                    {this, [this] {
                         // Checked when the player answers, not when the prompt appears, because
                         // the role may have gone into the championship while the prompt was open.
                         if (isOutside()) {
                             dispatcher.dispatchEvent(EventName::ENTER_SERGYMKSINGLE);
                         }
                     }});
    } else if (reply.a_state == kInvitedToSignUp && ownRole().lev() >= kSignUpInvitationLevel) {
        Alert::show("Korivan争霸报名开始，是否报名参加？", "报名", Alert::kYesNo, {this, [] {
                                                                                       if (isOutside()) {
                                                                                           send(45101);
                                                                                       }
                                                                                   }});
    }
}

void SerGymkSingleController::onMedalBonus(const SCMD13062& reply) {
    toastResult(kMedalTexts, reply.a_result);
}

void SerGymkSingleController::onGoHome(const SCMD45117& reply) {
    // The server announces the return and the client answers with its own request; other states
    // are ignored.
    if (reply.a_state == kGoHome) {
        send(kHomeRequest);
    }
}

void SerGymkSingleController::onEntranceState(const SCMD45118& reply) {
    const int state = reply.a_state;
    // Repeated replies with the same state leave the caption alone, but the icon and the glow are
    // still brought up to date below.
    if (state != captionState_) {
        captionState_ = state;
        entranceText_->setText(std::string(textOfCode(kCaptions, state)));
    }
    model().iconState = state;
    // State 3 shows the icon with 比赛, while a state missing from the captions, such as 6, clears
    // it.
    showEntranceIcon(!textOfCode(kCaptions, state).empty());
    // Only state 2 lights the entrance, and only for a role outside. Inside the championship state
    // 2 leaves the glow as it is, and any other state puts it out.
    if (state == kMatchWithInvitation) {
        if (isOutside()) {
            dispatcher.dispatchEvent(EventName::SHOW_ENTERGLOW_SERGYMKSINGLE);
        }
    } else {
        dispatcher.dispatchEvent(EventName::HIDE_ENTERGLOW_SERGYMKSINGLE);
    }
}

std::string SerGymkSingleController::entranceCaption() const {
    // Gives an empty text as long as init() has not made the icon.
    return entranceText_ ? entranceText_->text() : std::string{};
}

// The icon gets no parent here. It is kept ready and handed over by event whenever a state calls
// for it.
void SerGymkSingleController::makeEntranceIcon() {
    entranceIcon_ = make<Sprite>();
    entranceIcon_->setName("serGymkIcon");
    placeSymbol(*entranceIcon_, "serGymkIcon");
    entranceText_ =
        addLabel(*entranceIcon_, "",
                 {.x = -8, .y = 44, .width = 64, .size = 10, .align = TextAlign::Center, .bold = true});
    // The caption must not catch the mouse, so that a tap on it counts for the icon.
    entranceText_->setMouseEnabled(false);
    entranceIcon_->setButtonMode(true);
    onTap(entranceIcon_, {this, &SerGymkSingleController::openMainView});
    AssetManagement::scaleDisPlay(*entranceIcon_);
}

void SerGymkSingleController::showEntranceIcon(bool shown) {
    // Both events carry the same sprite, so the one that clears names exactly the icon that was
    // put up before.
    dispatcher.dispatchEvent(shown ? EventName::ACTIVITY_DISPLAY_ICON : EventName::ACTIVITY_CLEAR_ICON,
                             entranceIcon_.as<DisplayObject>());
}

void SerGymkSingleController::onHistory(const SCMD45119& reply) {
    dispatcher.dispatchEvent(EventName::BATTLEFIELD_CHANGE_SERGYMKSINGLE, reply);
}

void SerGymkSingleController::onWatch(const SCMD45120& reply) {
    toastResult(kWatchTexts, reply.a_result);
    // Only a successful choice closes the windows; after a refusal the player can pick another
    // bout. The main view is closed through its event, which this class listens to itself, so that
    // other listeners hear of it as well.
    if (reply.a_result == kWatchChosen) {
        if (watchView_) {
            watchView_->setIsPop(false);
        }
        dispatcher.dispatchEvent(EventName::CLOSE_VIEW_SERGYMKSINGLE);
    }
}

} // namespace korivan
