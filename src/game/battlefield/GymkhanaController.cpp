/*
 * Leads the player through a battlefield: the entrance icon, signing up, going in, the pieces
 * shown during the fight, the rankings and the points shop. Server replies and bus events arrive
 * through the listeners that `init` sets. They keep the state in GymkhanaManager, whose `curState`
 * decides what a tap on the icon or a request to enter does. Windows and boards are made on first
 * use and then kept. Going in holds back invitations that come by themselves; leaving or a refused
 * entry lets them come again.
 */
#include "game/battlefield/GymkhanaController.hpp"

#include "base/SingleGuard.hpp"
#include "base/number.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "game/bag/events.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/battlefield/records.hpp"
#include "game/battlefield/view/ScoreboardNewView.hpp"
#include "game/battlefield/view/ScoreboardView.hpp"
#include "game/battlefield/view/SportEnterView.hpp"
#include "game/battlefield/view/SportHeroView.hpp"
#include "game/battlefield/view/SportShopView.hpp"
#include "game/battlefield/view/SportSkillView.hpp"
#include "game/battlefield/view/SportTotalView.hpp"
#include "game/battlefield/view/SportView.hpp"
#include "game/battlefield/view/SportsListView.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/shops/records.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "resources/DelayloadedManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace korivan {
namespace {

// These numbers also come back as replies in `listenToReplies`, and the sense can differ by
// direction: 23001 goes out to enter a running battle and comes in as news of the phase.
constexpr int kEnterRunning = 23001;
constexpr int kSignUp = 23002;
constexpr int kAskOpened = 23003;
constexpr int kEnterOpened = 23004;
constexpr int kAskScores = 23005;
constexpr int kLeave = 23010;
constexpr int kAskHeroes = 23020;
constexpr int kAskRecords = 23021;
constexpr int kUseRage = 23023;
constexpr int kAskShop = 15013;
constexpr int kBuy = 15020;

// Both ends belong to the range. Scenes in it use the three-camp board and the leave question of
// the entrance icon.
constexpr int kNewSportFirst = 650;
constexpr int kNewSportLast = 699;
// In these scenes a tap on the icon during the preparation gives no notice. The range ends at 649,
// right before the new scenes begin.
constexpr int kQuietPreparingFirst = 600;
constexpr int kQuietPreparingLast = 649;
// Players of this group get the left side on the two-camp board.
constexpr int kFirstCampGroup = 8;
constexpr int kBought = 1;
constexpr int kTooFewPoints = 8;
constexpr int kRevivesUsedUpDelayMs = 3000;
/// The rage bar stands in the bottom right corner, left of the HUD's skill buttons and above the potion
/// slots as they stand with the bottom bar raised (their tops 130 units above the bottom edge).
constexpr double kSkillRightMargin = 90;
// The tops of the potion slots at 130, and a gap of 4 above them.
constexpr double kSkillBottomMargin = 130 + 4;
/// The score boards stand just above the rage bar, clear of the chat's lines and the notices' row.
constexpr double kBoardGap = 4;
/// Between the role's name and the boards right of it.
constexpr double kRoleMargin = 6;

/// The art of the battle's head-up pieces, and that of the battlefield window.
constexpr char kBattleArt[] = "assets/ui/jingjichang";
constexpr char kWindowArt[] = "assets/ui/demonTower";

// A code without a row here brings up no window at all; see `onSignUp`.
constexpr CodeText kSignUpRefusals[] = {
    {0, "报名失败!"},
    {2, "您已经报名了!"},
    {3, "现在不是报名时间！"},
    {4, "本场战场报名已截止"},
    {5, "修为不足"},
    {6, "等级不够"},
    {7, "红名状态不能报名"},
    {8, "铜币不足"},
    {9, "在副本不能进入战场"},
    {10, "组队不能进入战场"},
    {11, "族领地内不能进入战场"},
    {12, "战场状态无法凝神"},
    {13, "Korivan塔不可以报名"},
    {14, "凝神状态不能报名战场"},
    {15, "开天阵内不能报名战场"},
    {16, "温泉内不能报名战场"},
    {17, "副本内不能报名战场"},
};

constexpr CodeText kEntryRefusals[] = {
    {0, "进入场景失败！"},         {1, "战场还没正式开始"},         {2, "醍醐灌顶时无法进入战场"},
    {3, "您已推出竞技场"},         {4, "运镖状态无法直接进入战场"}, {5, "跑商状态无法直接进入战场"},
    {6, "温泉里无法直接进入战场"}, {7, "双修状态不能进入竞技场"},
};

constexpr CodeText kPrizeResults[] = {
    {1, "领取成功"},   {2, "领取时间还没到"}, {3, "背包满"},
    {4, "超时再重来"}, {5, "您没有奖励"},     {6, "已经领取过"},
};

// {0} and {1} take the hour and the minute, {2} the killer and {3} the beaten player. The line is
// markup, so names must be escaped before they go in.
constexpr std::string_view kKillLine =
    "<font color='#ffff00'>[{0}:{1}]</font><font color='#ffffff'>经过一番激斗，<font "
    "color='#00ff00'>{2}</font>技高一筹，已经将<font color='#ff0000'>{3}</font>击败</font>";

bool isNewSportScene(int sceneId) {
    // The range is tested on the base id, not on the id as the scene manager has it.
    const int scene = baseSceneId(sceneId);
    return scene >= kNewSportFirst && scene <= kNewSportLast;
}

int currentScene() {
    return SceneManager::getInstance().currentId;
}

bool inNewSportScene() {
    return isNewSportScene(currentScene());
}

void sortByKills(std::vector<SportRankEntry>& entries) {
    // The sort is stable, so equal counts keep their order, yet each entry gets a rank of its own:
    // kills of 3, 5 and 3 become 5, 3, 3 with ranks 1, 2, 3.
    std::ranges::stable_sort(entries, std::ranges::greater{}, &SportRankEntry::kill);
    int rank = 0;
    for (SportRankEntry& entry : entries) {
        entry.rank = ++rank;
    }
}

/// A kill count from the server, kept from overflowing on the way up.
int oneMore(int kills) {
    return kills < std::numeric_limits<int>::max() ? kills + 1 : kills;
}

/// Over the middle of the rage bar, with its war-zone line, and on the screen however narrow.
void placeBoard(DisplayObject& board, const Rect& rageBar) {
    // The bounds are in the board's own coordinates, so they are scaled by hand, and they need not
    // start at 0.
    const Rect bounds = board.getBounds(board);
    const double width = bounds.width * board.scaleX();
    const double height = bounds.height * board.scaleY();
    // Centred on the bar unless that runs off the right edge: a board of 300 over a bar of 200 at
    // 800 would go to 750, but on a stage of 1000 it goes to 700.
    const double x = std::min(rageBar.x + (rageBar.width - width) / 2, StageProxy::width() - width);
    // 0 wins over the right edge when the board is wider than the stage. Subtracting the scaled
    // start of the bounds puts the visible corner there, not the origin.
    board.move(std::max(0.0, x) - bounds.x * board.scaleX(),
               std::max(0.0, rageBar.y - kBoardGap - height) - bounds.y * board.scaleY());
}

/// Runs `then` once the art package is there; the package under way shows the loading pop-up or not.
void withArt(const char* package, const Callback<>& then, bool showLoading) {
    DelayloadedManager::getInstance().initComponent(package, then, showLoading);
}

void removeFromLayer(DisplayObject* piece) {
    // Accepts null and pieces that are not on a layer, so callers can name all of them without
    // asking which were ever made. The strip gets its room back just when a piece really leaves.
    if (piece != nullptr && piece->parent()) {
        piece->parent()->removeChild(Ref<DisplayObject>(piece));
        ActivityController::keepClearOf(piece, false);
    }
}

/// The activity strip's lower lines keep out from under the score board while it shows.
void showBoard(Sprite& layer, const Ref<DisplayObject>& board) {
    layer.addChild(board);
    ActivityController::keepClearOf(board.get(), true);
}

} // namespace

GymkhanaController::GymkhanaController() {
    guardSingle(typeid(GymkhanaController));
}

GymkhanaController::~GymkhanaController() = default;

void GymkhanaController::init() {
    listenToReplies();
    listenToBus();
}

void GymkhanaController::listenToReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    // Each reply has one handler here. Replies that need the battle's art pass through `withArt`
    // before they touch a board.
    socket.addCmdListener(23001, this, &GymkhanaController::onPhase);
    socket.addCmdListener(23002, this, &GymkhanaController::onSignUp);
    socket.addCmdListener(23003, this, &GymkhanaController::onOpened);
    socket.addCmdListener(23004, this, &GymkhanaController::onEntry);
    socket.addCmdListener(23005, this, &GymkhanaController::onScores);
    socket.addCmdListener(23006, this, &GymkhanaController::onKill);
    socket.addCmdListener(23008, this, [] {});
    socket.addCmdListener(23009, this, &GymkhanaController::onRelives);
    // Nothing to do on the reply to leaving: the battle's pieces come down on LEVEL_JINGJICHANG.
    socket.addCmdListener(23010, this, [] {});
    socket.addCmdListener(23020, this, &GymkhanaController::onHeroRanking);
    socket.addCmdListener(23021, this, &GymkhanaController::onRecordRanking);
    socket.addCmdListener(23022, this, &GymkhanaController::onRage);
    // Whatever this reply carries, it is told to the player as too little rage.
    socket.addCmdListener(23023, this, [] { toast("怒气不足，无法使用技能！"); });
    socket.addCmdListener(23024, this, &GymkhanaController::onLastBattle);
    socket.addCmdListener(23026, this, &GymkhanaController::onPrize);
    socket.addCmdListener(15013, this, &GymkhanaController::onShopList);
    socket.addCmdListener(15020, this, &GymkhanaController::onPurchase);
}

void GymkhanaController::listenToBus() {
    dispatcher.addEventListener(EventName::ENTER_TNTO_JINGJICHANG, this, &GymkhanaController::showHud);
    dispatcher.addEventListener(EventName::LEVEL_JINGJICHANG, this, &GymkhanaController::hideHud);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &GymkhanaController::onIntoScene);
    // Asked once the game starts, so a player who comes in while a battlefield is open still gets
    // the question; the answer goes to `onOpened`.
    dispatcher.addEventListener(EventName::GAME_START, this,
                                [] { CustomSocket::getInstance().sendMessage(kAskOpened); });
    dispatcher.addEventListener(EventName::JINGJICHANG_BAOMING, this, &GymkhanaController::signUp);
    dispatcher.addEventListener(EventName::REQUEST_ENTER_JINGJICHANG, this,
                                &GymkhanaController::requestEnter);
    dispatcher.addEventListener(EventName::REQUEST_LIVEL_JINGJICHANG, this, &GymkhanaController::leave);
    dispatcher.addEventListener(EventName::SPORT_LEAVE_AREA, this, &GymkhanaController::leaveArea);
    dispatcher.addEventListener(EventName::SHOW_GYMKHANA_VIEW, this, &GymkhanaController::showGymkhanaView);
    dispatcher.addEventListener(EventName::SELECT_HERO_RANK_PREV, this, &GymkhanaController::askHeroRanking);
    dispatcher.addEventListener(EventName::SELECT_HERO_RANK_TOTAL, this,
                                &GymkhanaController::askRecordRanking);
    dispatcher.addEventListener(EventName::USE_SPORT_SKILL, this, &GymkhanaController::useSportSkill);
    dispatcher.addEventListener(EventName::SHOW_UI_SPORT_SHOP, this, &GymkhanaController::openShop);
    dispatcher.addEventListener(EventName::SPORT_BUY, this, &GymkhanaController::buy);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, [this] {
        // The rage bar moves first, because the boards take their place from it.
        if (skillView_) {
            placeSkillView();
        }
        for (DisplayObject* board : {static_cast<DisplayObject*>(scoreboard_.get()),
                                     static_cast<DisplayObject*>(scoreboardNew_.get())}) {
            // Either board may not have been made yet.
            if (board != nullptr) {
                placeBoard(*board, rageBarPlace());
                // The strip is told again after the move, with whether the board shows, so that it
                // reckons with the new place.
                ActivityController::keepClearOf(board, board->parent() != nullptr);
            }
        }
        // Last, since it reads where the moved pieces now stand.
        keepTheRoleLeftOfTheBoards();
    });
}

void GymkhanaController::keepTheRoleLeftOfTheBoards() {
    // The score board and the rage bar stand right of the middle: the role rests left of them, where its
    // name and figure stay in sight however far down the field the map lets it walk.
    std::optional<double> left;
    for (DisplayObject* board :
         {static_cast<DisplayObject*>(scoreboard_.get()), static_cast<DisplayObject*>(scoreboardNew_.get()),
          static_cast<DisplayObject*>(skillView_.get())}) {
        // Pieces that are off the stage do not count. With a board at 900 and the bar at 1000 the
        // limits are 894 and 994, and the smaller one holds.
        if (board != nullptr && board->isOnStage()) {
            const double x = board->stageBounds().x - kRoleMargin;
            left = std::min(left.value_or(x), x);
        }
    }
    // If nothing shows, `left` is still empty and the role is held back no longer.
    ActivityController::keepTheRoleLeftOf(left);
}

ActivityIcon& GymkhanaController::entranceIcon() {
    // Made anew after `leaveArea` has dropped the old one, with its name and tap handler.
    if (!icon_) {
        icon_ = ActivityController::makeActivityIcon(ActivityIconType::Icon_sportenter,
                                                     "assets/icon/activityIcon/11.png");
        icon_->setName("battlefieldIcon");
        icon_->setCallback({this, [this](const MouseEvent&) { onEntranceClick(); }});
    }
    return *icon_;
}

SportEnterView& GymkhanaController::enterView() {
    if (!enterView_) {
        enterView_ = makeScaled<SportEnterView>();
        // The listener is set where the window is made, so it is there exactly once.
        enterView_->addEventListener(SportEnterView::ENTER_FOR_SPROT, this, &GymkhanaController::signUp);
    }
    return *enterView_;
}

SportsListView& GymkhanaController::listView() {
    return *madeOnce(listView_);
}

ScoreboardView& GymkhanaController::scoreboard() {
    return *madeOnce(scoreboard_);
}

ScoreboardNewView& GymkhanaController::scoreboardNew() {
    return *madeOnce(scoreboardNew_);
}

SportSkillView& GymkhanaController::skillView() {
    if (!skillView_) {
        // Stored before it is placed, because `placeSkillView` works on the member.
        skillView_ = makeScaled<SportSkillView>();
        placeSkillView();
    }
    return *skillView_;
}

SportView& GymkhanaController::sportView() {
    if (!sportView_) {
        sportView_ = makeScaled<SportView>();
        sportView_->addEventListener(SportView::ENTER_FOR_SPROT, this, &GymkhanaController::signUp);
    }
    return *sportView_;
}

SportHeroView& GymkhanaController::heroView() {
    return *madeOnce(heroView_);
}

SportTotalView& GymkhanaController::totalView() {
    return *madeOnce(totalView_);
}

SportShopView& GymkhanaController::shopView() {
    return *madeOnce(shopView_);
}

void GymkhanaController::placeSkillView() {
    const Rect bounds = skillView_->getBounds(*skillView_);
    // The margins are the HUD's lengths: unscaled, the bar lay over the potion slots and the skill buttons.
    const auto onHud = [](double length) {
        return AssetManagement::getWidth(length, 1, false, AssetManagement::SHOW_ALL);
    };
    // With the margins unchanged by the scale, a bar of 200 by 50 on a stage of 1000 by 600 goes
    // to 1000 - 200 - 90 = 710 and 600 - 50 - 134 = 416.
    skillView_->move(StageProxy::width() - bounds.width * skillView_->scaleX() - onHud(kSkillRightMargin),
                     StageProxy::height() - bounds.height * skillView_->scaleY() - onHud(kSkillBottomMargin));
}

Rect GymkhanaController::rageBarPlace() {
    // Placed where it will stand, whether it has come up yet or not.
    SportSkillView& bar = skillView();
    const Rect bounds = bar.getBounds(bar);
    return {bar.x() + bounds.x * bar.scaleX(), bar.y() + bounds.y * bar.scaleY(), bounds.width * bar.scaleX(),
            bounds.height * bar.scaleY()};
}

void GymkhanaController::onPhase(const SCMD23001& reply) {
    GymkhanaManager& model = GymkhanaManager::getInstance();
    // Kept for players of any level, before the test below ends the call for those too low for the
    // icon.
    model.curState = reply.b_state;
    if (ownRole().lev() < kIconLevel) {
        return;
    }
    ActivityIcon& icon = entranceIcon();
    // A negative time becomes 0 first; cast as it is, -1 would turn into 4294967295.
    icon.restartByNewTime(static_cast<std::uint32_t>(std::max<int>(reply.a_lastTime, 0)));
    // An icon already on the strip needs just its new time. The window and the question below
    // belong to its first appearance, so further news of the phase does not bring them up again.
    if (icon.parent()) {
        return;
    }
    ActivityController::getInstance().addActivityIcon(icon_);
    if (model.curState == GymkhanaManager::kNotSignedUp) {
        // The sign-up window waits its turn and is tied to the time left in this phase.
        openInTurn(Ref<SportEnterView>(&enterView()), occasionEnding("battlefieldSignUp", reply.a_lastTime));
    } else if (model.curState == GymkhanaManager::kRunningOutside) {
        // Unasked, the question waits behind a talk or a counting prompt, and is asked then if the battle
        // still runs without the player.
        afterTheTalk({this, [this] {
                          // The state is read afresh, since the wait may have outlasted the battle
                          // or the player may have gone in by the icon.
                          if (GymkhanaManager::getInstance().curState != GymkhanaManager::kRunningOutside) {
                              return;
                          }
                          Alert::show("请选择进入战场或离开战场", "战场提示", Alert::kYesNo,
                                      {this,
                                       [this] {
                                           // The hold goes on before the request leaves, so
                                           // nothing slips in ahead of the answer.
                                           setOut();
                                           CustomSocket::getInstance().sendMessage(kEnterRunning);
                                       }},
                                      {}, "进入战场", "暂不进入", false);
                      }});
    }
}

// Success sets the state at once, which turns the next tap on the icon into an entry. A refusal
// leaves the state as it was, and the window open.
void GymkhanaController::onSignUp(const SCMD23002& reply) {
    if (reply.a_error == SCMD23002::kSignedUp) {
        GymkhanaManager::getInstance().curState = GymkhanaManager::kSignedUp;
        toast("报名成功");
        // Tests the member, as `enterView()` would make a window just to hide it.
        if (enterView_) {
            enterView_->setIsPop(false);
        }
        return;
    }
    // An unknown code gives the empty text, and then nothing is shown.
    const std::string text = textOfCode(kSignUpRefusals, reply.a_error, "");
    if (!text.empty()) {
        Alert::show(text);
    }
}

void GymkhanaController::onOpened(const SCMD23003& reply) {
    GymkhanaManager& model = GymkhanaManager::getInstance();
    // `enterOpened` sends these two back, so they are stored before any question can be answered.
    model.fightSceneId = reply.a_fightSceneId;
    model.fightAreaId = reply.b_fightAreaId;
    model.curState = GymkhanaManager::kSignedUp;
    std::string text = "战场已经开启，您是否现在进入？\n注意，组队或副本场景内无法进入。";
    // The warning is added for a player whom the server reports as meditating.
    if (reply.c_error == SCMD23003::kMeditating) {
        text += "进入战场则会脱离打坐状态停止获得经验";
    }
    // The state and the field are the player's at once, and the icon enters from now on; the question, which
    // comes unasked, waits behind a talk or a counting prompt and is asked then, for the last opening only
    // and while the player is still signed up and outside.
    const int opening = ++openings_;
    afterTheTalk({this, [this, opening, text = std::move(text)] {
                      // Each opening has its number. If openings 1 and 2 both come during one
                      // talk, the first callback finds `openings_` at 2 and gives way, so the
                      // player is asked once.
                      if (opening != openings_ ||
                          GymkhanaManager::getInstance().curState != GymkhanaManager::kSignedUp) {
                          return;
                      }
                      const Ref<Alert> asked =
                          Alert::show(text, "报名提示", Alert::kYesNo,
                                      {this, &GymkhanaController::enterOpened}, {}, "进入战场", "暂不进入");
                      holdInvitationsUnder(asked);
                  }});
}

// A riddle or an event's page that came in turn as the talk closed would lie under the question with its
// title hidden: it steps back, and comes again once the question is answered.
void GymkhanaController::holdInvitationsUnder(const Ref<Alert>& asked) {
    // A question that is not on the stage covers nothing, and its removal could not be waited for.
    if (!asked || !asked->isOnStage()) {
        return;
    }
    // Just one question is remembered, so the hold of an earlier one is lifted before its place is
    // taken.
    releaseInvitations();
    openedQuestion_ = asked;
    holdInvitationsDuring(*asked, true);
    asked->addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &GymkhanaController::releaseInvitations);
}

void GymkhanaController::releaseInvitations() {
    // The member is emptied first, so a second call finds nothing. A question that no longer
    // exists fails the lock and needs no release.
    if (const Ref<Alert> asked = std::exchange(openedQuestion_, {}).lock()) {
        // Without this, the later closing of an old question would lift the hold that belongs to a
        // newer one.
        asked->removeEventListener(DisplayObject::REMOVED_FROM_STAGE, this,
                                   &GymkhanaController::releaseInvitations);
        holdInvitationsDuring(*asked, false);
    }
}

// The code picks the words alone. Whether the hold ends is judged by the scene: in a battlefield
// it stays until `hideHud`.
void GymkhanaController::onEntry(const SCMD23004& reply) {
    toastResult(kEntryRefusals, reply.a_error);
    // Refused: the role stays where it is, and what waited comes.
    if (SceneManager::getInstance().sceneKind() != SceneKind::kBattlefield) {
        holdInvitationsAway(this, false);
    }
}

// Runs before each request to enter, and again from `showHud`, which covers an arrival that no
// request from here began.
void GymkhanaController::setOut() {
    // From the way in to the way out, what comes by itself waits: a riddle or an event's page that came as
    // the question closed lay over the field's arrival and its fighters.
    holdInvitationsAway(this, true);
}

void GymkhanaController::enterOpened() {
    setOut();
    const GymkhanaManager& model = GymkhanaManager::getInstance();
    // Both ids are stored wider than the message has room for, hence the casts to 8 and 16 bits.
    CustomSocket::getInstance().sendMessage(
        kEnterOpened, CCMD23004{.a_fightSceneId = static_cast<Int8>(model.fightSceneId),
                                .b_fightAreaId = static_cast<Int16>(model.fightAreaId)});
}

// What a tap does depends on the state, and for two of the states on the scene as well. States
// without a case do nothing.
void GymkhanaController::onEntranceClick() {
    GymkhanaManager& model = GymkhanaManager::getInstance();
    const bool isNew = inNewSportScene();
    switch (model.curState) {
    case GymkhanaManager::kNotSignedUp: enterView().setIsPop(true); break;
    case GymkhanaManager::kSignedUp: enterOpened(); break;
    case GymkhanaManager::kRunningOutside:
        setOut();
        CustomSocket::getInstance().sendMessage(kEnterRunning);
        break;
    case GymkhanaManager::kInside:
        // Inside, just the new scenes offer the way out by the icon; elsewhere the tap has no
        // effect.
        if (isNew) {
            Alert::show("战场仍未结束，您是否现在离开战场？", "", Alert::kYesNo,
                        {this, [this] {
                             // Set before the request to leave, so that the next tap leads back
                             // into the running battle.
                             GymkhanaManager::getInstance().curState = GymkhanaManager::kRunningOutside;
                             dispatcher.dispatchEvent(EventName::REQUEST_LIVEL_JINGJICHANG);
                         }});
        }
        break;
    case GymkhanaManager::kPreparing:
        if (!isNew) {
            const int scene = baseSceneId(currentScene());
            // Base scene 620, for example, stays quiet, while 700 gets the notice.
            if (scene < kQuietPreparingFirst || scene > kQuietPreparingLast) {
                toast("战场即将开启，请稍候");
            }
        }
        break;
    default: break;
    }
}

void GymkhanaController::signUp() {
    CustomSocket::getInstance().sendMessage(kSignUp);
}

// Enters like the icon does, but opens no window: without a sign-up the player gets a notice, and
// the other states are passed over.
void GymkhanaController::requestEnter() {
    switch (GymkhanaManager::getInstance().curState) {
    case GymkhanaManager::kRunningOutside:
        setOut();
        CustomSocket::getInstance().sendMessage(kEnterRunning);
        break;
    case GymkhanaManager::kSignedUp: enterOpened(); break;
    case GymkhanaManager::kNotSignedUp: toast("您还没有报名"); break;
    default: break;
    }
}

void GymkhanaController::leave() {
    CustomSocket::getInstance().sendMessage(kLeave);
}

void GymkhanaController::leaveArea() {
    // There may be no icon, for instance below the level it needs; the request to leave goes out
    // all the same.
    if (icon_) {
        ActivityController::getInstance().removeActivityIcon(icon_);
        // The strip has discarded it: the next announcement makes a new one.
        icon_.reset();
    }
    leave();
}

void GymkhanaController::showHud() {
    // Held back at once, not after the art has come, because loading may take a while.
    setOut();
    withArt(kBattleArt, {this, &GymkhanaController::placeHud}, false);
}

void GymkhanaController::placeHud() {
    const Ref<Sprite> layer = LayerManager::uiLayer();
    // Without a layer nothing is made and no scores are asked for.
    if (!layer) {
        return;
    }
    // Called to have the list made; the member is what the layer takes.
    listView();
    layer->addChild(listView_);
    const int group = ownRole().PKgroup();
    // One of the two boards shows at a time. The other is taken off, since it may still be there
    // from a battle in the other kind of scene.
    if (!inNewSportScene()) {
        scoreboard().setIsLeft(group == kFirstCampGroup);
        // Placed before it is shown, so the strip learns its final place.
        placeBoard(*scoreboard_, rageBarPlace());
        showBoard(*layer, scoreboard_);
        removeFromLayer(scoreboardNew_.get());
    } else {
        scoreboardNew().setFlag(group);
        placeBoard(*scoreboardNew_, rageBarPlace());
        showBoard(*layer, scoreboardNew_);
        removeFromLayer(scoreboard_.get());
    }
    // After the boards, as it counts just what is on the stage.
    keepTheRoleLeftOfTheBoards();
    // Asked last, when the board that will take the numbers stands ready.
    CustomSocket::getInstance().sendMessage(kAskScores);
}

void GymkhanaController::hideHud() {
    // The hold ends with the battle itself and does not wait for any art.
    holdInvitationsAway(this, false);
    // Goes through the loader like the placing does: pieces taken down at once could be put up
    // again by a placing that still waited for its art.
    withArt(kBattleArt, {this, &GymkhanaController::takeHudDown}, false);
}

void GymkhanaController::takeHudDown() {
    // The pieces leave the layer but stay in their members for the next battle. Those never made
    // are null, which `removeFromLayer` accepts.
    removeFromLayer(listView_.get());
    removeFromLayer(scoreboard_.get());
    removeFromLayer(scoreboardNew_.get());
    removeFromLayer(skillView_.get());
    // An empty limit lets the role stand freely again.
    ActivityController::keepTheRoleLeftOf(std::nullopt);
}

void GymkhanaController::onIntoScene() {
    // The shop does not stay open over a change of scene. Testing the member avoids making the
    // window here.
    if (shopView_ && shopView_->isPop()) {
        shopView_->setIsPop(false);
    }
    GymkhanaManager::getInstance().isNewSport = inNewSportScene();
}

void GymkhanaController::setScores(int tianlong, int dihu, int renwang) {
    if (inNewSportScene()) {
        // The new scenes count three camps. The other board takes two, so `renwang` is left out
        // there.
        scoreboardNew().setScore(tianlong, dihu, renwang);
    } else {
        scoreboard().setScore(tianlong, dihu);
    }
}

// Replaces the whole ranking by the server's list, sorted and numbered here. The player's own
// entry is also kept apart, as the single row of `personalList`, and that list stays empty when
// the player is not among the fighters.
void GymkhanaController::onScores(const SCMD23005& reply) {
    GymkhanaManager& model = GymkhanaManager::getInstance();
    const int ownId = ownRole().id;
    std::vector<SportRankEntry> entries;
    std::optional<SportRankEntry> own;
    for (const GymkhanaItemInfo& fighter : reply.d_list) {
        SportRankEntry entry{.id = fighter.a_id,
                             .name = fighter.b_name,
                             .career = RoleManager::careerName(fighter.c_career),
                             .kill = fighter.d_killNum,
                             .ground = fighter.e_ground,
                             .rank = 0};
        if (entry.id == ownId) {
            // Copied before the move below, which leaves `entry` without its texts.
            own = entry;
        }
        entries.push_back(std::move(entry));
    }
    sortByKills(entries);
    model.personalList.clear();
    if (own) {
        // The separate row carries -1 in place of a rank; the copy in the full list has its real
        // one.
        own->rank = -1;
        model.personalList.push_back(*own);
    }
    model.setRankList(std::move(entries));
    setScores(reply.a_tianlong, reply.b_dihu, reply.c_renwang);
    // The zone goes to whichever board suits the scene, as the scores do.
    const std::string zone = number::toText(reply.e_zhanqu.value);
    if (inNewSportScene()) {
        scoreboardNew().setZhanqu(zone);
    } else {
        scoreboard().setZhanqu(zone);
    }
}

void GymkhanaController::onKill(const SCMD23006& reply) {
    // The reply is captured by value, because the art may arrive after this call has returned.
    withArt(kBattleArt, {this, [this, reply] { countKill(reply); }}, false);
}

void GymkhanaController::countKill(const SCMD23006& reply) {
    GymkhanaManager& model = GymkhanaManager::getInstance();
    // Without a killer's id there is no line and no count, but the camps' scores below are still
    // taken over.
    if (reply.a_killId > 0) {
        const LocalTime now = Clock::getInstance().localTime();
        model.broadcastList.push_back(StringTool::changeTxt(kKillLine, now.hour, now.minute,
                                                            text::escapeMarkup(reply.b_killName),
                                                            text::escapeMarkup(reply.d_beKillName)));
        // Edited where it lies, so a single kill needs no new list from the server.
        std::vector<SportRankEntry>& entries = model.rankListInPlace();
        const auto killer = std::ranges::find(entries, reply.a_killId, &SportRankEntry::id);
        // A killer who is missing from the list is passed over; the line about the kill has been
        // added already.
        if (killer != entries.end()) {
            killer->kill = oneMore(killer->kill);
            // The player's own row is a separate copy, so it has to be raised as well or the two
            // would drift apart.
            if (killer->id == ownRole().id && !model.personalList.empty()) {
                model.personalList.front().kill = oneMore(model.personalList.front().kill);
            }
        }
        // One more kill can move the killer up, so order and ranks are made again before `update`.
        sortByKills(entries);
        model.update();
    }
    // The totals come from the server as they are and are not counted up here.
    setScores(reply.e_tianlong, reply.f_dihu, reply.g_renwang);
}

void GymkhanaController::onRelives(const SCMD23009& reply) {
    // One field carries both the number and two special values, which are told apart below. It is
    // stored in any scene, while the warnings are left out in the new ones.
    GymkhanaManager::getInstance().reliveTimes = reply.a_reliveTimes;
    if (inNewSportScene()) {
        return;
    }
    if (reply.a_reliveTimes == SCMD23009::kRevivesUsedUp) {
        // This warning waits 3 seconds; the one for a missed entry comes at once.
        Loop::getInstance().delay(
            kRevivesUsedUpDelayMs,
            {this,
             [] { Alert::show("由于您的复活次数已用完，现在进入将是观战模式，无法参战！", "警告提示"); }});
    } else if (reply.a_reliveTimes == SCMD23009::kMissedTheEntry) {
        Alert::show("由于您错过了战场进入时间，现在进入将是观战模式!", "警告提示");
    }
}

void GymkhanaController::showGymkhanaView() {
    // The player asked for this window and sees the loading pop-up; the battle's art is fetched
    // without one.
    withArt(kWindowArt, {this, [this] { sportView().setIsPop(true); }}, true);
}

void GymkhanaController::askHeroRanking(const HeroRankZone& zone) {
    // Remembered because `onHeroRanking` must know which question an answer belongs to.
    lastAskedArea_ = zone.area;
    CustomSocket::getInstance().sendMessage(kAskHeroes, CCMD23020{.a_hlevel = static_cast<Int8>(zone.level),
                                                                  .b_area = static_cast<Int8>(zone.area)});
}

void GymkhanaController::askRecordRanking(const HeroRankPage& page) {
    CustomSocket::getInstance().sendMessage(kAskRecords,
                                            CCMD23021{.a_rank = static_cast<Int8>(page.selectedIndex),
                                                      .b_page = static_cast<Int8>(page.page),
                                                      .c_currentPage = static_cast<Int16>(page.currentPage)});
}

void GymkhanaController::onHeroRanking(const SCMD23020& reply) {
    if (reply.b_currentArea == SCMD23020::kNotFoughtToday) {
        // Only an answer to a question for the own zone asks again, so that no answer can start a round of
        // them.
        if (lastAskedArea_ == CCMD23020::kOwnZone) {
            toast("您今天还没有参加过战场");
            // Asks again with the level from the answer. Going through `askHeroRanking` also
            // overwrites `lastAskedArea_`, on which the test above relies.
            askHeroRanking({.level = reply.a_sportLevel, .area = 0});
        }
        return;
    }
    SportHeroView& view = heroView();
    if (reply.e_hasBtn != 0) {
        // The mode is set before the window opens. It is never set back here: an answer without
        // the button leaves it as it was.
        view.setMode(true);
    }
    view.openWindow();
    GymkhanaManager& model = GymkhanaManager::getInstance();
    model.areaNum = reply.c_areanum;
    view.showLeaveBtn(reply.e_hasBtn);
    view.setWinner(reply.d_winner);
    view.setInfo(reply.a_sportLevel, reply.b_currentArea, reply.c_areanum, reply.e_hasBtn);
    model.setPrevList(&reply.f_array);
}

void GymkhanaController::onRecordRanking(const SCMD23021& reply) {
    SportTotalView& view = totalView();
    // Opened before it is filled; the same order holds for the daily ranking above.
    view.openWindow();
    view.setPage(reply.b_currentPage, reply.c_totalPage);
    view.setWinner(reply.d_hero);
    GymkhanaManager::getInstance().setTotalList(&reply.e_array);
}

void GymkhanaController::useSportSkill(int targetId) {
    CustomSocket::getInstance().sendMessage(kUseRage, CCMD23023{.a_id = targetId});
}

void GymkhanaController::onRage(const SCMD23022& reply) {
    // The bar is made here if need be, and takes its value even when there is no layer to show it
    // on.
    skillView().setProgress(reply.a_value);
    // `placeHud` does not add the bar; the first news of rage in a battle does. While it is on the
    // layer, later news changes just its value.
    if (!skillView_->parent()) {
        if (const Ref<Sprite> layer = LayerManager::uiLayer()) {
            layer->addChild(skillView_);
            // The strip's lower lines keep out from under the bar as from the board above it.
            ActivityController::keepClearOf(skillView_.get(), true);
            // The bar now stands on the stage too and may narrow the room left for the role.
            keepTheRoleLeftOfTheBoards();
        }
    }
}

void GymkhanaController::onLastBattle(const SCMD23024& reply) {
    GymkhanaManager::getInstance().setLastBattleList(reply.a_array);
    // The list is stored in any case, but the button is touched just while the window shows. No
    // window is made for a reply that nobody is looking at.
    if (sportView_ && sportView_->isPop()) {
        if (reply.b_result == SCMD23024::kHasPrize) {
            sportView_->showPrizeBtn();
        } else {
            sportView_->hidePrizeBtn();
        }
    }
}

void GymkhanaController::onPrize(const SCMD23026& reply) {
    toastResult(kPrizeResults, reply.a_result);
    // Every result is told by its text; a successful claim alone takes the button away and has the
    // bag refreshed.
    if (reply.a_result == SCMD23026::kClaimed) {
        if (sportView_ && sportView_->isPop()) {
            sportView_->hidePrizeBtn();
        }
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    }
}

// Sends the question and opens nothing yet: the window comes up in `onShopList`, with the goods.
void GymkhanaController::openShop(const SportShopOpening& shop) {
    CustomSocket::getInstance().sendMessage(
        kAskShop, CCMD15013{static_cast<Int16>(shop.type), static_cast<Int16>(shop.subType)});
}

void GymkhanaController::buy(const SportPurchase& purchase) {
    CustomSocket::getInstance().sendMessage(
        kBuy, CCMD15020{.a_id = purchase.typeId,
                        .b_num = static_cast<Int16>(purchase.num),
                        .c_shopID = static_cast<Int16>(purchase.shopId),
                        .d_shopTypeID = static_cast<Int16>(purchase.shopTypeId)});
}

void GymkhanaController::onShopList(const SCMD15013& reply) {
    // The reply's number is not reserved for this shop, so lists of another sort are left alone.
    if (reply.a_shopSort != SportShopView::SPORT_NPC) {
        return;
    }
    SportShopView& view = shopView();
    view.openWindow();
    std::vector<Ref<GoodsBasic>> goods;
    for (const SCMDShopListNew& row : reply.c_shopGoods) {
        // A good that the catalogue lacks cannot be shown.
        if (Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(row.a_typeID)) {
            goods.push_back(std::move(basic));
        }
    }
    // By type, then subtype, then id: (2, 1, 9) comes before (2, 3, 1). Rows that compare equal
    // keep the server's order.
    std::ranges::stable_sort(goods, {}, [](const Ref<GoodsBasic>& basic) {
        return std::tuple(basic->type, basic->subtype, basic->goods_id);
    });
    view.updateShopItems(goods);
}

void GymkhanaController::onPurchase(const SCMD15020& reply) {
    // Purchases in other shops are answered under the same number and are none of this window's
    // business.
    if (reply.d_shopID != SportShopView::SPORT_NPC) {
        return;
    }
    // Two results are dealt with here; others pass without a word. A purchase counts just when
    // goods came with it, and then the points left are shown and the bag is refreshed.
    if (reply.a_result == kTooFewPoints) {
        toast("积分不足！");
    } else if (reply.a_result == kBought && !reply.h_goodsList.empty()) {
        shopView().updateRemain(reply.g1_jifen);
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    }
}

} // namespace korivan
