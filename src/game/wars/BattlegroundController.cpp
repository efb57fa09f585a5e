/*
 * Runs the player's side of the guild war: events from the views and the scene become numbered
 * requests, and the numbered replies change the map, the side panels, the notice icons and the
 * windows. The listeners of init() work on every map, while those of the war map are added once,
 * on the first arrival and after the guild art has loaded. Reply 39019 sets the phase in _state,
 * which decides whether the boss panel or the info panel is in view, and 39020 slides from the
 * first to the second. A leave reply or the arrival on another map takes the panels down again.
 */
#include "game/wars/BattlegroundController.hpp"

#include "base/SingleGuard.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "core/events.hpp"
#include "display/Tween.hpp"
#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundSite.hpp"
#include "game/actors/Player.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/SystemMessageModel.hpp"
#include "game/daily/events.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/hud/panelRoom.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "game/wars/view/BattlegroundBossPanel.hpp"
#include "game/wars/view/BattlegroundDescriptionView.hpp"
#include "game/wars/view/BattlegroundInfoPanel.hpp"
#include "game/wars/view/BattlegroundListView.hpp"
#include "game/wars/view/BattlegroundRankView.hpp"
#include "game/wars/view/BattlegroundRecordsPanel.hpp"
#include "game/wars/view/BattlegroundSignupView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/DelayloadedManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace korivan {
namespace {

constexpr std::string_view kGuildArt = "assets/ui/guild";
constexpr std::string_view kIconPicture = "assets/icon/activityIcon/3.png";
constexpr std::string_view kPublicLabel = "公用据点";
constexpr std::string_view kEmptyLabel = "空据点";
constexpr int kHeldColor = 1;
constexpr int kEmptyColor = 2;
constexpr int kOk = 1;
// The place numbers sent with a request: 1 for the tile emptyStronghold and 3 for
// publicStronghold. onTurnInStronghold sends 0 when the site is on neither.
constexpr int kAdvancedPlace = 1;
constexpr int kPublicPlace = 3;
constexpr double kSlideSeconds = 0.5;
constexpr double kPanelsX = 0;
constexpr double kOffScreen = -200;
/// The gap between the records panel and a panel that stands beside it.
constexpr double kBesideRecords = 4;

/// A length of the 800 x 480 design, enlarged as the HUD is, so that the panels keep their places beside it.
double onHud(double length) {
    return AssetManagement::getWidth(length, 1, false, AssetManagement::SHOW_ALL);
}

/// Where the boss panel or the info panel stands: at the left edge under the records panel, or just right of
/// the records panel where under it the panel would reach down over the chat's lines, as it does when the
/// chat rises with the bottom bar.
/// Where the bosses' or strongholds' panel stands, and whether the records step aside for it.
struct SharedPlace {
    Point at;
    bool recordsAside = false;
};

// Tries three places in turn: under the records, beside them, and under their show button with the
// records put aside. With the buff row ending at 60 and records 200 high, a panel 150 high reaches
// down to 410, so a floor of 410 still takes it and a floor of 400 sends it beside. The records
// must already stand in their own place, because the second try measures from their bounds on the
// stage.
SharedPlace sharedPlace(const DisplayObject& panel) {
    const BattlegroundRecordsPanel& records = BattlegroundRecordsPanel::getInstance();
    const double top = panelRoom::belowBuffRow();
    const double below = top + records.panelHeight();
    // The floor is the stage's lower edge until a chat exists and gives its own. The tray's rise
    // comes off whichever of the two was taken.
    double floor = StageProxy::height();
    if (const ChatController* chat = ChatController::existing()) {
        floor = chat->restingFloor();
    }
    if (const NotificationsManager* tray = NotificationsManager::existing()) {
        floor -= tray->chatRise();
    }
    if (below + panel.height() <= floor) {
        return {{kPanelsX, below}};
    }
    // Rounding up keeps the gap at least as wide as asked: a right edge at 180.2 with a gap of 4
    // gives 185.
    const Point beside{std::ceil(records.stageBounds().right() + onHud(kBesideRecords)), top};
    // Beside the records on a small screen it would reach the role in the middle, its figure and its name:
    // the records stand aside to their show button meanwhile, and the panel takes their place under it.
    const Ref<Player> own = Scene::getInstance().role();
    const Rect there{beside.x, beside.y, panel.width(), panel.height()};
    // The records step aside only when the player has not opened them over the bar, the role is on
    // the stage and the panel would really overlap it. If one of these fails, the place beside
    // them stands.
    if (records.keptOpenOverTheBar() || !own || !own->isOnStage() || !there.intersects(own->stageBounds())) {
        return {beside};
    }
    const Rect button = records.showButton()->stageBounds();
    // The button may end above the buff row's lower edge, and then `top` wins. A button ending at
    // 90.5 with a gap of 4 gives 95 when `top` is 60, and 100 when `top` is 100.
    return {{kPanelsX, std::max(top, std::ceil(button.bottom() + onHud(kBesideRecords)))}, true};
}

// The one table here with a row for 1: onSignup hands every code to toastResult, success included.
// The handlers that use the other tables return on kOk before they look for a text.
constexpr std::array<CodeText, 7> kSignupTexts{{{0, "操作失败"},
                                                {1, "报名成功"},
                                                {2, "现在不是报名时间,不能进行报名"},
                                                {3, "帮派等级不够3级,不能进行报名"},
                                                {4, "帮派资金不足参加本次帮派之战"},
                                                {5, "只有帮主和长老可以报名"},
                                                {6, "本帮派已经报名参加了该次的帮派之战"}}};
constexpr std::array<CodeText, 8> kGoingTexts{{{0, "操作失败"},
                                               {2, "等级必须达到35级才能进入茎荒"},
                                               {3, "您所在的帮派未报名参加帮派之战"},
                                               {4, "现在不是茎荒的可进入时间"},
                                               {5, "组队无法进入帮派之战"},
                                               {6, "红名，不能进入帮派之战"},
                                               {7, "副本类的地图不能直接进入帮派之战"},
                                               {8, "已经在里面了"}}};
constexpr std::array<CodeText, 3> kTakeTexts{
    {{2, "您已有战旗,不能开启战旗"}, {3, "您已有内丹,不能开启战旗"}, {4, "距离不足,无法开启战旗"}}};
// Only the distance refusal of a hand-in also goes to the feed.
constexpr std::array<CodeText, 3> kTurnInToasts{
    {{0, "操作失败"}, {2, "您身上没有内丹或者战旗"}, {4, "此据点已被其他帮派占用"}}};
constexpr std::array<CodeText, 1> kTurnInFeed{{{3, "距离不足,无法上缴战利品"}}};
constexpr std::array<CodeText, 3> kPickUpTexts{
    {{2, "距离不足,无法拾取战旗"}, {3, "您已有内丹或战旗,不能再拾取战旗"}, {4, "战旗已被拾取"}}};
constexpr std::array<CodeText, 4> kOccupyTexts{{{2, "距离不足,无法占据据点"},
                                                {3, "该据点已属于本帮派"},
                                                {4, "该据点未被占领,不能上缴战利品"},
                                                {5, "三大魔兽未被击败，不能占领该据点。"}}};
constexpr std::array<CodeText, 5> kAwardTexts{{{0, "操作失败"},
                                               {2, "您已经领取过奖励"},
                                               {3, "您不是本帮派成员"},
                                               {4, "您没有参加本次帮战神战"},
                                               {5, "帮战神战奖励已经过期"}}};

constexpr int kNoticeFeed = 1;
constexpr int kNoticeToast = 2;
constexpr int kNoticeBoth = 3;

// Clamps before narrowing, so that a value out of range stays at the nearest end instead of
// wrapping: 300 is sent as 127 and not as 44.
Int8 byte(int value) {
    return static_cast<Int8>(static_cast<std::int8_t>(std::clamp(value, -128, 127)));
}

// The same for 16 bits, used for tile coordinates: 40000 is sent as 32767 and not as a negative
// number.
Int16 word(int value) {
    return static_cast<Int16>(static_cast<std::int16_t>(std::clamp(value, -32768, 32767)));
}

bool onTile(const BattlegroundSite& site, TilePoint tile) {
    return site.xx == tile.x && site.yy == tile.y;
}

SceneManager& scene() {
    return SceneManager::getInstance();
}

void putStronghold(TilePoint tile, int color, const std::string& label) {
    scene().addBattlegroundFlagReceiver(color, label, tile.x, tile.y);
}

} // namespace

// Splits the states 8 to 15 into two kinds of four colours, with colours counted from 1. State 8
// gives kind 0 and colour 1, 11 gives kind 0 and colour 4, 14 gives kind 1 and colour 3. A state
// outside the range gives the default trophy, which is how a role that carries nothing is told
// apart.
GuildWarTrophy trophyOfCarryState(int isDart) {
    constexpr int kFirst = 8;
    constexpr int kLast = 15;
    constexpr int kColours = 4;
    if (isDart < kFirst || isDart > kLast) {
        return {};
    }
    const int index = isDart - kFirst;
    return {.kind = index / kColours, .color = index % kColours + 1};
}

// Copies the three lists of the reply, sorts each from the highest down and then numbers its rows.
// The numbering has to come last, because `id` is the place in the sorted order.
GuildWarRanks sortedRanks(const SCMD39021& reply) {
    GuildWarRanks ranks;
    for (const SCMDLastBattlegroundResult& row : reply.a_last) {
        ranks.last.push_back({row});
    }
    for (const SCMDWeeklyRank& row : reply.b_weekly) {
        ranks.weekly.push_back({row});
    }
    for (const SCMDDailyPersonalRank& row : reply.c_daily) {
        ranks.daily.push_back({row});
    }
    // The tuple compares from left to right, so a later value counts only when the earlier ones
    // are equal: a total of 50 at level 4 stands before a total of 50 at level 3, and both stand
    // after a total of 51. Rows equal in all the keys come in no promised order.
    std::ranges::sort(ranks.last, std::greater{}, [](const LastBattlegroundResult& r) {
        return std::tuple(r.d_total.value, r.b_lv.value, r.c_menber.value);
    });
    std::ranges::sort(ranks.weekly, std::greater{}, [](const WeeklyRank& r) {
        return std::tuple(r.d_weeklyTotal.value, r.c_total.value, r.b_lv.value);
    });
    // The points decide first, then flags, cores, kills and level, each one only breaking a tie in
    // those before it.
    std::ranges::sort(ranks.daily, std::greater{}, [](const DailyPersonalRank& r) {
        return std::tuple(r.h_battlegroundPoint.value, r.f_numberForFlag.value, r.g_numberForCore.value,
                          r.d_numberForkill.value, r.c_lv.value);
    });
    // Works on each of the three row types and starts again from 1 for each list, so two equal
    // rows still get different places.
    const auto number = [](auto& rows) {
        unsigned place = 0;
        for (auto& row : rows) {
            row.id = ++place;
        }
    };
    number(ranks.last);
    number(ranks.weekly);
    number(ranks.daily);
    return ranks;
}

BattlegroundController::BattlegroundController() {
    guardSingle(typeid(BattlegroundController), "TryInstanceASinglableError");
}

BattlegroundController::~BattlegroundController() = default;

void BattlegroundController::init() {
    // Made here and not on demand: openSignupView, onSignup and onNotifySignup use signup_ without
    // a check, so init() has to run before any of them.
    signup_ = makeScaled<BattlegroundSignupView>();

    // These replies can matter away from the war map, for instance a sign-up notice or the ranks.
    // The commands that only concern the war map are left to registerWarMapListeners.
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(39001, this, &BattlegroundController::onReview);
    socket.addCmdListener(39002, this, &BattlegroundController::onSignup);
    socket.addCmdListener(39003, this, &BattlegroundController::onGoing);
    socket.addCmdListener(39021, this, &BattlegroundController::onRankInfo);
    socket.addCmdListener(39023, this, &BattlegroundController::onWhenStarted);
    socket.addCmdListener(39025, this, &BattlegroundController::onAward);
    socket.addCmdListener(39029, this, &BattlegroundController::onNotifySignup);
    socket.addCmdListener(39030, this, &BattlegroundController::onBattleStart);

    dispatcher.addEventListener(EventName::BATTLEGROUND_SIGNUP, this, &BattlegroundController::signup);
    dispatcher.addEventListener(EventName::BATTLEGROUND_GOING, this, &BattlegroundController::going);
    dispatcher.addEventListener(EventName::BATTLEGROUND_DESC, this, [this] { descView().setIsPop(true); });
    dispatcher.addEventListener(EventName::BATTLEGROUND_REVIEW, this, &BattlegroundController::review);
    dispatcher.addEventListener(EventName::BATTLEGROUND_RANK, this, &BattlegroundController::loadRankInfo);
    dispatcher.addEventListener(EventName::BATTLEGROUND_LEAVE, this, &BattlegroundController::leave);
    dispatcher.addEventListener(EventName::BATTLEGROUND_AWARD, this, &BattlegroundController::award);
    dispatcher.addEventListener(EventName::BATTLEGROUND_TAKE, this, &BattlegroundController::onTake);
    dispatcher.addEventListener(EventName::BATTLEGROUND_PICKUP, this, &BattlegroundController::onPickUpFlag);
    dispatcher.addEventListener(EventName::BATTLEGROUND_OCCUPY, this,
                                &BattlegroundController::onOccupyStronghold);
    dispatcher.addEventListener(EventName::BATTLEGROUND_TURN_IN, this,
                                &BattlegroundController::onTurnInStronghold);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &BattlegroundController::onIntoScene);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &BattlegroundController::onScreenSize);
    // The panels keep clear of the chat as it rises and comes down with the bottom bar.
    dispatcher.addEventListener(EventName::CHAT_RISE_CHANGE, this, [this] {
        // A chat that moves while the records are off the stage asks for no new layout.
        if (const BattlegroundRecordsPanel* records = BattlegroundRecordsPanel::existing();
            records != nullptr && records->isOnStage()) {
            onScreenSize();
        }
    });
    // The flag tells the direction: false on the way to the farm, true on the way back.
    dispatcher.addEventListener(EventName::GOTO_FARM, this, [this] { onFarm(false); });
    dispatcher.addEventListener(EventName::EXIT_FROM_FRAM, this, [this] { onFarm(true); });
}

BattlegroundDescriptionView& BattlegroundController::descView() {
    return *madeOnce(desc_);
}

std::size_t BattlegroundController::iconCount() const {
    // icons_ may still hold an icon that has been taken off its parent, so only those with a
    // parent count.
    return static_cast<std::size_t>(std::ranges::count_if(
        icons_, [](const Ref<DisplayObject>& icon) { return icon->parent() != nullptr; }));
}

void BattlegroundController::openSignupView() {
    signup_->setIsPop(true);
}

void BattlegroundController::signup() {
    // The request goes out from the question's callback. The lambda captures nothing, so it needs
    // no owner and may be untied from this controller.
    Alert::show("是否报名参加帮派之战，报名成功后将扣除100000帮派资金。", "注意", Alert::kYesNo,
                Callback<>::untied([] { send(39002); }));
}

void BattlegroundController::going() {
    send(39003);
}

void BattlegroundController::leave(int kind) {
    send(39004, CCMD39004{byte(kind)});
}

void BattlegroundController::review() {
    send(39001);
}

void BattlegroundController::loadRankInfo() {
    send(39021);
}

void BattlegroundController::award() {
    send(39025);
}

void BattlegroundController::loadBattleInfo() {
    send(39007);
}

void BattlegroundController::take(int place) {
    send(39008, CCMD39008{byte(place)});
}

void BattlegroundController::occupy(int zone) {
    send(39016, CCMD39016{byte(zone)});
}

void BattlegroundController::pickUp(int column, int row) {
    send(39012, CCMD39012{word(column), word(row)});
}

void BattlegroundController::turnIn(int kind, int color, int place) {
    send(39011, CCMD39011{byte(kind), byte(color), byte(place)});
}

// Answers true when the guild art is loaded. Otherwise it starts the load, hands over `again` and
// answers false, and the caller must return at once, because `again` runs it from its beginning.
// Anything a caller did before this check would therefore be done twice. Handlers that take a
// reply capture a copy of it, since the reference they were given need not live until the load
// ends.
bool BattlegroundController::guildArtReady(const Callback<>& again) {
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    if (packages.has(kGuildArt)) {
        return true;
    }
    packages.initComponent(std::string(kGuildArt), again, false);
    return false;
}

// Entering and leaving the war map.

void BattlegroundController::onIntoScene(const IntoScene& into) {
    if (into.id != kWarScene) {
        // Asked through existing(), because off the war map there may be no rank view yet, and
        // then there is nothing to close or to tell.
        if (BattlegroundRankView* rank = BattlegroundRankView::existing()) {
            if (rank->isPop()) {
                rank->setIsPop(false);
            }
            rank->setAtBattleground(false);
        }
        // The server may move the role off the war map without a leave reply (a relive in the city, a
        // teleport): the side panels belong to the war map and go with it.
        if (const BattlegroundRecordsPanel* records = BattlegroundRecordsPanel::existing();
            records && records->parent() != nullptr) {
            removeBattlegroundElements();
        }
        return;
    }
    // The arrival is announced before the new scene has started, so the work waits for START.
    scene().addEventListener(SceneManager::START, this, &BattlegroundController::onSceneStart);
}

void BattlegroundController::onSceneStart() {
    // Taken off before the map is checked, so that the listener serves one START whichever map
    // that turns out to be. The next arrival on the war map adds it again.
    scene().removeEventListener(SceneManager::START, this, &BattlegroundController::onSceneStart);
    if (scene().currentId != kWarScene) {
        return;
    }
    startWarMap();
}

// Runs twice when the art is not there yet: the first pass only starts the load, and the second
// comes from the load's callback and does the work.
void BattlegroundController::startWarMap() {
    if (!guildArtReady({this, &BattlegroundController::startWarMap})) {
        return;
    }
    // Called for its effect alone: from here on the rank view exists, and existing() in
    // onIntoScene finds it.
    BattlegroundRankView::getInstance();
    // Before the request below, so that the reply 39007 finds its handler.
    registerWarMapListeners();
    loadBattleInfo();
}

void BattlegroundController::registerWarMapListeners() {
    // The war map can be entered many times in one run. Leaving it does not take these listeners
    // off, so the flag stays set and a later arrival adds none.
    if (warMapListening_) {
        return;
    }
    warMapListening_ = true;
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(39000, this, &BattlegroundController::onMsg);
    socket.addCmdListener(39004, this, &BattlegroundController::onLeave);
    socket.addCmdListener(39005, this, &BattlegroundController::onBossKillInfo);
    socket.addCmdListener(39006, this, &BattlegroundController::onOccupyInfo);
    socket.addCmdListener(39007, this, &BattlegroundController::onBattleInfo);
    socket.addCmdListener(39008, this, &BattlegroundController::onTakeReply);
    socket.addCmdListener(39009, this, &BattlegroundController::onFinished);
    socket.addCmdListener(39010, this, &BattlegroundController::onGetInfo);
    socket.addCmdListener(39011, this, &BattlegroundController::onTurnIn);
    socket.addCmdListener(39012, this, &BattlegroundController::onPickUp);
    socket.addCmdListener(39013, this, &BattlegroundController::onDropInfo);
    socket.addCmdListener(39014, this, &BattlegroundController::onRefresh);
    socket.addCmdListener(39015, this, &BattlegroundController::onDisappear);
    socket.addCmdListener(39016, this, &BattlegroundController::onOccupy);
    socket.addCmdListener(39017, this, &BattlegroundController::onStopReceiverOccupy);
    socket.addCmdListener(39018, this, &BattlegroundController::onStopTake);
    socket.addCmdListener(39019, this, &BattlegroundController::onBattleExtraInfo);
    socket.addCmdListener(39020, this, &BattlegroundController::onPlaceShowup);
    socket.addCmdListener(39022, this, &BattlegroundController::onDisappearSmallFlag);
}

// The side panels.

void BattlegroundController::addBattlegroundElements() {
    // The quest views make room for the war panels. removeBattlegroundElements shows them again,
    // so the two methods have to stay a pair.
    TaskFollowController::getInstance().hideViews();
    const Ref<Sprite> hud = LayerManager::uiLayer();
    BattlegroundRecordsPanel& records = BattlegroundRecordsPanel::getInstance();
    // Reply 39019 can come while the panels are already up, hence the test before each addChild.
    if (!hud->contains(&records)) {
        hud->addChild(Ref<BattlegroundRecordsPanel>(&records));
    }
    records.showUp();
    // Opened again over the bar by the player, the records have their place back and the panel stands beside.
    records.whenKeptOpen({this, [this] { placeSidePanels(); }});
    // Both panels go on the HUD whatever the phase. placeSidePanels then moves the one that is not
    // wanted off the screen, which lets onPlaceShowup slide them past each other.
    BattlegroundBossPanel& bosses = BattlegroundBossPanel::getInstance();
    BattlegroundInfoPanel& info = BattlegroundInfoPanel::getInstance();
    if (!hud->contains(&bosses)) {
        hud->addChild(Ref<BattlegroundBossPanel>(&bosses));
    }
    if (!hud->contains(&info)) {
        hud->addChild(Ref<BattlegroundInfoPanel>(&info));
    }
    placeSidePanels();
}

// Lays out the whole column anew from the current phase and sizes. It may be called at any time
// while the panels are up: after a change of screen or chat, or when the player opens the records
// again. The records are moved first, because sharedPlace measures the other two from them.
void BattlegroundController::placeSidePanels() {
    BattlegroundRecordsPanel& records = BattlegroundRecordsPanel::getInstance();
    // Below the buff row, which a top of 120 covered.
    records.move(kPanelsX, panelRoom::belowBuffRow());
    BattlegroundBossPanel& bosses = BattlegroundBossPanel::getInstance();
    BattlegroundInfoPanel& info = BattlegroundInfoPanel::getInstance();
    // A slide that is still running would go on changing x after the moves below.
    Tween::killTweensOf(Ref<Object>(&bosses));
    Tween::killTweensOf(Ref<Object>(&info));
    const bool bossPhase = _state == kBossPhase;
    const SharedPlace bossesPlace = sharedPlace(bosses);
    const SharedPlace infoPlace = sharedPlace(info);
    // Only x follows the phase. The parked panel gets the y of its place too, and waits at -200 of
    // the design, enlarged like the HUD.
    bosses.move(bossPhase ? bossesPlace.at.x : onHud(kOffScreen), bossesPlace.at.y);
    info.move(bossPhase ? onHud(kOffScreen) : infoPlace.at.x, infoPlace.at.y);
    // Only the panel in view may push the records aside. What the parked one would need does not
    // count.
    records.standAside(bossPhase ? bossesPlace.recordsAside : infoPlace.recordsAside);
    // The strip's lines beside the role keep out of the panels' column, and the names of the world beneath
    // them fade, as under the HUD: 茎荒鬼将 at the map's left stands there seen from the arrival.
    ActivityController::keepClearOf(&records, true);
    ActivityController::keepClearOf(&bosses, true);
    ActivityController::keepClearOf(&info, true);
    SceneManager& scene = SceneManager::getInstance();
    scene.setWordsOverTheWorld(Ref<BattlegroundRecordsPanel>(&records), true);
    scene.setWordsOverTheWorld(Ref<BattlegroundBossPanel>(&bosses), true);
    scene.setWordsOverTheWorld(Ref<BattlegroundInfoPanel>(&info), true);
}

// Undoes addBattlegroundElements and the marks of placeSidePanels, panel by panel. Everything is
// asked through existing(), so a panel that was not made yet is passed over and none is created
// just to be removed.
void BattlegroundController::removeBattlegroundElements() {
    SceneManager* const scene = SceneManager::existing();
    if (BattlegroundRecordsPanel* records = BattlegroundRecordsPanel::existing()) {
        records->removeFromParent();
        // The show button is hidden separately from the records panel, since taking the panel off
        // its parent is not relied on to hide it.
        records->hideButton();
        ActivityController::keepClearOf(records, false);
        if (scene != nullptr) {
            scene->setWordsOverTheWorld(Ref<BattlegroundRecordsPanel>(records), false);
        }
    }
    if (BattlegroundBossPanel* bosses = BattlegroundBossPanel::existing()) {
        bosses->removeFromParent();
        ActivityController::keepClearOf(bosses, false);
        if (scene != nullptr) {
            scene->setWordsOverTheWorld(Ref<BattlegroundBossPanel>(bosses), false);
        }
    }
    if (BattlegroundInfoPanel* info = BattlegroundInfoPanel::existing()) {
        info->removeFromParent();
        ActivityController::keepClearOf(info, false);
        if (scene != nullptr) {
            scene->setWordsOverTheWorld(Ref<BattlegroundInfoPanel>(info), false);
        }
    }
    TaskFollowController::getInstance().showViews();
}

void BattlegroundController::onScreenSize() {
    // placeSidePanels reaches the panels through getInstance(), so a resize before the first war
    // has to end here and not bring them into being.
    if (BattlegroundRecordsPanel::existing() == nullptr || BattlegroundBossPanel::existing() == nullptr ||
        BattlegroundInfoPanel::existing() == nullptr) {
        return;
    }
    placeSidePanels();
    BattlegroundRecordsPanel::getInstance().onScreenSize();
}

// Takes the panel of the current phase off the HUD for the farm and puts it back afterwards. The
// other panel is already off the screen and is left alone. The contains() tests make a repeated
// event change nothing.
void BattlegroundController::onFarm(bool back) {
    BattlegroundBossPanel* bosses = BattlegroundBossPanel::existing();
    BattlegroundInfoPanel* info = BattlegroundInfoPanel::existing();
    if (bosses == nullptr || info == nullptr) {
        return;
    }
    const Ref<DisplayObject> panel =
        _state == kBossPhase ? Ref<DisplayObject>(bosses) : Ref<DisplayObject>(info);
    const Ref<Sprite> hud = LayerManager::uiLayer();
    if (back && !hud->contains(panel)) {
        hud->addChild(panel);
    } else if (!back && hud->contains(panel)) {
        panel->removeFromParent();
    }
}

// Puts up an icon that counts down the given seconds and opens the sign-up view on a click. When
// the time ends, the icon leaves both icons_ and the activity bar.
void BattlegroundController::addNoticeIcon(int seconds) {
    const Ref<ActivityIcon> icon =
        ActivityController::makeActivityIcon(ActivityIconType::ICON_battleground, std::string(kIconPicture));
    icon->setName("battlegroundIcon");
    icon->setCallback({this, [this](const MouseEvent&) { openSignupView(); }});
    // The icon owns this callback, so a strong reference inside it would make the icon own itself
    // and keep it from being freed.
    Weak<ActivityIcon> weak(icon.get());
    icon->setTimeOutCallback({this, [this, weak] {
                                  // Locked before the erase: this reference keeps the icon alive
                                  // for the removal below when icons_ held the last one.
                                  const Ref<ActivityIcon> ended = weak.lock();
                                  std::erase(icons_, Ref<DisplayObject>(ended));
                                  if (ended && ended->parent() != nullptr) {
                                      ActivityController::getInstance().removeActivityIcon(ended);
                                  }
                              }});
    icons_.push_back(icon);
    ActivityController::getInstance().addActivityIcon(icon);
    // A negative rest is raised to 0 before the cast, since -1 as an unsigned 32-bit number would
    // count down from 4294967295 seconds.
    icon->restartByNewTime(static_cast<std::uint32_t>(std::max(seconds, 0)));
}

// Writes one text both to the system feed and as a message on the screen. An empty text shows
// nothing, so callers may pass the result of a table lookup untested.
void BattlegroundController::showFeedAndToast(std::string_view text) {
    if (text.empty()) {
        return;
    }
    SystemMessageModel::getInstance().addData({.content = std::string(text)});
    Message::show(text);
}

// What the scene view asks for.

void BattlegroundController::onTake(const Ref<DisplayObject>& element) {
    const Ref<BattlegroundSite> flag = element.as<BattlegroundSite>();
    if (!flag) {
        return;
    }
    // Remembered for the reply, which does not name the flag: onTakeReply starts the countdown on
    // it and onStopTake cancels it.
    takingFlag_ = flag.get();
    // The order is the numbering: white is sent as 1, green as 2 and blue as 3, as onDisappear
    // reads them back. A flag on another tile sends nothing.
    const std::array places{whiteFlag, greenFlag, blueFlag};
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (onTile(*flag, places[i])) {
            take(static_cast<int>(i) + 1);
            return;
        }
    }
}

void BattlegroundController::onPickUpFlag(const Ref<DisplayObject>& element) {
    if (const Ref<BattlegroundDropableElement> flag = element.as<BattlegroundDropableElement>()) {
        pickUp(flag->xx, flag->yy);
    }
}

void BattlegroundController::onOccupyStronghold(const Ref<DisplayObject>& element) {
    const Ref<BattlegroundSite> stronghold = element.as<BattlegroundSite>();
    if (!stronghold) {
        return;
    }
    // Kept for onOccupy and onStopReceiverOccupy in the same way as takingFlag_. The request
    // itself goes out only for the tile that can be occupied.
    occupying_ = stronghold.get();
    if (onTile(*stronghold, emptyStronghold)) {
        occupy(kAdvancedPlace);
    }
}

void BattlegroundController::onTurnInStronghold(const Ref<DisplayObject>& element) {
    const Ref<BattlegroundSite> stronghold = element.as<BattlegroundSite>();
    if (!stronghold) {
        return;
    }
    int place = 0;
    if (onTile(*stronghold, emptyStronghold)) {
        place = kAdvancedPlace;
    } else if (onTile(*stronghold, publicStronghold)) {
        place = kPublicPlace;
    }
    // What the role carries is read from its state at this moment: isDart 13 is sent as kind 1 and
    // colour 2. With nothing carried the default trophy is sent, and the refusal comes back as a
    // code that onTurnIn words.
    const GuildWarTrophy trophy = trophyOfCarryState(ownRole().isDart);
    turnIn(trophy.kind, trophy.color, place);
}

// Replies.

void BattlegroundController::onMsg(const SCMD39000& reply) {
    // Type 3 passes both tests and shows the text in both places. A type other than 1, 2 or 3
    // passes neither and shows nothing.
    if (reply.a_type == kNoticeFeed || reply.a_type == kNoticeBoth) {
        SystemMessageModel::getInstance().addData({.content = reply.b_msg});
    }
    if (reply.a_type == kNoticeToast || reply.a_type == kNoticeBoth) {
        Message::show(reply.b_msg);
    }
}

void BattlegroundController::onReview(const SCMD39001& reply) {
    BattlegroundListView& list = BattlegroundListView::getInstance();
    // Filled before it opens, so that the list does not appear with the rows of an earlier
    // request.
    list.update(reply.a_records);
    list.setIsPop(true);
}

void BattlegroundController::onSignup(const SCMD39002& reply) {
    toastResult(kSignupTexts, reply.a_result);
    // Only a success closes the window. After a refusal it stays open under the toast.
    if (reply.a_result == kOk && signup_->isPop()) {
        signup_->setIsPop(false);
    }
}

void BattlegroundController::onGoing(const SCMD39003& reply) {
    if (!guildArtReady({this, [this, reply] { onGoing(reply); }})) {
        return;
    }
    if (reply.a_result == kOk) {
        // A success shows no text and builds nothing on the map. That work begins with the scene
        // change, in onIntoScene.
        BattlegroundRankView::getInstance().setAtBattleground(true);
        return;
    }
    toastResult(kGoingTexts, reply.a_result);
}

void BattlegroundController::onLeave(const SCMD39004& reply) {
    if (!guildArtReady({this, [this, reply] { onLeave(reply); }})) {
        return;
    }
    removeBattlegroundElements();
    // The trophy does not leave the map with the role. Without the reset trophyOfCarryState would
    // go on reading a carried flag or core from the old state.
    ownRole().isDart = 0;
    BattlegroundRankView& rank = BattlegroundRankView::getInstance();
    if (rank.isPop()) {
        rank.setIsPop(false, false);
    }
    // Ends what onFinished began with fixed(), so that the rank view can be used in the ordinary
    // way after the war.
    rank.unfixed();
}

void BattlegroundController::onBossKillInfo(const SCMD39005& reply) {
    // Raised to 0 before the cast, because a negative id would turn into a huge unsigned one.
    BattlegroundBossPanel::getInstance().disableBoss(static_cast<unsigned>(std::max<int>(reply.a_bossId, 0)));
}

void BattlegroundController::onOccupyInfo(const SCMD39006& reply) {
    BattlegroundInfoPanel::getInstance().updateInfo(1, reply.b_name);
    // Receivers are removed by colour and tile. The tile may have stood as empty or as held by
    // another guild, so both colours are cleared before the new holder's name goes up.
    scene().removeBattlegroundFlagReceiver(kHeldColor, emptyStronghold.x, emptyStronghold.y);
    scene().removeBattlegroundFlagReceiver(kEmptyColor, emptyStronghold.x, emptyStronghold.y);
    putStronghold(emptyStronghold, kHeldColor, reply.b_name);
}

void BattlegroundController::onBattleInfo(const SCMD39007& reply) {
    BattlegroundRecordsPanel& records = BattlegroundRecordsPanel::getInstance();
    // Type 0 hands over the whole list in one call. Other types carry single rows, which are
    // merged one at a time and leave the rest as they are.
    if (reply.a_type == 0) {
        records.updateInfos(reply.b_records);
        return;
    }
    for (const SCMDUpdateInfo& row : reply.b_records) {
        records.updateInfo(row);
    }
}

void BattlegroundController::onTakeReply(const SCMD39008& reply) {
    if (reply.a_result == kOk) {
        // The flag may have left the scene between the request and this reply. The lock then fails
        // and no countdown starts.
        if (const Ref<BattlegroundSite> flag = takingFlag_.lock()) {
            flag->startCountdown();
        }
        return;
    }
    showFeedAndToast(textOfCode(kTakeTexts, reply.a_result));
}

void BattlegroundController::onFinished() {
    if (!guildArtReady({this, &BattlegroundController::onFinished})) {
        return;
    }
    // Fixed before the ranks are asked for, so that the view is already in that state when
    // onRankInfo fills and opens it.
    BattlegroundRankView::getInstance().fixed();
    loadRankInfo();
}

void BattlegroundController::onGetInfo(const SCMD39010& /*reply*/) {
    // The server tells a player's type and colour, which nothing here shows.
}

void BattlegroundController::onTurnIn(const SCMD39011& reply) {
    if (reply.a_result == kOk) {
        return;
    }
    // Codes 0, 2 and 4 have their text in the first table and code 3 in the second, so one refusal
    // is worded by one table and not by both.
    toastResult(kTurnInToasts, reply.a_result);
    showFeedAndToast(textOfCode(kTurnInFeed, reply.a_result));
}

void BattlegroundController::onPickUp(const SCMD39012& reply) {
    if (reply.a_result == kOk) {
        scene().removeBattlegroundFlagDrop(reply.d_color, reply.b_x, reply.c_y);
        return;
    }
    showFeedAndToast(textOfCode(kPickUpTexts, reply.a_result));
}

void BattlegroundController::onDropInfo(const SCMD39013& reply) {
    scene().addBattlegroundFlagDrop(reply.a_type, reply.b_x, reply.c_y);
}

void BattlegroundController::onRefresh(const SCMD39014& reply) {
    scene().addBattlegroundFlag(reply.a_color, reply.b_x, reply.c_y);
}

void BattlegroundController::onDisappear(const SCMD39015& reply) {
    const std::array places{whiteFlag, greenFlag, blueFlag};
    const int zone = reply.b_zone;
    // Zones count from 1, so 2 means the green flag's tile. Without the test a zone of 0 or 4
    // would make at() throw.
    if (zone < 1 || zone > static_cast<int>(places.size())) {
        return;
    }
    const TilePoint tile = places.at(static_cast<std::size_t>(zone - 1));
    scene().removeBattlegroundFlag(reply.a_type, tile.x, tile.y);
}

void BattlegroundController::onOccupy(const SCMD39016& reply) {
    if (reply.a_result == kOk) {
        if (const Ref<BattlegroundSite> stronghold = occupying_.lock()) {
            stronghold->startCountdown();
        }
        return;
    }
    showFeedAndToast(textOfCode(kOccupyTexts, reply.a_result));
}

void BattlegroundController::onStopReceiverOccupy() {
    if (const Ref<BattlegroundSite> stronghold = occupying_.lock()) {
        stronghold->cancelCountdown();
    }
}

void BattlegroundController::onStopTake() {
    if (const Ref<BattlegroundSite> flag = takingFlag_.lock()) {
        flag->cancelCountdown();
    }
}

// Rebuilds the whole picture of the war from one reply: the phase, the panels, the bosses, the
// strongholds, the flags and the time left.
void BattlegroundController::onBattleExtraInfo(const SCMD39019& reply) {
    const std::array alive{reply.a_boss1 != 0, reply.b_boss2 != 0, reply.c_boss3 != 0};
    // A later war of the same run starts with its bosses standing again.
    _state = std::ranges::none_of(alive, std::identity{}) ? kStrongholdPhase : kBossPhase;
    addBattlegroundElements();
    BattlegroundBossPanel& bosses = BattlegroundBossPanel::getInstance();
    // Boss ids count from 1. Standing bosses are enabled explicitly, since the panel may still
    // show them as beaten from an earlier war.
    for (std::size_t i = 0; i < alive.size(); ++i) {
        const auto id = static_cast<unsigned>(i + 1);
        if (alive.at(i)) {
            bosses.enableBoss(id);
        } else {
            bosses.disableBoss(id);
        }
    }
    putStronghold(publicStronghold, kHeldColor, std::string(kPublicLabel));
    const std::array flags{reply.h_flag1.value, reply.i_flag2.value, reply.j_flag3.value};
    const std::array places{whiteFlag, greenFlag, blueFlag};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // The number is the flag's colour, and 0 means that no flag stands there.
        if (flags.at(i) > 0) {
            scene().addBattlegroundFlag(flags.at(i), places.at(i).x, places.at(i).y);
        }
    }
    BattlegroundInfoPanel& info = BattlegroundInfoPanel::getInstance();
    if (reply.d_place1 > 0) {
        putStronghold(emptyStronghold, kHeldColor, reply.e_name1);
        info.updateInfo(0, reply.e_name1);
    } else {
        putStronghold(emptyStronghold, kEmptyColor, std::string(kEmptyLabel));
        info.clearHolder();
    }
    if (reply.f_place2 > 0) {
        putStronghold(emptyStronghold, kHeldColor, reply.g_name2);
        info.updateInfo(1, reply.g_name2);
    }
    addNoticeIcon(reply.k_less);
}

// The strongholds open: the tiles are drawn at once, while the panels change places in two slides
// of half a second, the bosses out first and then the strongholds' panel in.
void BattlegroundController::onPlaceShowup() {
    // Either colour may be standing on this tile from an earlier reply, so both are cleared before
    // the empty stronghold is drawn.
    scene().removeBattlegroundFlagReceiver(kHeldColor, emptyStronghold.x, emptyStronghold.y);
    scene().removeBattlegroundFlagReceiver(kEmptyColor, emptyStronghold.x, emptyStronghold.y);
    putStronghold(emptyStronghold, kEmptyColor, std::string(kEmptyLabel));
    putStronghold(publicStronghold, kHeldColor, std::string(kPublicLabel));
    BattlegroundBossPanel& bosses = BattlegroundBossPanel::getInstance();
    BattlegroundInfoPanel& info = BattlegroundInfoPanel::getInstance();
    Tween::to(Ref<DisplayObject>(&bosses), kSlideSeconds,
              {.x = onHud(kOffScreen),
               .onComplete = {this, [this, &info] {
                                  // The phase changes only when the bosses' panel is out. Until
                                  // then a layout still treats that panel as the one in view.
                                  _state = kStrongholdPhase;
                                  // Measured now and not when the reply came, since the chat, the
                                  // screen or the role may have moved during the first slide. The
                                  // y is set at once, and only x slides.
                                  const SharedPlace place = sharedPlace(info);
                                  info.setY(place.at.y);
                                  BattlegroundRecordsPanel::getInstance().standAside(place.recordsAside);
                                  Tween::to(Ref<DisplayObject>(&info), kSlideSeconds, {.x = place.at.x});
                              }}});
}

void BattlegroundController::onRankInfo(const SCMD39021& reply) {
    if (!guildArtReady({this, [this, reply] { onRankInfo(reply); }})) {
        return;
    }
    // The sorting and numbering are done here, so the view gets its rows in the order in which it
    // is to show them.
    GuildWarRanks ranks = sortedRanks(reply);
    BattlegroundRankView& rank = BattlegroundRankView::getInstance();
    rank.flush(ranks.last, ranks.weekly, ranks.daily);
    rank.setIsPop(true);
}

void BattlegroundController::onDisappearSmallFlag(const SCMD39022& reply) {
    scene().removeBattlegroundFlagDrop(reply.d_color, reply.b_x, reply.c_y);
}

void BattlegroundController::onWhenStarted(const SCMD39023& reply) {
    addNoticeIcon(reply.a_less);
}

void BattlegroundController::onAward(const SCMD39025& reply) {
    if (reply.a_result == kOk) {
        Message::show(
            StringTool::changeTxt("获得经验: {0}, 获得灵力: {1}", reply.b_exp, reply.c_numberForSprite));
        return;
    }
    toastResult(kAwardTexts, reply.a_result);
}

void BattlegroundController::onNotifySignup(const SCMD39029& reply) {
    // The icon goes up at once, while the window is handed to openInTurn with the same time left.
    addNoticeIcon(reply.less);
    openInTurn(signup_, occasionEnding("guildWarSignUp", reply.less));
}

void BattlegroundController::onBattleStart() {
    // Unasked, the question waits behind a talk or a counting prompt, and is asked then, once for the last
    // start, unless the role has been taken onto the war map meanwhile.
    const int start = ++starts_;
    afterTheTalk({this, [this, start] {
                      if (start != starts_ || scene().currentId == kWarScene) {
                          return;
                      }
                      // A yes sends the same request as going(), so the answer comes through
                      // onGoing with its texts for a refusal.
                      Alert::show("帮派之战已经开始，是否立即进入？", "帮派之战", Alert::kYesNo,
                                  Callback<>::untied([] { send(39003); }));
                  }});
}

} // namespace korivan
