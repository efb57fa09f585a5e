/*
 * Turns the siege's server messages into windows, icons and HUD pieces, and the interface's siege
 * events into requests to the server. init() wires up both sides; the answer to a request sent
 * there comes back later to the socket handler of the same number. Scene changes drive the HUD:
 * the siege scene puts up the skill bar, the records and the pillar's icon, and another scene
 * takes them down. The bar and the records are made on first use and kept for the next siege,
 * while the pillar's icon is disposed of on leaving. SiegeBattleManager holds the shared state:
 * the phase, the statue and whether the player is in the siege.
 */
#include "game/wars/SiegeBattleController.hpp"

#include "base/SingleGuard.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/daily/events.hpp"
#include "game/hud/events.hpp"
#include "game/hud/panelRoom.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/role/RoleController.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/wars/SiegeBattleManager.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "game/wars/view/SiegeBattleRecordView.hpp"
#include "game/wars/view/SiegeDeadView.hpp"
#include "game/wars/view/SiegeDescView.hpp"
#include "game/wars/view/SiegeDragonTowerIcon.hpp"
#include "game/wars/view/SiegeEncourageSkillBar.hpp"
#include "game/wars/view/SiegeIconView.hpp"
#include "game/wars/view/SiegeIntroView.hpp"
#include "game/wars/view/SiegeRankView.hpp"
#include "game/wars/view/SiegeReviewListView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopUpManager.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <array>
#include <tuple>

namespace korivan {
namespace {

constexpr int kEncourageKey = 65;
constexpr int kHostBuff = 20;
// In tiles, not pixels; onLord() converts it before it moves the statue.
constexpr TilePoint kStatueTile{33, 71};
// Where the bar's origin lies, measured left from the column of skill buttons and up from the foot
// of the screen, in design units that placeSkillBar() enlarges.
constexpr double kSkillBarRight = 350;
constexpr double kSkillBarBottom = 120;
constexpr double kAboveTheBar = 2;
/// Right of the quest tracker's title, which the pillar's icon at (25, 110) covered, and below the buffs.
constexpr Point kDragonTowerAt{180, 110};

/// A length of the 800 x 480 design, enlarged as the HUD is, so that the pieces keep their places beside it.
double onHud(double length) {
    return AssetManagement::getWidth(length, 1, false, AssetManagement::SHOW_ALL);
}

/// How far the chat, and the skill buttons and the potions with it, stand raised by the bottom bar.
double barRise() {
    // Without a tray there is nothing to raise the chat, so the rise counts as 0.
    const NotificationsManager* tray = NotificationsManager::existing();
    return tray != nullptr ? tray->chatRise() : 0;
}

// The records and the skill bar stand left of the column of skill buttons down the right edge, which both
// covered, the records below the gift icons and the mentoring hint at the top right, and the bar clear of
// the potion slots under it, 120 above the foot of the screen rather than 115; it rises with them when the
// bottom bar unfolds.
void placeSkillBar(DisplayObject& bar) {
    // The rise is subtracted because y grows downwards. On a stage 480 high with the HUD at its
    // design size, the bar lies at 480 - 120 = 360, and a rise of 50 lifts it to 310.
    bar.move(StageProxy::width() - panelRoom::rightColumnWidth() - onHud(kSkillBarRight),
             StageProxy::height() - onHud(kSkillBarBottom) - barRise());
}

/// The records end just above the rage bar, which their foot covered.
void placeRecords(SiegeBattleRecordView& records, const DisplayObject& bar) {
    // Subtracting the records' own width puts their right edge against the column of buttons,
    // whatever that width is.
    records.move(StageProxy::width() - panelRoom::rightColumnWidth() - records.width(),
                 panelRoom::belowTopRightIcons());
    // Read from the bar's present place, so the bar has to be placed before the records; otherwise
    // they end above the spot it has just left.
    records.endAbove(bar.y() - onHud(kAboveTheBar));
}
constexpr int kNotSignedUp = 11;
constexpr int kTaxClaimed = 1;

// Here 1 is the success and 0 a refusal, so a result must not be tested as if zero meant that all
// went well.
constexpr std::array<CodeText, 9> kSignUpTexts{{{0, "您没有帮派不能报名攻城战"},
                                                {1, "报名成功"},
                                                {2, "已经报名了"},
                                                {3, "开天城战期间不能报名"},
                                                {4, "本场攻城战报名已截止"},
                                                {5, "帮派等级不足"},
                                                {6, "帮派资金不足"},
                                                {7, "红名不能报名"},
                                                {8, "必须是帮派内的帮主或者长老才可以进行报名操作"}}};
constexpr int kSignedUp = 1;
constexpr int kAlreadySignedUp = 2;

// Code 11 has no text because onEnter() answers it with a question instead of a toast.
constexpr std::array<CodeText, 12> kEnterTexts{{{0, "进入攻城战不成功"},
                                                {1, "攻城战还没正式开始"},
                                                {2, "醍醐灌顶时无法进入攻城战"},
                                                {3, "运镖状态不能进入攻城战"},
                                                {4, "跑商状态不能进入攻城战"},
                                                {5, "温泉里不能直接进入攻城战"},
                                                {6, "双修状态不能进入攻城战"},
                                                {7, "红名不能参加攻城战"},
                                                {8, "组队不能进入攻城战"},
                                                {9, "死亡状态不能进入攻城战"},
                                                {10, "没帮派不能进入攻城战"},
                                                {12, "35级以上才能进入攻城战"}}};
// Code 1 is left out: onTax() reports the success itself, with the sum.
constexpr std::array<CodeText, 3> kTaxTexts{{{0, "领取失败"}, {2, "今天已经领取过"}, {3, "无权领取"}}};
constexpr std::array<CodeText, 2> kEncourageTexts{{{1, "怒气不足"}, {2, "只有帮主或者长老才能使用"}}};

// The lowest level at which onPhase() opens the intro. The text for enter code 12 spells out the
// same number, so the two have to change together.
constexpr int kIntroLevel = 35;

// Tells whether a key press belongs to something other than the siege's shortcut. With nothing in
// focus the answer is no.
bool isTyping() {
    const Ref<InteractiveObject> focus = Stage::getInstance().focus();
    if (!focus) {
        return false;
    }
    if (focus.as<TextField>() || focus.as<CustomTextInput>()) {
        return true;
    }
    // Focus on an object inside an open window counts as well, even if it is no text field, so the
    // shortcut stays quiet while the player works there.
    const Ref<Sprite> popUps = PopUpManager::layer();
    return popUps && popUps->contains(focus);
}

} // namespace

SiegeBattleController::SiegeBattleController() {
    guardSingle(typeid(SiegeBattleController), "非法创建实例");
}

SiegeBattleController::~SiegeBattleController() = default;

// Events that merely ask the server for something are sent straight from a lambda and change
// nothing here; what the player sees changes once the reply arrives.
void SiegeBattleController::init() {
    dispatcher.addEventListener(EventName::SIEGEBATTLE_SIGNUP, this, [] { send(47002); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_INTO_SCENE, this, [] { send(47004); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_SHOW_ENTRANCE, this,
                                [this] { introView().togglePop(); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_DESC, this, [this] { descView().setIsPop(true); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_RANK_VIEW, this,
                                [this] { rankView().setIsPop(true); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_RANK_BANG, this, [] { send(47005); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_RANK_PERSON, this, [] { send(47006); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_REVIEW, this, [] { send(47003); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_COLLECT_TAX, this, [] { send(47009); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_GUWU_SKILL, this, [] { send(47012); });
    // The tab travels as a signed byte, so its number must not go above 127.
    dispatcher.addEventListener(EventName::SIEGEBATTLE_ASK_RECORD, this,
                                [](int tab) { send(47007, CCMD47007{static_cast<Int8>(tab)}); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_DEAD, this, &SiegeBattleController::onDead);
    dispatcher.addEventListener(EventName::SIEGEBATTLE_EXIT, this, &SiegeBattleController::onExit);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &SiegeBattleController::onIntoScene);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &SiegeBattleController::onScreenSize);
    // The bar rises with the skill buttons as the bottom bar unfolds, where the records stand: they stand
    // aside meanwhile.
    dispatcher.addEventListener(EventName::CHAT_RISE_CHANGE, this, &SiegeBattleController::onScreenSize);
    // The flag is the visibility wanted: going to the farm hides the siege's pieces, coming back
    // shows them.
    dispatcher.addEventListener(EventName::GOTO_FARM, this, [this] { onFarm(false); });
    dispatcher.addEventListener(EventName::EXIT_FROM_FRAM, this, [this] { onFarm(true); });

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(47001, this, &SiegeBattleController::onPhase);
    socket.addCmdListener(47002, this, &SiegeBattleController::onSignUp);
    socket.addCmdListener(47003, this, &SiegeBattleController::onSignUpList);
    socket.addCmdListener(47004, this, &SiegeBattleController::onEnter);
    socket.addCmdListener(47005, this, &SiegeBattleController::onBangRank);
    socket.addCmdListener(47006, this, &SiegeBattleController::onPersonRank);
    socket.addCmdListener(47007, this, &SiegeBattleController::onRecords);
    socket.addCmdListener(47008, this, &SiegeBattleController::onHolder);
    socket.addCmdListener(47009, this, &SiegeBattleController::onTax);
    socket.addCmdListener(47011, this, &SiegeBattleController::onRage);
    socket.addCmdListener(47012, this, &SiegeBattleController::onEncourage);
    socket.addCmdListener(47013, this, &SiegeBattleController::onLord);
    socket.addCmdListener(47015, this, &SiegeBattleController::onHostBuff);
}

SiegeIconView& SiegeBattleController::siegeIconView() {
    if (!icon_) {
        icon_ = makeScaled<SiegeIconView>();
    }
    return *icon_;
}

SiegeIntroView& SiegeBattleController::introView() {
    return *madeOnce(intro_);
}

SiegeReviewListView& SiegeBattleController::signUpReview() {
    return *madeOnce(review_);
}

SiegeDescView& SiegeBattleController::descView() {
    return *madeOnce(desc_);
}

SiegeRankView& SiegeBattleController::rankView() {
    return *madeOnce(rank_);
}

// Makes the bar if there is none yet. Code that should leave a missing bar alone tests skillBar_
// first, as leaveSiege() and onFarm() do; the same goes for recordView() and records_.
SiegeEncourageSkillBar& SiegeBattleController::skillBar() {
    if (!skillBar_) {
        skillBar_ = AssetManagement::scaleDisPlay(make<SiegeEncourageSkillBar>());
    }
    return *skillBar_;
}

SiegeBattleRecordView& SiegeBattleController::recordView() {
    if (!records_) {
        records_ = AssetManagement::scaleDisPlay(make<SiegeBattleRecordView>());
    }
    return *records_;
}

void SiegeBattleController::showIcon() {
    // Called for its side effect: it fills icon_, which would otherwise be empty in the event on
    // the first call.
    siegeIconView();
    dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, Ref<DisplayObject>(icon_));
}

// Brings the icon, the intro and the ranking in line with the phase the server reports.
void SiegeBattleController::onPhase(const SCMD47001& reply) {
    SiegeBattleManager& siege = SiegeBattleManager::getInstance();
    // Sign-up and start call the player in, the other phases do not. At level 34 a start still
    // shows the icon but closes the intro; at 35 the intro opens too.
    const bool opensAgain =
        (reply.b_type == SiegeBattleManager::kSignUp || reply.b_type == SiegeBattleManager::kStarted) &&
        ownRole().lev() >= kIntroLevel;
    // The intro is closed and opened again for the new phase; an intro that shows already stays, relabelled.
    if (!opensAgain) {
        introView().setIsPop(false);
    }
    // Stored before the icon and the windows below are touched, so that whatever reads the phase
    // from the manager while they open finds the new one.
    siege.siegeTimeType = reply.b_type;
    switch (reply.b_type) {
    // Both phases hand their time to the icon's timer, which the start of the siege stops again.
    case SiegeBattleManager::kSignUp:
    case SiegeBattleManager::kCountdown:
        showIcon();
        siegeIconView().setLastTime(reply.b_type, reply.a_time);
        break;
    case SiegeBattleManager::kStarted:
        showIcon();
        siegeIconView().stopTimer();
        siegeIconView().showStartTips();
        break;
    case SiegeBattleManager::kOver: rankView().setIsPop(true); break;
    default: break;
    }
    // The key given to the queue carries the phase, so type 2 waits as "siege:2" and is told apart
    // from the call of another phase.
    if (opensAgain) {
        // The call opens with its phase; behind the windows at entry it waits its turn, so that a player who
        // logs in during the sign-up still meets it.
        openInTurn(Ref<SiegeIntroView>(&introView()), "siege:" + std::to_string(reply.b_type));
    }
}

void SiegeBattleController::onSignUp(const SCMD47002& reply) {
    toastResult(kSignUpTexts, reply.a_result);
    // Either code means that the guild is entered and the intro has nothing left to ask. After a
    // refusal it stays open.
    if (reply.a_result == kSignedUp || reply.a_result == kAlreadySignedUp) {
        introView().setIsPop(false);
    }
}

void SiegeBattleController::onSignUpList(const SCMD47003& reply) {
    // The rows are filled in first, so the list does not open with those of an earlier reply.
    signUpReview().update(reply.a_records);
    signUpReview().setIsPop(true);
}

void SiegeBattleController::onEnter(const SCMD47004& reply) {
    // The one refusal the player can act on at once. Yes sends the sign-up request, whose answer
    // arrives in onSignUp(); the callback captures nothing and so does not depend on this object.
    if (reply.a_result == kNotSignedUp) {
        Alert::show("您們帮派还没有报名城战，是否要现在报名进入？", "", Alert::kYesNo,
                    Callback<>::untied([] { send(47002); }));
        return;
    }
    toastResult(kEnterTexts, reply.a_result);
}

void SiegeBattleController::onBangRank(const SCMD47005& reply) {
    std::vector<SiegeRankBangVO> rows;
    rows.reserve(reply.a_datas.size());
    for (const SCMDBangInfoNode& guild : reply.a_datas) {
        rows.push_back({guild});
    }
    // Larger values come first: achievement, then guild level, then members. With (500, 3, 20) and
    // (500, 4, 10) the second guild leads, because 4 beats 3 before the members are compared.
    // Guilds equal in all three keep the server's order.
    std::ranges::stable_sort(rows, [](const SiegeRankBangVO& a, const SiegeRankBangVO& b) {
        return std::tuple(a.d_achieve.value, a.b_bangLevel.value, a.c_member.value) >
               std::tuple(b.d_achieve.value, b.b_bangLevel.value, b.c_member.value);
    });
    // Places are numbered after the sort and start at 1. Guilds that tie completely still get
    // separate numbers, such as 1 and 2.
    unsigned rank = 0;
    for (SiegeRankBangVO& row : rows) {
        row.id = ++rank;
    }
    rankView().setBangRank(rows);
}

void SiegeBattleController::onPersonRank(const SCMD47006& reply) {
    std::vector<SiegeRankPersonVO> rows;
    rows.reserve(reply.a_datas.size());
    for (const SCMDPersonInfoNode& person : reply.a_datas) {
        rows.push_back({person});
    }
    // Compared from left to right, so a field counts only when all those before it are equal:
    // exploit 90 with guild achievement 10 stands above 90 with 8, whatever the personal
    // achievement.
    const auto keys = [](const SiegeRankPersonVO& row) {
        return std::tuple(row.h_exploit.value, row.f_bangAchieve.value, row.g_personAchieve.value,
                          row.d_killNum.value, row.e_deadNum.value, row.c_level.value);
    };
    // The comparison has to stay a strict ">": the sort requires that equal rows compare false
    // both ways, and only then do they keep the order they arrived in.
    std::ranges::stable_sort(
        rows, [&keys](const SiegeRankPersonVO& a, const SiegeRankPersonVO& b) { return keys(a) > keys(b); });
    unsigned rank = 0;
    for (SiegeRankPersonVO& row : rows) {
        row.id = ++rank;
    }
    rankView().setPersonRank(rows);
}

void SiegeBattleController::onRecords(const SCMD47007& reply) {
    // A reply can arrive after the player has left the siege. Testing the member rather than
    // calling recordView() drops it without making a view for nothing.
    if (records_ && LayerManager::uiLayer()->contains(records_)) {
        records_->update(reply.a_type, reply.b_datas);
    }
}

void SiegeBattleController::onHolder(const SCMD47008& reply) {
    SiegeBattleManager::getInstance().setCurrentBangName(reply.a_bangName);
}

void SiegeBattleController::onTax(const SCMD47009& reply) {
    // The success carries a sum, which takes the place of {0}: 500 reads "成功领取500绑定铜". Other
    // results go through the table.
    if (reply.a_result == kTaxClaimed) {
        Message::show(StringTool::changeTxt("成功领取{0}绑定铜", reply.b_money.value));
        return;
    }
    toastResult(kTaxTexts, reply.a_result);
}

void SiegeBattleController::onRage(const SCMD47011& reply) {
    // The rage may arrive before the bar is on the screen. skillBar() then makes it here, and
    // enterSiege() later adds that same bar.
    skillBar().setProgress(reply.a_value);
}

void SiegeBattleController::onEncourage(const SCMD47012& reply) {
    toastResult(kEncourageTexts, reply.a_result);
}

// The scene is given the list before it is cleared; the other way round it would have nothing to
// go by and the statue would stay on the map.
void SiegeBattleController::removeStatue() {
    SiegeBattleManager& siege = SiegeBattleManager::getInstance();
    SceneManager::getInstance().removeDungenoLord(siege.statuData);
    siege.statuData.clear();
}

void SiegeBattleController::onLord(const SCMD47013& reply) {
    // Takes the former lord's statue away first, so the list holds a single statue when it is
    // handed to the scene again.
    removeStatue();
    const Ref<DungenoLord> statue =
        make<DungenoLord>(reply.a_level, reply.f_name, reply.g_bangName, reply.b_tribe, reply.c_career,
                          reply.d_sex, reply.e_glowType, DungenoLord::kAnimatedPlate);
    const Point at = SceneManager::changeToPixsPoint(kStatueTile);
    statue->move(at.x, at.y);
    SiegeBattleManager& siege = SiegeBattleManager::getInstance();
    siege.statuData.push_back(statue);
    SceneManager::getInstance().addDungenoLord(siege.statuData);
}

void SiegeBattleController::onHostBuff(const SCMD47015& reply) {
    RoleController::getInstance().addSiegeHostBuff(kHostBuff, reply.a_state);
}

// A scene other than the siege's counts as leaving, even if the player was never in the siege.
// That is why leaveSiege() tests for the pieces before it takes them down.
void SiegeBattleController::onIntoScene(const IntoScene& scene) {
    if (scene.id == SiegeBattleManager::kSiegeScene) {
        enterSiege();
    } else {
        leaveSiege(scene.id);
    }
}

// May run again while the pieces are still up, so the bar, the records and the pillar's icon are
// added only if they are absent.
void SiegeBattleController::enterSiege() {
    removeStatue();
    TaskFollowController::getInstance().hideViews();
    const Ref<Sprite> hud = LayerManager::uiLayer();
    SiegeEncourageSkillBar& bar = skillBar();
    if (!hud->contains(skillBar_)) {
        placeSkillBar(bar);
        // The flag keeps the key listener from being registered twice, which could send the
        // request twice for one press. leaveSiege() clears it along with the listener.
        if (!listeningToKeys_) {
            listeningToKeys_ = true;
            Stage::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, this,
                                                  &SiegeBattleController::onKey);
        }
        hud->addChild(skillBar_);
    }
    SiegeBattleRecordView& records = recordView();
    if (!hud->contains(records_)) {
        // Relies on the bar having its place by now, since the records end just above it.
        placeRecords(records, bar);
        // Paired with disposeTimerHandler() in leaveSiege().
        records.initTimerHandler();
        hud->addChild(records_);
        // Raised once the view is on the layer, because onRecords() drops replies that come before
        // that.
        dispatcher.dispatchEvent(EventName::SIEGEBATTLE_SHOW_RECORDVIEW);
        // The bottom bar may already stand unfolded on entry, and no change of rise would then
        // come to move the records aside.
        records.standAside(barRise() > 0);
    }
    // Testing the reference is enough here, without asking the layer, because leaveSiege() resets
    // it when it removes the icon.
    if (!dragonTower_) {
        dragonTower_ = AssetManagement::scaleDisPlay(make<SiegeDragonTowerIcon>());
        dragonTower_->move(onHud(kDragonTowerAt.x), onHud(kDragonTowerAt.y));
        hud->addChild(dragonTower_);
    }
    // From here on onFarm() may hide and show the pieces; it does nothing while this is false.
    SiegeBattleManager::getInstance().AtSiegeBattle = true;
    introView().setIsPop(false);
}

void SiegeBattleController::leaveSiege(int sceneId) {
    // On the way to the main city the statue is kept, as onLord() may have set it up before this
    // event. The siege scene clears it in enterSiege().
    if (sceneId != SiegeBattleManager::kMainCity) {
        removeStatue();
    }
    const Ref<Sprite> hud = LayerManager::uiLayer();
    if (skillBar_ && hud->contains(skillBar_)) {
        skillBar_->stopFlashEffect();
        if (listeningToKeys_) {
            listeningToKeys_ = false;
            Stage::getInstance().removeEventListener(KeyboardEvent::KEY_DOWN, this,
                                                     &SiegeBattleController::onKey);
        }
        // The bar leaves the screen but stays in skillBar_, ready for the next siege; the records
        // below are treated alike.
        skillBar_->removeFromParent();
    }
    if (records_ && hud->contains(records_)) {
        records_->disposeTimerHandler();
        records_->removeFromParent();
    }
    if (dragonTower_) {
        dragonTower_->removeFromParent();
        dragonTower_->dispose();
        dragonTower_.reset();
    }
    if (rank_) {
        rank_->setMode(false);
    }
    SiegeBattleManager::getInstance().AtSiegeBattle = false;
}

void SiegeBattleController::onExit() {
    // The request does not wait for an answer. The quest views hidden by enterSiege() return at
    // once, while the siege's own pieces stay up until the next scene reaches leaveSiege().
    send(47010);
    TaskFollowController::getInstance().showViews();
}

void SiegeBattleController::onDead() {
    if (!dead_) {
        dead_ = makeScaled<SiegeDeadView>();
    }
    dead_->show();
}

void SiegeBattleController::onKey(const KeyboardEvent& event) {
    // The shortcut is ignored while the role is dead or the key belongs to a text being typed or
    // an open window.
    if (event.keyCode != kEncourageKey || ownRole().hp() <= 0 || isTyping()) {
        return;
    }
    // Raised as an event rather than sent from here, so the key takes the same way as other
    // sources of it; init() turns it into request 47012.
    dispatcher.dispatchEvent(EventName::SIEGEBATTLE_GUWU_SKILL);
}

// Serves both a new screen size and a change of the chat's rise. The bar is moved first because
// placeRecords() reads its y.
void SiegeBattleController::onScreenSize() {
    const Ref<Sprite> hud = LayerManager::uiLayer();
    if (skillBar_ && hud->contains(skillBar_)) {
        placeSkillBar(*skillBar_);
    }
    if (records_ && hud->contains(records_)) {
        placeRecords(*records_, skillBar());
        // Any rise above 0 sends the records aside, and they return when the rise is back at 0.
        records_->standAside(barRise() > 0);
    }
}

// Changes visibility alone. The pieces stay on the layer, so onScreenSize() goes on placing them
// and they reappear where they belong.
void SiegeBattleController::onFarm(bool shown) {
    if (!SiegeBattleManager::getInstance().AtSiegeBattle) {
        return;
    }
    if (skillBar_) {
        skillBar_->setVisible(shown);
    }
    if (records_) {
        records_->setVisible(shown);
    }
    if (dragonTower_) {
        dragonTower_->setVisible(shown);
    }
}

} // namespace korivan
