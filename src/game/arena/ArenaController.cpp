/*
 * Runs the arena from the entrance icon through the lobby, challenges, purchases and the ranking
 * gift to the duel itself. init() ties server replies, arena events and scene changes to handlers.
 * A request mostly just goes out; its reply later fills ArenaManager and opens or refreshes a
 * view. The model's state tells lobby, duel and exit apart, and resId_ remembers the last scene,
 * so that entering and leaving the arena can be recognised. Several views are made on first use,
 * so handlers that should not create one test the pointer instead.
 */
#include "game/arena/ArenaController.hpp"

#include "base/SingleGuard.hpp"
#include "core/CodeText.hpp"
#include "core/KeyController.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "display/MovieClip.hpp"
#include "display/events.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/arena/BattleCommonValueBar.hpp"
#include "game/arena/BattleValueBarInitDataVO.hpp"
#include "game/arena/events.hpp"
#include "game/arena/records.hpp"
#include "game/arena/view/ArenaBattleResultView.hpp"
#include "game/arena/view/ArenaRankingView.hpp"
#include "game/arena/view/ArenaReceiveChallengeView.hpp"
#include "game/arena/view/ArenaRuleInfoView.hpp"
#include "game/arena/view/ArenaXMB.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/ShortCutController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/GameViewManager.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "game/sync/fightRecords.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Loop.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace korivan {
namespace {

// The frame of the entrance icon also serves as state: onIconTap() opens the lobby on this one and
// offers the gift on another.
constexpr int kNormalFrame = 1;
constexpr int kGiftFrame = 2;
constexpr int kExitOverFrame = 2;
constexpr int kChallengeSent = 1;
constexpr int kTooFewIngots = 2;
// This and kBuyChallenge name the purchase both in the 49004 request and in its reply.
constexpr int kClearCoolDown = 1;
constexpr int kBuyChallenge = 2;
constexpr int kClaimed = 1;
constexpr int kNotYet = 2;
constexpr int kBackToLobbyDelay = 1500;
constexpr int kSecondsAMinute = 60;

// The table also steers onChallenge(): a code with a text here ends the matter there, while a code
// without one, such as 1, goes on to the challenge view. Adding a row therefore changes the flow
// as well as the message.
constexpr std::array<CodeText, 13> kChallengeRefusals{{{2, "挑战次数不足"},
                                                       {3, "还在冷却时间，不能挑战"},
                                                       {4, "副本内不能进入竞技场"},
                                                       {5, "运镖/跑商状态不能进入竞技场"},
                                                       {7, "凝神状态不能进入竞技场"},
                                                       {8, "温泉里不能进入竞技场"},
                                                       {9, "战场状态不能进入竞技场"},
                                                       {10, "战斗状态不能进入竞技场"},
                                                       {11, "不能自己挑战自己"},
                                                       {12, "死亡状态不能进入竞技场"},
                                                       {13, "灰名不能参加竞技场"},
                                                       {14, "双修不能进入竞技场"},
                                                       {15, "打坐不能进入竞技场"}}};
constexpr std::array<CodeText, 2> kAnswerRefusals{{{2, "竞技已经结束"}, {3, "竞技已经开始"}}};
constexpr std::array<CodeText, 3> kClaimRefusals{
    {{2, "还未到领取时间"}, {3, "背包已满"}, {4, "服务器繁忙，请稍后再试"}}};

ArenaManager& model() {
    return ArenaManager::getInstance();
}

bool isArena(int resId) {
    return resId == ArenaController::kArenaScene;
}

/// The cool-down in started minutes.
int coolDownPrice(int seconds) {
    // 120 seconds cost 2, 121 seconds cost 3, and 0 seconds cost nothing.
    return seconds % kSecondsAMinute == 0 ? seconds / kSecondsAMinute : seconds / kSecondsAMinute + 1;
}

// The price rises by 2 with each challenge already bought: the first costs 2, and after 3 bought
// the next costs 8. The sum is done in 64 bits, so a huge count ends at the largest int and does
// not overflow.
int challengePrice(int bought) {
    return static_cast<int>(
        std::min<std::int64_t>((static_cast<std::int64_t>(bought) + 1) * 2, std::numeric_limits<int>::max()));
}

// Adds in 64 bits and then clamps: 2147483600 + 100 gives 2147483647, where a plain int sum would
// overflow.
int sumClamped(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

ArenaController::ArenaController() {
    guardSingle(typeid(ArenaController), "非法创建实例");
}

ArenaController::~ArenaController() = default;

// Has to run before a reply or event can be handled. It also makes entranceIcon_, which the gift
// handlers use without a check.
void ArenaController::init() {
    ArenaManager::getInstance();
    entranceIcon_ =
        ActivityController::makeActivityIcon(ActivityIconType::ICON_entrance, "ArenaEntranceIcon");
    entranceIcon_->setName("ArenaEntranceIcon");
    entranceIcon_->stopMC();
    entranceIcon_->setCallback({this, &ArenaController::onIconTap});

    // Each handler takes the message type with the same number as its command. 20001 reports
    // attacks in general, so onAttack() filters it down to the duel.
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(49001, this, &ArenaController::onGameInfo);
    socket.addCmdListener(49003, this, &ArenaController::onRanking);
    socket.addCmdListener(49004, this, &ArenaController::onBought);
    socket.addCmdListener(49005, this, &ArenaController::onReports);
    socket.addCmdListener(49007, this, &ArenaController::onChallenge);
    socket.addCmdListener(49008, this, &ArenaController::onAnswer);
    socket.addCmdListener(49009, this, &ArenaController::onOpponent);
    socket.addCmdListener(49010, this, &ArenaController::onCountdown);
    socket.addCmdListener(49011, this, &ArenaController::onResult);
    socket.addCmdListener(49013, this, &ArenaController::onGiftReady);
    socket.addCmdListener(49014, this, &ArenaController::onGiftClaimed);
    socket.addCmdListener(20001, this, &ArenaController::onAttack);

    // Some of these events are also raised in this class: onBought() sends CHOSED_CHALLENGER and
    // askToLeaveFight() sends EXIT_ARENA, so they take the same way as a choice made in a view.
    dispatcher.addEventListener(ArenaEvent::SHOW_UI_ARENA_VIEW, this, &ArenaController::openLobby);
    dispatcher.addEventListener(ArenaEvent::EXIT_ARENA, this, &ArenaController::exitArena);
    dispatcher.addEventListener(ArenaEvent::EXIT_FIGHTING_FROM_ARENA, this, &ArenaController::backToLobby);
    dispatcher.addEventListener(ArenaEvent::CHOSED_AUTOFIGHTING, this, &ArenaController::chooseAutoFight);
    dispatcher.addEventListener(ArenaEvent::CHOSED_CHALLENGER, this, &ArenaController::challenge);
    dispatcher.addEventListener(ArenaEvent::SHOW_UI_ARENARULEVIEW, this, &ArenaController::toggleRules);
    dispatcher.addEventListener(ArenaEvent::SHOW_UI_ARENA_RANKING, this, &ArenaController::askForRanking);
    dispatcher.addEventListener(ArenaEvent::CHOSED_BATTLE_WAY, this, &ArenaController::answerChallenge);
    dispatcher.addEventListener(ArenaEvent::GET_ARENA_GIFT, this, &ArenaController::offerGift);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &ArenaController::onIntoScene);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &ArenaController::onScreenSize);
    dispatcher.addEventListener(ArenaEvent::CHANGE_CDTIME, this, &ArenaController::askToClearCoolDown);
    dispatcher.addEventListener(ArenaEvent::CHANGE_REMAINDER_NUM, this, &ArenaController::askToBuyChallenge);

    ownRole().addEventListener(LiveThingVo::CHANGEHP, this, &ArenaController::onOwnHpOrMp);
    ownRole().addEventListener(LiveThingVo::CHANGEMP, this, &ArenaController::onOwnHpOrMp);
    SceneManager::getInstance().addEventListener(SceneManager::ADDPLAYER, this,
                                                 &ArenaController::onPlayerAdded);

    // May come back null, so it is tested here and again in playReady(); the duel then runs
    // without the animation.
    ready_ = Reflection::createInstance<MovieClip>("readyToFighting");
    if (ready_) {
        ready_->setName("readyToFighting");
        ready_->gotoAndStop(1);
        // The script sits on the last frame, so the clip takes itself off after one run and does
        // not loop.
        ready_->setFrameScript(ready_->totalFrames(), {this, &ArenaController::onReadyFrame});
    }
}

// Makes the lobby on first use. Code that must not bring it into being reads view_ and tests it.
ArenaXMB& ArenaController::view() {
    if (!view_) {
        view_ = make<ArenaXMB>();
    }
    return *view_;
}

ArenaRuleInfoView& ArenaController::ruleInfoView() {
    return *madeOnce(ruleInfoView_);
}

ArenaRankingView& ArenaController::rankingView() {
    return *madeOnce(rankingView_);
}

ArenaReceiveChallengeView& ArenaController::receiveChallengeView() {
    if (!receiveChallengeView_) {
        receiveChallengeView_ = make<ArenaReceiveChallengeView>();
    }
    return *receiveChallengeView_;
}

// Creates the bar if need be, so onOpponent() can fill it before enterArenaScene() opens it. The
// handlers that only update a running duel go through fightingView_.
BattleCommonValueBar& ArenaController::fightingView() {
    if (!fightingView_) {
        fightingView_ = make<BattleCommonValueBar>();
    }
    return *fightingView_;
}

// Made once, so its listeners are added once. Between duels the clip only leaves its layer and is
// kept for the next.
const Ref<MovieClip>& ArenaController::exitIcon() {
    if (!exitIcon_) {
        exitIcon_ = AssetManagement::scaleDisPlay(Reflection::createInstance<MovieClip>("battle_ExitIcon"));
        exitIcon_->setName("battle_ExitIcon");
        exitIcon_->gotoAndStop(kNormalFrame);
        exitIcon_->setButtonMode(true);
        exitIcon_->addEventListener(MouseEvent::ROLL_OVER, this,
                                    [this] { exitIcon_->gotoAndStop(kExitOverFrame); });
        exitIcon_->addEventListener(MouseEvent::ROLL_OUT, this,
                                    [this] { exitIcon_->gotoAndStop(kNormalFrame); });
        exitIcon_->addEventListener(MouseEvent::CLICK, this, &ArenaController::askToLeaveFight);
    }
    return exitIcon_;
}

ArenaBattleResultView& ArenaController::resultView() {
    return *madeOnce(resultView_);
}

// The entrance and the lobby.

void ArenaController::onIconTap(const MouseEvent& /*event*/) {
    // While shielded, the tap ends with the message and the arrow by the icon is left in place.
    if (const ServerGymkManager* const shield = ServerGymkManager::existing(); shield && shield->shielded()) {
        toast(shield->message);
        return;
    }
    if (entranceIcon_->currentFrame() == kNormalFrame) {
        openLobby();
    } else {
        offerGift();
    }
    ButtomController::removeArenarrow();
}

// Only asks; the lobby opens in onGameInfo() when the reply comes. The state is set now because
// enterArenaScene() reads it to learn whether a lobby has to be cleared away.
void ArenaController::openLobby() {
    model().state = ArenaGameState::ENTRANCE_ARENA_XMB;
    send(49001);
}

void ArenaController::onGameInfo(const SCMD49001& reply) {
    model().setGameInfo(reply);
    // The data is stored in either case, but an open lobby must not hide the layers a second time.
    // backToLobby() sends the same request, so its reply passes through here too and opens the
    // lobby again.
    if (view().isPop()) {
        return;
    }
    view().setIsPop(true);
    ButtomController::setBuffBarVisible(false);
    ButtomController::recoverSomeComponent();
    GameViewManager::getInstance().hideSomeLayers({LayerManager::uiLayer(), LayerManager::guideLayer(),
                                                   LayerManager::noticeLayer(), LayerManager::blackLayer(),
                                                   LayerManager::storyLayer()});
}

void ArenaController::onReports(const SCMD49005& reply) {
    model().setBattleFieldReport(reply);
    if (view().isPop()) {
        view().updataBattleFieldReport();
    }
}

// Serves both the way out of the lobby and giving up a duel. It undoes what onGameInfo() did to
// the layers and the buff bar; the duel's own bar, mask and keys are restored by leaveArenaScene()
// when the scene changes.
void ArenaController::exitArena() {
    send(49012);
    model().state = ArenaGameState::EXIT_ARENA;
    GameViewManager::getInstance().recoverLayers();
    ButtomController::recoverSomeComponent();
    if (view_ && view_->isPop()) {
        view_->setIsPop(false);
    }
    ButtomController::setBuffBarVisible(true);
}

// Challenges.

void ArenaController::challenge(const ChallengerIArenaInfoVO& challenger) {
    // The outcome comes back as 49007 in onChallenge().
    send(49007, CCMD49007{.a_challengerId = challenger.id});
}

void ArenaController::onChallenge(const SCMD49007& reply) {
    toastResult(kChallengeRefusals, reply.a_result);
    // A challenge that was not sent leads to no duel, so a bar that is still open is closed before
    // the codes are told apart.
    if (reply.a_result != kChallengeSent && fightingView_ && fightingView_->isPop()) {
        fightingView_->setIsPop(false);
    }
    // Code 3, for example, has a text and stops here. Code 1 passes, and so does a code that the
    // table does not know.
    if (reply.a_result != kChallengeSent && !textOfCode(kChallengeRefusals, reply.a_result).empty()) {
        return;
    }
    // Kept because answerChallenge() sends this id back; it has to be set before the view can
    // offer an answer.
    model().currChallenger = {.id = reply.b_challengerId, .name = reply.c_challengerName};
    receiveChallengeView().show();
}

void ArenaController::answerChallenge(int way) {
    send(49008, CCMD49008{.a_type = way, .b_challengerId = model().currChallenger.id});
}

void ArenaController::onAnswer(const SCMD49008& reply) {
    toastResult(kAnswerRefusals, reply.a_result);
}

void ArenaController::chooseAutoFight(bool on) {
    send(49002, CCMD49002{.a_isAutoFight = on ? 1 : 0});
}

// Purchases.

void ArenaController::askToClearCoolDown() {
    // The price is worked out here for the question alone, and the request carries only the type.
    // With 90 seconds left the question names 2 ingots.
    Alert::show(
        StringTool::changeTxt("您确定花{0}元宝清零冷却时间吗？", coolDownPrice(model().myGameInfo.CDTime)),
        "", Alert::kYesNo, {this, [] { send(49004, CCMD49004{.a_type = kClearCoolDown}); }});
}

void ArenaController::askToBuyChallenge() {
    // With 2 challenges already bought the question names 6 ingots.
    Alert::show(StringTool::changeTxt("您确定花{0}元宝增加一次挑战机会吗？",
                                      challengePrice(model().myGameInfo.hasClickNum)),
                "", Alert::kYesNo, {this, [] { send(49004, CCMD49004{.a_type = kBuyChallenge}); }});
}

// Books the purchase and takes up the challenge that was waiting for it. With a cool-down and no
// challenges left, two purchases are needed: the first reply moves the waiting challenge to the
// next stage and asks for the second, whose reply then sends the challenge. Too few ingots change
// nothing, so the waiting challenge stays as it was.
void ArenaController::onBought(const SCMD49004& reply) {
    if (reply.b_result == kTooFewIngots) {
        return;
    }
    ArenaManager& arena = model();
    std::optional<WaitingChallenge>& waiting = arena.choseChallenger;
    if (reply.a_type == kClearCoolDown) {
        if (waiting && waiting->stage == WaitingChallenge::kCoolDown) {
            if (arena.myGameInfo.remainderTime <= 0) {
                // Moved on before the question, since the reply to the second purchase looks for
                // this stage.
                waiting->stage = WaitingChallenge::kChallenge;
                askToBuyChallenge();
            } else {
                dispatcher.dispatchEvent(ArenaEvent::CHOSED_CHALLENGER, waiting->challengerData);
            }
        }
        // c_time depends on the type: the cool-down here, the number of challenges left in the
        // branch below.
        arena.myGameInfo.CDTime = reply.c_time;
    } else if (reply.a_type == kBuyChallenge) {
        if (waiting && waiting->stage == WaitingChallenge::kChallenge) {
            dispatcher.dispatchEvent(ArenaEvent::CHOSED_CHALLENGER, waiting->challengerData);
        }
        arena.myGameInfo.remainderTime = reply.c_time;
        arena.myGameInfo.hasClickNum = reply.d_hasClickNum;
        if (view_ && view_->isPop()) {
            view_->onChangeRemianderNumHandler();
        }
    }
}

// Rules and ranking.

void ArenaController::toggleRules() {
    // One event both opens and closes the rules, depending on whether they are showing.
    ruleInfoView().setIsPop(!ruleInfoView().isPop());
}

void ArenaController::askForRanking() {
    send(49003);
}

void ArenaController::onRanking(const SCMD49003& reply) {
    // Stored before the view pops up, so that it can open on the new ranking.
    model().setRankingData(reply);
    rankingView().setIsPop(true);
}

// The ranking gift.

void ArenaController::onGiftReady(const SCMD49013& reply) {
    // A rank of 0 or less brings no gift, and the icon keeps its frame.
    if (reply.a_ranking <= 0) {
        return;
    }
    entranceIcon_->gotoAndStop(kGiftFrame);
    model().isGetGiftTime = true;
    model().rankingOfGetGift = reply.a_ranking;
    // The notice may come more than once; the flag keeps a second glow from being started over the
    // first. onGiftClaimed() clears it.
    if (!glowing_) {
        glowing_ = true;
        glow_.beginGlow(entranceIcon_);
    }
    if (view_) {
        view_->setGiftInfoByRanking();
    }
}

void ArenaController::offerGift() {
    const int rank = model().rankingOfGetGift;
    const ArenaGiftVO gift = ArenaRankingGiftRule::getArenaRankingGift(rank);
    std::string bag = ArenaManager::getArenaGiftBagInfoWithColor(rank);
    // The bag stands directly before the closing question in the text, so it brings its own comma,
    // and an empty bag leaves no stray one.
    if (!bag.empty()) {
        bag += "，";
    }
    // Nothing changes until the claim is answered: the icon keeps its gift frame if the player
    // says no.
    Alert::show(StringTool::changeTxt(
                    "您在竞技场中排第{0}名，得到{1}修为，{2}绑定铜，{3}灵力，{4}您要现在获取奖励吗?", rank,
                    gift.culture, gift.bindingCopper, gift.lingli, bag),
                "", Alert::kYesNo, {this, [] { send(49014); }});
}

void ArenaController::onGiftClaimed(const SCMD49014& reply) {
    if (reply.a_result == kClaimed) {
        // From now on a tap opens the lobby again.
        entranceIcon_->gotoAndStop(kNormalFrame);
        model().isGetGiftTime = false;
        if (view_ && view_->isPop()) {
            view_->resetGiftBoxGetTime(reply.e_nextGetGiftTime);
        }
        PlayerInfoVo& own = *RoleManager::getInstance().roleInfo;
        // Of the rewards, only the bound copper is added to the own record here; the other amounts
        // just appear in the message.
        own.setLockCopper(sumClamped(own.lockCopper(), reply.c_copper));
        toast(StringTool::changeTxt("成功领取{0}修为，{1}绑定铜，{2}灵力", reply.b_culture, reply.c_copper,
                                    reply.d_lingli) +
              ArenaManager::getArenaGiftBagInfoWithColorByGoodID(reply.f_giftId));
    } else {
        // On this code the gift time is taken back. With a full bag, code 3, it stays, and the
        // icon keeps its gift frame, so a tap can offer the gift again.
        if (reply.a_result == kNotYet) {
            model().isGetGiftTime = false;
        }
        toastResult(kClaimRefusals, reply.a_result);
    }
    // Runs after success and refusal alike. Clearing the flag lets the next notice start the glow
    // anew.
    glowing_ = false;
    glow_.endGlow();
    if (view_) {
        view_->setGiftInfoByRanking();
    }
}

// The duel.

void ArenaController::onIntoScene(const IntoScene& scene) {
    if (!isArena(scene.resId) && !isArena(resId_)) {
        resId_ = scene.resId;
        return;
    }
    ButtomController::removeArenarrow();
    if (!isArena(scene.resId)) {
        leaveArenaScene();
        resId_ = scene.resId;
        return;
    }
    enterArenaScene();
    resId_ = scene.resId;
}

// Takes back what enterArenaScene() set up. Mask and keys are handled again although onCountdown()
// may have released them, because a duel can end before its fight countdown, and the player would
// stay locked out of the keyboard.
void ArenaController::leaveArenaScene() {
    if (fightingView_ && fightingView_->isPop()) {
        fightingView_->setIsPop(false);
    }
    if (exitIcon_) {
        exitIcon_->removeFromParent();
    }
    dropMask();
    setKeysEnabled(true);
    ButtomController::recoverSomeComponent();
    TaskFollowController::getInstance().showViews();
}

void ArenaController::enterArenaScene() {
    ArenaManager& arena = model();
    // A defender who fights in person comes from outside the lobby: the duel is theirs as well.
    const int before = arena.state;
    // The former state has to be read before this line overwrites it.
    arena.state = ArenaGameState::ENTRANCE_FIGHTING;
    // In these two states a lobby may be open with the layers hidden by onGameInfo(). They are
    // brought back first, since the duel puts its exit icon on one of them.
    if (before == ArenaGameState::ENTRANCE_ARENA_XMB || before == ArenaGameState::EXIT_FROM_BATTLE) {
        GameViewManager::getInstance().recoverLayers();
        if (view_ && view_->isPop()) {
            view_->setIsPop(false);
        }
    }
    if (!mask_) {
        mask_ = make<Sprite>();
        mask_->setName("arenaInputMask");
        // The fill has alpha 0, so the mask covers the whole stage without being seen.
        mask_->graphics().beginFill(0x000000, 0);
        mask_->graphics().drawRect(0, 0, StageProxy::width(), StageProxy::height());
        mask_->graphics().endFill();
    }
    // Keys and mask block input together until the fight countdown in onCountdown().
    setKeysEnabled(false);
    ownRole().setIsSit(false);
    // The duel has come about, so nothing is waiting any more; if this were kept, a later purchase
    // would send the old challenge again.
    arena.choseChallenger.reset();
    LayerManager::ensureTopLayer()->addChild(mask_);
    // Must come before placeExitIcon(), which gives up without a bar and takes its position from
    // it.
    fightingView().setIsPop(true);
    placeExitIcon();
    ButtomController::hideSomeComponent();
    TaskFollowController::getInstance().hideViews();
}

// Three places listen to the keyboard and have to be switched together. The scene may not exist
// yet, so it is asked for first.
void ArenaController::setKeysEnabled(bool enabled) {
    KeyController::getInstance().enabled = enabled;
    if (Scene* const scene = Scene::existing()) {
        scene->setKeyBoardEnable(enabled);
    }
    ShortCutController::setKeyBoardEnable(enabled);
}

void ArenaController::placeExitIcon() {
    if (!fightingView_) {
        return;
    }
    const Ref<MovieClip>& icon = exitIcon();
    if (const Ref<Sprite> layer = LayerManager::uiLayer(); layer && !layer->contains(icon)) {
        layer->addChild(icon);
    }
    // Directly under the bar: with the bar at y 10 and a height of 90, the icon goes to 100.
    icon->move(0, fightingView_->y() + fightingView_->height());
}

void ArenaController::onScreenSize() {
    // placeExitIcon() would add a missing icon to its layer, so a resize outside the duel must not
    // reach it.
    if (model().state == ArenaGameState::ENTRANCE_FIGHTING && exitIcon_ && exitIcon_->parent()) {
        placeExitIcon();
    }
}

void ArenaController::askToLeaveFight() {
    // Sent as an event, so that other listeners hear of the exit too; exitArena() is among them.
    Alert::show("现在离开会输掉本场比赛，确定要离开吗？", "", Alert::kYesNo,
                {this, [this] { dispatcher.dispatchEvent(ArenaEvent::EXIT_ARENA); }});
}

// Does nothing without a mask, so both the countdown and the leaving of the scene may call it.
// Forgetting the sprite makes the next duel draw one in the stage size of that time.
void ArenaController::dropMask() {
    if (mask_) {
        mask_->removeFromParent();
        mask_ = nullptr;
    }
}

// Both conditions are needed: the record events also arrive outside the arena, and in the duel the
// bar may not be open.
bool ArenaController::barFollowsFight() const {
    return ArenaManager::getInstance().state == ArenaGameState::ENTRANCE_FIGHTING && fightingView_ &&
           fightingView_->isPop();
}

void ArenaController::onOwnHpOrMp() {
    if (!barFollowsFight()) {
        return;
    }
    const PlayerBaseVo& own = ownRole();
    fightingView_->setMyPlayerHPState(own.maxHp(), own.hp());
    fightingView_->setMyPlayerMPState(own.maxMp(), own.mp());
}

void ArenaController::onPlayerAdded(const Ref<PlayerBaseVo>& player) {
    // currentId is reduced to its base scene before the comparison. The own role is added to the
    // scene like others and must not become its own opponent.
    if (!player || baseSceneId(SceneManager::getInstance().currentId) != kArenaScene ||
        player->id == ownRole().id) {
        return;
    }
    if (opponent_) {
        // Without this, a player who was replaced as opponent would go on moving the bar.
        opponent_->removeEventListener(LiveThingVo::CHANGEHP, this, &ArenaController::onOpponentHp);
    }
    opponent_ = player;
    opponent_->addEventListener(LiveThingVo::CHANGEHP, this, &ArenaController::onOpponentHp);
}

void ArenaController::onOpponentHp() {
    if (barFollowsFight() && opponent_) {
        fightingView_->setOtherPlayerHPState(opponent_->maxHp(), opponent_->hp());
    }
}

void ArenaController::onAttack(const SCMD20001& broadcast) {
    // The opponent's mp is taken from their attacks, so the bar follows it only when they strike.
    // An attacker other than the own role counts as the opponent.
    if (broadcast.a_attackId != ownRole().id && barFollowsFight()) {
        fightingView_->setOtherPlayerMPState(model().currChallengerMPMax, broadcast.c_mp);
    }
}

void ArenaController::onOpponent(const SCMD49009& reply) {
    const PlayerBaseVo& own = ownRole();
    // The own side on the left comes from the live record, the right side from the reply.
    fightingView().initInfo({.leftPlayerName = own.name(),
                             .leftPlayerLevel = own.lev(),
                             .leftPlayerCareer = own.career,
                             .leftPlayerSex = own.sex(),
                             .leftPlayerHPMax = own.maxHp(),
                             .leftPlayerMPMax = own.maxMp(),
                             .rightPlayerName = reply.b_challengerName,
                             .rightPlayerLevel = reply.c_challengerLevel,
                             .rightPlayerCareer = reply.e_challengerCareer,
                             .rightPlayerSex = reply.d_challengerSex,
                             .rightPlayerHPMax = reply.f_challengerHPMax,
                             .rightPlayerMPMax = reply.g_challengerMPMax});
    // Kept for onAttack(), whose message brings the present mp without the maximum.
    model().currChallengerMPMax = reply.g_challengerMPMax;
}

void ArenaController::onCountdown(const SCMD49010& reply) {
    if (!fightingView_ || !fightingView_->isPop()) {
        return;
    }
    fightingView_->setCountDownTimeByType(reply.a_type, reply.b_time);
    // The fight begins, so the mask goes and the keys work again. The freeze countdown only plays
    // the animation and leaves the input blocked.
    if (reply.a_type == BattleCommonValueBar::kFightCountdown) {
        dropMask();
        setKeysEnabled(true);
    } else if (reply.a_type == BattleCommonValueBar::kFreezeCountdown) {
        playReady();
    }
}

void ArenaController::playReady() {
    if (!ready_) {
        return;
    }
    // Centred on the logical screen, which a large device stretches.
    ready_->move(StageProxy::width() / 2 - ready_->width() / 2,
                 StageProxy::height() / 2 - ready_->height() / 2);
    // A second countdown may arrive while the clip is still showing. It is then not added again,
    // only restarted from frame 1.
    const Ref<Sprite> top = LayerManager::ensureTopLayer();
    if (!top->contains(Ref<DisplayObject>(ready_))) {
        top->addChild(ready_);
    }
    ready_->gotoAndPlay(1);
}

void ArenaController::onReadyFrame() {
    // Stopped and rewound before it leaves the layer, ready for the next playReady().
    ready_->gotoAndStop(1);
    ready_->removeFromParent();
}

void ArenaController::onResult(const SCMD49011& reply) {
    // The bar's countdown must not run on behind the result.
    if (fightingView_ && fightingView_->isPop()) {
        fightingView_->stopTimer();
    }
    resultView().show(reply);
}

void ArenaController::backToLobby() {
    // Tells enterArenaScene() that the lobby may be open again when the next duel starts, so that
    // it closes the lobby and restores the layers.
    model().state = ArenaGameState::EXIT_FROM_BATTLE;
    send(49001);
    // The lobby data is asked for at once, and the exit message, the same one exitArena() sends,
    // follows after the delay.
    Loop::getInstance().delay(kBackToLobbyDelay, {this, [] { send(49012); }});
}

} // namespace korivan
