#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/BitmapData.hpp"
#include "display/HitTester.hpp"
#include "display/MovieClip.hpp"
#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/records.hpp"
#include "game/achievements/view/AchievementFrame.hpp"
#include "game/actors/ArtClip.hpp"
#include "game/actors/CountdownProgressBar.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/Item.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/actors/Player.hpp"
#include "game/arena/events.hpp"
#include "game/arena/records.hpp"
#include "game/autofight/view/HangTimeEnterView.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/bag/lootRecords.hpp"
#include "game/bag/records.hpp"
#include "game/bag/useFromBag.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/battlefield/events.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/events.hpp"
#include "game/chat/records.hpp"
#include "game/chat/view/ChatSystem.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/events.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "game/dating/events.hpp"
#include "game/dating/records.hpp"
#include "game/dialog/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/PresentsController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/anniversary/AnniversaryBlessBoard.hpp"
#include "game/festivals/view/anniversary/BlessGoodsView.hpp"
#include "game/festivals/view/anniversary/LuckWheelView.hpp"
#include "game/festivals/view/labourday/GuessingView.hpp"
#include "game/festivals/view/recharge/RechargeBlessView.hpp"
#include "game/festivals/view/valentine/ConfessionView.hpp"
#include "game/festivals/view/valentine/RollBookView.hpp"
#include "game/festivals/view/yuanxiao/CaiDengMiView.hpp"
#include "game/friends/BlessBottleMovie.hpp"
#include "game/friends/FriendController.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/friends/view/FBlessBottleView.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/guide/events.hpp"
#include "game/guide/records.hpp"
#include "game/guide/view/HelpPanel.hpp"
#include "game/guide/view/TaskGuider.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/PhaseView.hpp"
#include "game/hud/view/ShortCutItem.hpp"
#include "game/hud/view/ShortCutView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/leisure/DoubleCultivationController.hpp"
#include "game/leisure/HotSpringActions.hpp"
#include "game/leisure/events.hpp"
#include "game/leisure/records.hpp"
#include "game/mail/events.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneCamera.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/MarryShow.hpp"
#include "game/marriage/events.hpp"
#include "game/marriage/records.hpp"
#include "game/marriage/view/MarryMsg.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/records.hpp"
#include "game/meridians/events.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/PetNotification.hpp"
#include "game/practice/events.hpp"
#include "game/practice/view/GoOffLine.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "game/quests/view/MarrySay.hpp"
#include "game/quests/view/NewTaskFollowView.hpp"
#include "game/quests/view/TaskFollowView.hpp"
#include "game/quests/view/TransportRemindView.hpp"
#include "game/rankings/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/world/ElementLayer.hpp"
#include "game/scene/world/hudPieces.hpp"
#include "game/sealing/events.hpp"
#include "game/session/MainController.hpp"
#include "game/shell/LockStage.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "game/shell/tray/EquipNotification.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/shops/VIPSystemController.hpp"
#include "game/shops/events.hpp"
#include "game/shops/view/BattlegroundShopView.hpp"
#include "game/shops/view/VIPOverView.hpp"
#include "game/skills/events.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "game/sync/view/DeadedView.hpp"
#include "game/sync/view/FBLeaveView.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "game/teams/events.hpp"
#include "game/teams/records.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "game/trade/events.hpp"
#include "game/trade/records.hpp"
#include "game/trade/view/TransactionView.hpp"
#include "game/treasures/events.hpp"
#include "game/wars/BattlegroundController.hpp"
#include "game/wars/GodEvilFightingController.hpp"
#include "game/wars/GodEvilGoldModel.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "game/workshop/events.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/everyActivity.hpp"
#include "harness/hudCover.hpp"
#include "harness/items.hpp"
#include "net/CustomSocket.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/friends.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/pets.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teleports.hpp"
#include "standin/world/World.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/icons/BagFilterGoodsVo.hpp"
#include "ui/messages/BigMessage.hpp"
#include "ui/messages/Message.hpp"
#include "ui/navigation/CustomDownMenu.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace korivan::test {
namespace {

constexpr int kCity = 300;
constexpr int kRidge = 102;
constexpr int kCaveDungeon = 920;
constexpr int kSiegeField = 800;
constexpr int kGodEvilField = 780;

/// Where the chat's lines stand on the stage at the chat's first size.
Rect chatLinesAtFirstSize() {
    const Ref<ChatSystem> chat = ChatController::getInstance().chatSystem();
    const Rect area = chat->firstSizeArea();
    const Point from = chat->localToGlobal(area.topLeft());
    const Point to = chat->localToGlobal({area.right(), area.bottom()});
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}
/// The NPC of that type among those in the scene, the last listed where two stand; none if it is not there.
Ref<NPC> npcOfType(const Screen& screen, int type) {
    Ref<NPC> found;
    for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
        if (npc->npcVo && npc->npcVo->typeId == type) {
            found = npc;
        }
    }
    return found;
}
/// Where 在线礼, the online present's icon with its time or 领取 down the screen's right, draws over a piece
/// of the world. It stands on the UI layer among the panels that features put there, which the HUD's standing
/// parts leave out.
std::vector<Covering> onlinePresentOver(const Screen& screen, const Ref<DisplayObject>& piece) {
    const Ref<DisplayObject> icon = screen.find("onlinePresentsIcon");
    if (!icon || !icon->isShown()) {
        return {};
    }
    return partsOver(screen, piece, {icon});
}
constexpr int kGuildWarField = 520;
constexpr int kStoryDungeon = 961;
constexpr int kTrial = 901;
constexpr int kHotSpring = 525;
constexpr int kBanquetHall = 215;
constexpr int kLord = 20201;
constexpr int kTowerKeeper = 21100;
constexpr int kSpringKeeper = 20128;
constexpr int kGuildEnvoy = 20250;
constexpr int kLeagueOfficer = 21300;
constexpr int kQuizTeller = 20213;
constexpr int kTrialElder = 20211;
constexpr int kTrader = 20127;
constexpr int kTeleporter = 20204;
constexpr int kSlideMs = 1200;
/// A login in the god-evil event's hour, whose icon stands on the strip, and one on another evening.
constexpr const char* kInTheGodEvilHour = "Fri,21:06";
constexpr const char* kOutOfTheGodEvilHour = "Wed,21:06";
/// How long into its three seconds a ceremony line's caption has risen in and its bubble is drawn.
constexpr int kCaptionRisenMs = 700;

/// Shadows and ornaments may reach this far over the edge.
constexpr double kOverhang = 8;
/// The minimap and the presents under it take this much of the design's 800 from the right edge.
constexpr double kMinimapColumnWidth = 235;

/// The whole client on each of the three kinds of screen: as designed, with magnified windows, and stretched.
class WindowPlacement : public BeforeStandIn, public testing::WithParamInterface<WindowSize> {
protected:
    void start() {
        deviceWindow.resize(GetParam());
        enterWorld();
        advance(2000);
        fillTheHud();
    }

    /// Whatever the HUD can hold at once: in the city every activity's icon on the strip, requests of three
    /// players in the tray, a notice beside it and the chat at its largest.
    void fillTheHud() {
        if (role.record.a_mapId == kCity && withEveryActivity) {
            announceEveryActivity(role);
            advance(3000);
            closeWhatOpensByItself(*this);
        }
        std::vector<int> bots;
        for (const auto& [id, bot] : standin::zoneOf(role).bots) {
            bots.push_back(id);
        }
        bots.resize(3, 0);
        role.push(14001, SCMD14001{1, bots[0], 35, 2, "白鹿书生"});
        role.push(18001, SCMD18001{bots[1], "拜月", 40});
        role.push(24007, SCMD24007{bots[2], "铁血狂刀", 42, "狂刀队", 0});
        NotificationsManager::getInstance().addPopNotify(
            make<PopNotification>("<font color='#FFFF00'><u>双倍跑商已经开启，赶快去跑商吧</u></font>"));
        if (const auto chatSize = screen.find("ChatAutoButton")) {
            player.tap(chatSize);
        }
        advance(2500);
    }

    /// A case that plays one event from its start keeps the others' news, and their windows, away.
    bool withEveryActivity = true;

    /// The strip as a login to the stand-in as it is played brings it: fewer icons than every activity's, so
    /// larger and reaching further down, the wars', the battlefield's and the leisure's among them, by
    /// default in the hour of the god-evil event, whose icon stands there too, and after the day's guild war.
    /// Out of that hour, most of the week, the strip has one icon fewer and its icons stand larger still.
    void withTheStripOfALogin(const char* clock = kInTheGodEvilHour) {
        standIn.settings.clockShift = *standin::clockShiftTo(clock, kStartTime);
        standIn.advanceTo(kStartTime);
        withEveryActivity = false;
        standIn.settings.wars = true;
        standIn.settings.battlefield = true;
        standIn.settings.leisure = true;
    }

    /// A veteran of 45 on the ridge, the chat's size button pressed once, and into the cave by its gate.
    void enterTheCaveAsVeteran() {
        startAsVeteran(45);
        player.tap("ChatAutoButton");
        standin::moveToScene(role, 102);
        ASSERT_TRUE(advanceUntil(
            [&] { return SceneManager::getInstance().currentId == 102 && !screen.has<SceneLoading>(); }));
        advance(2000);
        raise(EventName::ENTRANCE_FB, kCaveDungeon);
        ASSERT_TRUE(advanceUntil([&] {
            return baseSceneId(SceneManager::getInstance().currentId) == kCaveDungeon &&
                   !screen.has<SceneLoading>();
        }));
    }

    /// Back over the ridge into the cave afresh, its master back in his lair and what opens at entry closed,
    /// and up its paths to `to`.
    void enterTheCaveAfreshAndWalkTo(TilePoint to) {
        standin::moveToScene(role, kRidge);
        ASSERT_TRUE(enteredScene(kRidge));
        standin::moveToScene(role, kCaveDungeon);
        ASSERT_TRUE(enteredScene(kCaveDungeon));
        advance(3000);
        closeWhatOpensByItself(*this);
        Scene::getInstance().roleMove(TileUtil::centreOf(to));
        ASSERT_TRUE(advanceUntil([&] { return SceneManager::getInstance().roleTilePos() == to; }, 60'000));
    }

    /// A veteran signed up and in the battlefield, the chat's size button pressed twice.
    void enterTheBattlefieldAsVeteran() {
        withEveryActivity = false;
        standIn.settings.battlefield = true;
        startAsVeteran();
        ASSERT_TRUE(advanceUntil([this] { return screen.has("sportEnterWindow"); }));
        player.tap("sportEnterWindow/signUp");
        ASSERT_TRUE(advanceUntil([this] { return screen.shows("战场已经开启，您是否现在进入？"); }));
        player.tapText("进入战场");
        ASSERT_TRUE(advanceUntil([this] { return screen.has("sportsList") && screen.has("sportSkillBar"); }));
        player.tap("ChatAutoButton");
        player.tap("ChatAutoButton");
        advance(2000);
    }

    /// A veteran in the city under that strip, the chat's size button pressed twice and what opens at entry
    /// closed.
    void startAsVeteranUnderTheStripOfALogin(int level) {
        withTheStripOfALogin();
        startAsVeteran(level);
        player.tap("ChatAutoButton");
        player.tap("ChatAutoButton");
        advance(2000);
        closeWhatOpensByItself(*this);
    }

    void expectInSightAtTheCitysArrival(const std::string& shot);
    void expectTheAutoWalkBannerOffTheOwnName(const char* clock);
    void expectTheSoulsTimeAsideFromTheRole(const char* clock);
    void expectClearOfTheStripUpToTheNorthEdges();
    void expectThroughTheRidgesPortalsClearOfTheHud();
    void expectTheFrozenHallClear();
    /// At the first look and every tenth of a second for three seconds after it.
    void expectInSightAsTheRoleTakesOn(int boss, bool besideTheTracker = false);
    void expectTheSquaresNpcsInSight(const std::string& shot, const std::vector<std::string>& neighbours = {},
                                     bool atTheArrival = true);
    void expectInSightForTheThirdToLogIn(const std::string& shot);
    void expectTheOwnWordsClearOfTheStrip();
    void expectTheFieldEnvoyInSight();
    void expectTheStallsNpcsClearOfTheHud(const std::string& shot);
    HeadlessClient& weddedInTheHall(bool everyActivity, const char* slot = "18:00-18:30   可预约");
    HeadlessClient& aFriendOfHisIsAsked();
    void expectTheCoupleInSight(HeadlessClient& her, const std::string& where);
    /// With `wordsToo`, the ceremony's lines keep off the three, 月老's bubble stands unfaded, and what each
    /// of the couple says keeps off the other.
    void expectTheCoupleAndTheMatchmakerInSight(HeadlessClient& her, const std::string& when,
                                                bool wordsToo = false);
    /// The groom, where he came into the hall, taps the carpet `rows` rows down and steps there; false where
    /// no tile of that row beside his column is open to a tap or he does not come to it.
    bool stepsDownTheCarpet(int rows);
    void expectTheCeremonyClearWithTheGroomRowsDown(int rows);
    /// The groom taps 月老, the ceremony's way in, and his talk opens, where he stands or once he has walked
    /// up; he asks to begin, and the two begin from their questions, until the first line's caption has risen
    /// in. The couple and 月老 are looked at under the names given, with the talk open and with his question.
    void beginTheCeremonyAtTheMatchmaker(HeadlessClient& her, const std::string& atTheTalk = {},
                                         const std::string& atTheQuestion = {});

    /// At level 40 on a tile of an event's or a dungeon's map.
    void startOn(int mapId, int x, int y) {
        role.record.j_level = 40;
        role.record.a_mapId = mapId;
        role.record.b_x = x;
        role.record.c_y = y;
        start();
    }

    /// At level 40 in the wedding hall, taken there once in the world: a login inside the hall with no
    /// banquet of the role's own running comes out in the city.
    void startInTheHall(int x = 12, int y = 24) {
        role.record.j_level = 40;
        deviceWindow.resize(GetParam());
        enterWorld();
        standin::moveToScene(role, kBanquetHall, TilePoint{x, y});
        ASSERT_TRUE(advanceUntil([&] {
            return baseSceneId(SceneManager::getInstance().currentId) == kBanquetHall &&
                   !screen.has<SceneLoading>();
        }));
        advance(2000);
        fillTheHud();
    }

    /// Whether the role stands in the scene of `sceneId` (of any copy of it) within a minute, with the
    /// loading screen gone.
    bool enteredScene(int sceneId) {
        return advanceUntil(
            [&] {
                return baseSceneId(SceneManager::getInstance().currentId) == sceneId &&
                       !screen.has<SceneLoading>();
            },
            60'000);
    }

    /// In the city after the story, with money and a side quest.
    bool expectHerdInTheClear(int monsterType, const std::string& from);

    void startAsVeteran(int level = 36, TilePoint at = {16, 33}) {
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        role.record.j_level = level;
        role.record.z3_tong = 100'000;
        role.record.a_mapId = kCity;
        role.record.b_x = at.x;
        role.record.c_y = at.y;
        standin::acceptQuest(role, 12002);
        standin::giveItems(role, SampleGoods::kIronSword);
        start();
    }

    /// A veteran of the court's level in 冥王殿, the chat folded and what opens by itself at entry closed.
    void enterTheCourt() {
        startAsVeteran(37);
        player.tap("ChatAutoButton");
        standin::moveToScene(role, kGodEvilField);
        ASSERT_TRUE(advanceUntil(
            [&] { return baseSceneId(SceneManager::getInstance().currentId) == kGodEvilField; }));
        advance(2000);
        closeWhatOpensByItself(*this);
    }

    /// From the city into the first chapter of the solo story, its opening dialogue in front.
    void enterTheFirstChapter() {
        constexpr int kFirstChapter = 1101;
        raise(EventName::SHOW_UI_SINGLECOPY);
        advance(kSlideMs);
        player.within("singleCopyView").tap("__sgstart");
        ASSERT_TRUE(advanceUntil(
            [&] {
                return baseSceneId(SceneManager::getInstance().currentId) == kFirstChapter &&
                       !screen.has<SceneLoading>() && screen.has("singleCopyDialog");
            },
            60'000));
    }

    /// Taps a story chapter's dialogue through to its end.
    void finishTheDialogue() {
        for (int line = 0; line < 12 && screen.has("singleCopyDialog"); ++line) {
            player.tap("singleCopyDialogButton");
            advance(300);
        }
        ASSERT_FALSE(screen.has("singleCopyDialog"));
        advance(kSlideMs);
    }

    template <class Payload, class... Given>
    static void raise(Event<Payload> event, Given&&... payload) {
        GameDispatcher::getInstance().dispatchEvent(event, std::forward<Given>(payload)...);
    }

    static SampleItem owned(int typeId) {
        return {.id = GoodsListManage::getInstance().getGoodsByType(typeId)->id};
    }

    void expectOnStage(const Ref<DisplayObject>& object) {
        const Rect box = object->stageBounds();
        EXPECT_TRUE(box.x >= -kOverhang && box.y >= -kOverhang &&
                    box.right() <= StageProxy::width() + kOverhang &&
                    box.bottom() <= StageProxy::height() + kOverhang)
            << fmt::format("{} lies at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", describe(*object), box.x, box.y,
                           box.right(), box.bottom());
    }

    /// Magnified with the screen as `makeScaled` magnifies every window, so its letters read as theirs do.
    void expectMagnifiedAsTheWindows(const Ref<DisplayObject>& window) {
        const auto probe = make<Sprite>();
        AssetManagement::scaleDisPlay(probe);
        const double magnified = window->localToGlobal({100, 0}).x - window->localToGlobal({0, 0}).x;
        EXPECT_NEAR(magnified, 100 * probe->scaleX(), 0.5) << describe(*window) << " keeps another size";
    }

    /// What no map covers stays black. The map is looked at alone, as a dark map under the chat may have
    /// black of its own.
    void expectNoBlackBeyondTheMap() {
        std::vector<Ref<DisplayObject>> hidden;
        for (Ref<DisplayObject> shown = LayerManager::sceneLayer(); shown->parent();
             shown = shown->parent()) {
            for (const Ref<DisplayObject>& other : shown->parent()->children()) {
                if (other != shown && other->visible()) {
                    other->setVisible(false);
                    hidden.push_back(other);
                }
            }
        }
        const Ref<BitmapData> picture = screen.picture();
        for (const Ref<DisplayObject>& other : hidden) {
            other->setVisible(true);
        }
        int black = 0;
        int seen = 0;
        for (int y = 0; y < picture->height(); y += 4) {
            for (int x = 0; x < picture->width(); x += 4) {
                ++seen;
                black += picture->getPixel(x, y) == 0 ? 1 : 0;
            }
        }
        EXPECT_LT(black, seen / 100) << "of " << seen << " points, " << black << " are black";
    }

    /// An object's own bounds also take in its hidden pages and what has scrolled out of sight.
    void expectShownPartsOnStage(const Ref<DisplayObject>& object) {
        if (!object->visible()) {
            return;
        }
        const auto container = object.as<DisplayObjectContainer>();
        if (object->mask()) {
            expectOnStage(object->mask());
        } else if (!container || container->numChildren() == 0 || object->scrollRect()) {
            expectOnStage(object);
        } else {
            for (const Ref<DisplayObject>& part : container->children()) {
                expectShownPartsOnStage(part);
            }
        }
    }

    /// Lets things slide into place, checks every open window and saves a picture.
    void look(const std::string& name) {
        SCOPED_TRACE(name);
        advance(kSlideMs);
        screen.shot(fmt::format("placement-{}-{}", GetParam().width, name));
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            expectShownPartsOnStage(window);
            expectCloseButtonShown(window);
        }
        for (const Ref<Alert>& dialog : screen.findAll<Alert>()) {
            expectShownPartsOnStage(dialog);
        }
        expectNoHudPartOver();
        expectNoPanelOverTheHud();
        expectNoCardOver();
    }

    /// A card that comes by itself lies under what the player has in front and must answer.
    void expectNoCardOver() {
        for (const Covering& covering : cardsOverTheOpened(screen)) {
            ADD_FAILURE() << describe(covering);
        }
    }

    /// The map under the HUD, the HUD under windows: no standing part of the HUD draws over a window, a
    /// board, a menu or a dialog.
    void expectNoHudPartOver() {
        for (const Covering& covering : hudCoverings(screen)) {
            ADD_FAILURE() << describe(covering);
        }
    }

    /// The other way round: a feature's own panel on the HUD, such as a battle's bar, a damage list or an
    /// exit, stands clear of the HUD's standing parts.
    void expectNoPanelOverTheHud() {
        for (const PanelOver& over : panelsOverTheHud(screen)) {
            ADD_FAILURE() << describe(over);
        }
    }

    /// A window's own body must not bury its close button; another window standing over it, or the shade of a
    /// modal one in front, may.
    void expectCloseButtonShown(const Ref<PopContainer>& window) {
        const Ref<InteractiveObject>& button = window->closeBtn;
        if (!button || button->parent().get() != window.get() || !button->visible() || !window->visible()) {
            return;
        }
        const Rect box = button->stageBounds();
        const bool underAnother =
            std::ranges::any_of(screen.findAll<PopContainer>(), [&](const Ref<PopContainer>& other) {
                const auto layer = window->parent();
                const bool shaded = other->modeWindow && other->modeSprite &&
                                    other->modeSprite->isOnStage() && other->parent() == layer &&
                                    layer->getChildIndex(other) > layer->getChildIndex(window);
                return other != window && other->visible() &&
                       (shaded || other->stageBounds().intersects(box));
            });
        const bool onStage = box.x >= 0 && box.y >= 0 && box.right() <= StageProxy::width() &&
                             box.bottom() <= StageProxy::height();
        if (!underAnother && onStage) {
            EXPECT_TRUE(player.canReach(button)) << describe(*window) << " buries its close button";
            EXPECT_GT(screen.shownShare(button), 0.7) << describe(*window) << " draws over its close button";
        }
    }

    /// Where each icon of the activity strip stands, in the order of its two rows.
    static std::vector<Point> stripIconPlaces() {
        std::vector<Point> places;
        for (DisplayObjectContainer* row :
             {static_cast<DisplayObjectContainer*>(&ActivityPanelView::getInstance()),
              static_cast<DisplayObjectContainer*>(&GActivityPanelView::getInstance())}) {
            for (const Ref<DisplayObject>& icon : row->children()) {
                places.push_back(icon->localToGlobal({0, 0}));
            }
        }
        return places;
    }

    /// The icons of the strip, drawn, in the order of its two rows.
    static std::vector<Ref<DisplayObject>> stripIcons() {
        std::vector<Ref<DisplayObject>> icons;
        for (DisplayObjectContainer* row :
             {static_cast<DisplayObjectContainer*>(&ActivityPanelView::getInstance()),
              static_cast<DisplayObjectContainer*>(&GActivityPanelView::getInstance())}) {
            for (const Ref<DisplayObject>& icon : row->children()) {
                if (icon->isShown()) {
                    icons.push_back(icon);
                }
            }
        }
        return icons;
    }

    /// The strip keeps to its band at the top, two lines from the portrait to the minimap, however many icons
    /// it holds: never down the right edge under the minimap and the presents, nor into the middle of the
    /// play area beside the role.
    void expectTheStripInItsBand(const std::string& where) {
        SCOPED_TRACE(where);
        std::set<int> lineTops;
        for (const Ref<DisplayObject>& icon : stripIcons()) {
            lineTops.insert(static_cast<int>(std::lround(icon->localToGlobal({0, 0}).y)));
        }
        ASSERT_FALSE(lineTops.empty());
        EXPECT_LE(lineTops.size(), 2U) << "the icons stand on " << lineTops.size() << " lines";
        const int secondLine = *std::next(lineTops.begin(), std::min<std::ptrdiff_t>(1, lineTops.size() - 1));
        for (const Ref<DisplayObject>& icon : stripIcons()) {
            const Rect box = icon->stageBounds();
            const Point origin = icon->localToGlobal({0, 0});
            EXPECT_LE(origin.y, secondLine + 1)
                << fmt::format("{} stands in the play area at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                               describe(*icon), box.x, box.y, box.right(), box.bottom());
        }
    }

    /// The chosen player's frame stands at its own place under the strip's first line, in front of the icons
    /// of the second that reach there, and not down in the play area over the names of the chosen player and
    /// the own role.
    void expectTheFrameAtItsPlace(const PhaseView& frame) {
        const Point place = frame.localToGlobal({0, 0});
        EXPECT_NEAR(place.x, hudScale::uniform(220), 1) << "the frame stands off its place";
        EXPECT_NEAR(place.y, hudScale::uniform(80), 1) << "the frame stands off its place";
        const Rect box = frame.stageBounds();
        // The chosen player, who may stand just below it, keeps the middle of his name in sight.
        const auto& players = Scene::getInstance().PlayerDic();
        for (const int id : {frame.playID, role.id()}) {
            const auto found = players.find(id);
            ASSERT_NE(found, players.end()) << id;
            const Rect name = found->second->nameLayer->stageBounds();
            EXPECT_FALSE(id == role.id() ? name.intersects(box) : box.contains(name.center())) << fmt::format(
                "the frame at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies on the name of {} at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f})",
                box.x, box.y, box.right(), box.bottom(), id, name.x, name.y, name.right(), name.bottom());
        }
        for (const Ref<DisplayObject>& icon : stripIcons()) {
            const Rect under = icon->stageBounds().intersection(box);
            if (!under.isEmpty()) {
                const Ref<DisplayObject> front = Stage::getInstance().targetAt(under.center());
                EXPECT_TRUE(front && frame.contains(front))
                    << describe(*icon) << " stands in front of the frame";
            }
        }
        // A name fades under what the frame draws, not under the clear corner right of its level badge, where
        // the name of the role or of a player just below the frame would fade with nothing over it.
        {
            const SceneManager& world = SceneManager::getInstance();
            const Point corner{box.right() - 2, box.bottom() - 2};
            const auto holds = [&](const Rect& area) { return area.contains(corner); };
            EXPECT_TRUE(std::ranges::any_of(world.lastingHudOverTheWorld(), holds) ||
                        std::ranges::none_of(world.hudOverTheWorld(), holds))
                << fmt::format(
                       "a name at ({:.0f}, {:.0f}), right of the frame's badge, fades under the frame",
                       corner.x, corner.y);
        }
        // Nor does the time or the caption of an icon that it covers show through it or hang from its foot,
        // where they read as the chosen player's own, as 祈福's countdown beside the level badge.
        for (const Ref<DisplayObject>& icon : stripIcons()) {
            if (!box.contains(icon->stageBounds().center())) {
                continue;
            }
            for (const Ref<TextField>& text : screen.within(icon).findAll<TextField>()) {
                const Rect words = text->stageBounds();
                if (text->text().empty() || words.center().x < box.x || words.center().x > box.right() ||
                    words.bottom() <= box.y || words.y > box.bottom() + 10) {
                    continue;
                }
                EXPECT_LT(screen.shownShare(text), 0.02)
                    << "\"" << text->text() << "\" of " << describe(*icon) << " shows under the frame";
            }
        }
    }

    /// The same for a window that must be open, after which all are closed.
    void lookAndClose(const std::string& name) {
        look(name);
        EXPECT_TRUE(screen.has<PopContainer>()) << name;
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            window->setIsPop(false);
        }
        advance(kSlideMs);
    }
};

TEST_P(WindowPlacement, HudAndChat) {
    startAsVeteran();
    look("hud-folded");
    player.tap("UI_people");
    look("hud-unfolded");
    for (const char* part : {"UI_people", "UI_buttom", "UI_pkAutoBtn", "mapBtn", "ChatAutoButton"}) {
        expectOnStage(screen.get(part));
    }
    player.fill("chatPanel/input", "大家好a001").key(KeyCode::ENTER);
    player.tap("chatPanel/FaceIcon");
    look("chat-large");
    expectOnStage(screen.get("chatPanel/input"));
    player.tap("ChatAutoButton");

    const int bot = standin::zoneOf(role).bots.begin()->first;
    raise(ChatEvent::CREATE_PRIVATE_CHAT, ChatPartner{bot, "林月如", 1, 2});
    player.tap("personalChatMoveBtn");
    lookAndClose("private-chat");
    raise(ChatEvent::SHOW_UI_HORN);
    lookAndClose("horn");
    raise(EventName::OPEN_ADD_FRIEND);
    lookAndClose("add-friend");
    raise(EventName::SETTING_VIEW);
    lookAndClose("settings");
    player.tap("mapBtn");
    look("map");
    player.tapText("世界");
    lookAndClose("world-map");
}

TEST_P(WindowPlacement, TheTargetFrameAndItsMenu) {
    startAsVeteran(45);
    const auto others = Scene::getInstance().PlayerDic();
    const auto other =
        std::ranges::find_if(others, [&](const auto& each) { return each.first != role.id(); });
    ASSERT_NE(other, others.end());
    const std::vector<Point> iconsBefore = stripIconPlaces();
    raise(EventName::SHOW_PLAYER_PANEL, other->first);
    look("target-frame");
    const Ref<PhaseView> frame = screen.get<PhaseView>();
    // The world stays where it was; the own role's name, where the frame stands on it, fades under it.
    advance(500);
    const Ref<DisplayObject> ownName = Scene::getInstance().role()->nameLayer;
    const Rect nameBox = ownName->stageBounds();
    EXPECT_TRUE(!frame->place().intersects(nameBox) || ownName->alpha() < 1)
        << fmt::format("the frame stands on the bright own name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                       nameBox.x, nameBox.y, nameBox.right(), nameBox.bottom());
    for (const Covering& covering : hudPartsOver(screen, frame)) {
        ADD_FAILURE() << describe(covering);
    }
    // Nor does it lie on the quest tracker beside it.
    {
        const Rect local = frame->place();
        const Point corner = frame->parent()->localToGlobal({local.x, local.y});
        const Point far = frame->parent()->localToGlobal({local.right(), local.bottom()});
        const Rect placed{corner.x, corner.y, far.x - corner.x, far.y - corner.y};
        for (const Rect& piece : drawnPieces(*screen.get("newTaskFollow"))) {
            EXPECT_FALSE(placed.intersects(piece)) << fmt::format(
                "the frame at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies on the quest tracker at ({:.0f}, {:.0f}) "
                "to ({:.0f}, {:.0f})",
                placed.x, placed.y, placed.right(), placed.bottom(), piece.x, piece.y, piece.right(),
                piece.bottom());
        }
    }
    // The strip's icons keep their places as a player is chosen, in their band at the top, out of the
    // middle of the play area, where the frame's menu opens. The band's second line runs under the frame,
    // which stands in front of the icons it covers and takes their taps until it goes.
    EXPECT_EQ(stripIconPlaces(), iconsBefore) << "the strip's icons moved as the frame came";
    expectTheStripInItsBand("with the frame");
    expectTheFrameAtItsPlace(*frame);
    const Rect own = Scene::getInstance().role()->stageBounds();
    EXPECT_FALSE(ActivityController::stripMeets({0, own.y, own.right(), StageProxy::height() - own.y}))
        << "an icon stands in the middle of the play area or left of it";
    std::vector<std::pair<Ref<DisplayObject>, Point>> covered;
    for (const Ref<DisplayObject>& icon : stripIcons()) {
        const Rect under = icon->stageBounds().intersection(frame->place());
        if (!under.isEmpty()) {
            const Point middle{under.x + under.width / 2, under.y + under.height / 2};
            const Ref<DisplayObject> front = Stage::getInstance().targetAt(middle);
            EXPECT_TRUE(front && frame->contains(front))
                << describe(*icon) << " stands in front of the frame";
            covered.emplace_back(icon, middle);
        }
    }
    player.tap(frame->getChildAt(0));
    look("target-menu");
    const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
    for (const Covering& covering : hudPartsOver(screen, menu)) {
        ADD_FAILURE() << describe(covering);
    }
    for (const char* entry :
         {"拜师申请", "发送信件", "跟随", "发起交易", "组队邀请", "发送私聊", "加为好友"}) {
        const auto shown = screen.within(menu).findByText(entry);
        ASSERT_FALSE(shown.empty()) << entry;
        EXPECT_TRUE(player.canReach(shown.front())) << entry << " is not the topmost thing under the finger";
    }
    // The players round the chosen one walk about and step between, and the selection is refreshed and lost
    // meanwhile: the menu stays for the player's choice, and stays in front.
    std::vector<int> strollers;
    for (const auto& [id, each] : others) {
        if (id != role.id() && id != other->first) {
            strollers.push_back(id);
        }
    }
    for (int step = 0; step < 8; ++step) {
        for (const int id : strollers) {
            raise(EventName::SHOW_PLAYER_PANEL, id);
        }
        raise(EventName::HIDE_ELEMENT_PANEL);
        advance(200);
    }
    look("target-menu-strollers");
    ASSERT_TRUE(screen.has<CustomDownMenu>()) << "the menu went while the world moved round it";
    for (const Covering& covering : hudPartsOver(screen, menu)) {
        ADD_FAILURE() << describe(covering);
    }
    EXPECT_TRUE(player.canReach(screen.within(menu).findByText("加为好友").front()));
    raise(EventName::SHOW_PLAYER_PANEL, other->first);
    player.tap("ChatAutoButton");
    player.tap(frame->getChildAt(0));
    look("target-menu-small-chat");
    // As the frame goes, the icons that it covered are there again.
    raise(EventName::HIDE_ELEMENT_PANEL);
    advance(7000);
    look("target-frame-gone");
    ASSERT_FALSE(frame->isShown());
    for (const auto& [icon, point] : covered) {
        const Ref<DisplayObject> front = Stage::getInstance().targetAt(point);
        EXPECT_TRUE(front && icon.as<DisplayObjectContainer>()->contains(front))
            << describe(*icon) << " is not there again as the frame goes";
    }
}

TEST_P(WindowPlacement, TheChosenPlayersFrameStandsAtItsPlaceUnderTheStripOfALogin) {
    // The strip of a login reaches down over the frame's place: the frame stays there, in front of the
    // icons it covers, where at 1280 x 720 it went down under them into the middle of the screen, onto the
    // chosen player's name and the names round the role. The role's own name stays in sight below it.
    startAsVeteranUnderTheStripOfALogin(45);
    const auto others = Scene::getInstance().PlayerDic();
    const auto other =
        std::ranges::find_if(others, [&](const auto& each) { return each.first != role.id(); });
    ASSERT_NE(other, others.end());
    raise(EventName::SHOW_PLAYER_PANEL, other->first);
    advance(1000);
    look("target-frame-login-strip");
    const Ref<PhaseView> frame = screen.get<PhaseView>();
    const Ref<DisplayObject> ownName = Scene::getInstance().role()->nameLayer;
    const Rect nameBox = ownName->stageBounds();
    const Rect box = frame->stageBounds();
    const std::string where = fmt::format(
        "the frame at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), the own name at ({:.0f}, {:.0f}) to "
        "({:.0f}, {:.0f})",
        box.x, box.y, box.right(), box.bottom(), nameBox.x, nameBox.y, nameBox.right(), nameBox.bottom());
    EXPECT_FALSE(box.intersects(nameBox)) << where;
    expectTheFrameAtItsPlace(*frame);
    for (const Covering& covering : hudPartsOver(screen, frame)) {
        ADD_FAILURE() << describe(covering);
    }
    player.tap(frame->getChildAt(0));
    look("target-menu-login-strip");
    ASSERT_TRUE(screen.has<CustomDownMenu>());
    EXPECT_TRUE(player.canReach(screen.within(screen.get<CustomDownMenu>()).findByText("加为好友").front()));
}

/// Under a login's strip, whose icons reach down towards the middle, the banner of a walk to another map
/// stays off the role's own name and figure: above them where there is room, else under the role's feet. It
/// keeps out of the row where the scrolling safety notice passes, which would run through it, and from under
/// the head of a private chat that arrives in the tray's row as the role walks.
void WindowPlacement::expectTheAutoWalkBannerOffTheOwnName(const char* clock) {
    // By the village's north edge, where the camera stops and the role stands above the middle.
    constexpr int kVillage = 101;
    withTheStripOfALogin(clock);
    startOn(kVillage, 20, 8);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    Message::display("官方人员不会向您索要账号和密码，请谨防受骗。");
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kNpc, .sceneId = kCity, .npcId = kQuizTeller});
    ASSERT_TRUE(advanceUntil([&] { return screen.has("autoPathBanner"); }, 3000)) << "no banner";
    const std::string hour = clock == kInTheGodEvilHour ? "" : "-out-of-the-hour";
    look("auto-walk-banner" + hour);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    // From the top of the name down to the feet.
    const auto figure = [&] {
        const Rect name = own->nameLayer->stageBounds();
        return Rect{name.x, name.y, name.width,
                    std::max(name.bottom(), own->localToGlobal({0, 0}).y) - name.y};
    };
    const auto where = [](const char* what, const Rect& box) {
        return fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", what, box.x, box.y, box.right(),
                           box.bottom());
    };
    const Rect banner = screen.get("autoPathBanner")->stageBounds();
    EXPECT_FALSE(banner.intersects(figure()))
        << where("the banner", banner) << " hides " << where("the role", figure());
    EXPECT_FALSE(ActivityController::stripMeets(banner)) << "the banner lies on the strip's icons";
    // Nor later on, where the camera stops at the map's edge and the role walks on across the screen, and
    // where a stranger's private line puts a head into the tray's row.
    std::map<std::string, int> faults;
    const auto expectClear = [&](const char* what, const Rect& banner, const Rect& other, int step) {
        if (banner.intersects(other) && faults[what]++ == 0) {
            look(fmt::format("auto-walk-banner-{}{}", what, hour));
            ADD_FAILURE() << "at " << step * 100 << " ms " << where("the banner", banner) << " meets "
                          << where(what, other);
        }
    };
    for (int step = 0; step < 200 && screen.has("autoPathBanner"); ++step) {
        if (step == 10) {
            FriendController::getInstance().addChatHead({7, "白鹿书生", 1, 1});
        }
        advance(100);
        if (!screen.has("autoPathBanner")) {
            break;
        }
        const Rect now = screen.get("autoPathBanner")->stageBounds();
        expectClear("the-role", now, figure(), step);
        expectClear("the-notice", now, Message::stripArea(), step);
        for (const Rect& piece : NotificationsManager::getInstance().neighbourAreas()) {
            expectClear("the-heads", now, piece, step);
        }
    }
}

TEST_P(WindowPlacement, TheAutoWalkBannerLeavesTheOwnNameInSight) {
    expectTheAutoWalkBannerOffTheOwnName(kInTheGodEvilHour);
}

TEST_P(WindowPlacement, TheAutoWalkBannerLeavesTheOwnNameInSightOutOfTheGodEvilHour) {
    expectTheAutoWalkBannerOffTheOwnName(kOutOfTheGodEvilHour);
}

TEST_P(WindowPlacement, TheOwnNameStaysClearOfTheStripWhereverTheRoleWalksInTheCity) {
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    SceneManager& scene = SceneManager::getInstance();
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const Point spawn = *scene.rolePos();
    // With another player chosen, whose frame stands at the top.
    for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
        if (id != role.id()) {
            raise(EventName::SHOW_PLAYER_PANEL, id);
            break;
        }
    }
    advance(1500);
    const auto expectNameClear = [&](const std::string& when, bool still = true) {
        const Rect name = own->nameLayer->stageBounds();
        EXPECT_FALSE(ActivityController::stripMeets(name))
            << fmt::format("{}: the name meets an icon at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", when, name.x,
                           name.y, name.right(), name.bottom());
        // The chosen player's frame is no part of the camera's rule: the name fades under it, a few frames
        // behind a walking role, as every name under the HUD does.
        const PhaseView& chosen = PhaseView::getInstance();
        EXPECT_TRUE(!still || !chosen.isShown() || !chosen.place().intersects(name) ||
                    own->nameLayer->alpha() < 1)
            << fmt::format(
                   "{}: the name lies bright where the chosen player's frame stands, at ({:.0f}, {:.0f}) "
                   "to ({:.0f}, {:.0f})",
                   when, name.x, name.y, name.right(), name.bottom());
    };
    expectNameClear("standing where the role came in");
    look("own-name-standing");
    // The camera lets the role walk about the middle of the screen before it follows, and eases after it: in
    // each direction the role walks well past where the camera begins to follow, and its name stays clear
    // all the way and where it stops.
    const Point reach{StageProxy::width() / 4, StageProxy::height() / 4};
    for (const auto& [dx, dy] :
         {std::pair{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}) {
        const std::string way = fmt::format("walking ({}, {})", dx, dy);
        scene.setRolePos(spawn);
        advance(1500);
        ASSERT_TRUE(Scene::getInstance().roleMove(spawn + Point(dx * reach.x, dy * reach.y))) << way;
        for (int frame = 0; frame < 100 && own->isMoving(); ++frame) {
            advance(250);
            expectNameClear(way, false);
        }
        advance(1500);
        EXPECT_GT((*scene.rolePos() - spawn).length(), reach.y / 2) << way << " went nowhere";
        expectNameClear(way + " and stopping");
        if (dx == 1 && dy == -1) {
            look("own-name-walked-up-right");
        }
    }
    // At the top of the city, beside the palace, the camera stops at the map's edge: the role goes no higher
    // than where its name stays under the first line of icons.
    TilePoint top{4, 12};
    while (TileValue::isOpen(scene.checkTilePoint({top.x, top.y - 1}))) {
        --top.y;
    }
    scene.setRolePos(TileUtil::centreOf(top));
    advance(3000);
    look("own-name-at-the-top");
    const Rect name = own->nameLayer->stageBounds();
    const std::vector<Ref<DisplayObject>> icons = stripIcons();
    double firstLine = StageProxy::height();
    for (const Ref<DisplayObject>& icon : icons) {
        firstLine = std::min(firstLine, icon->localToGlobal({0, 0}).y);
    }
    for (const Ref<DisplayObject>& icon : icons) {
        if (std::abs(icon->localToGlobal({0, 0}).y - firstLine) < 1) {
            EXPECT_FALSE(icon->stageBounds().intersects(name)) << fmt::format(
                "at ({}, {}) the name lies under {} of the first line", top.x, top.y, describe(*icon));
        }
    }
}

/// How much of what the element draws a press would reach it on: on the stage, and with nothing of the HUD or
/// a window in front.
double tappableShare(const Ref<DisplayObject>& element) {
    const auto* const hit = dynamic_cast<const IElement*>(element.get());
    const Ref<DisplayObjectContainer> holder = element->parent();
    if (hit == nullptr || !holder || !element->isShown()) {
        return 0;
    }
    Stage& stage = Stage::getInstance();
    const Rect area = element->stageBounds();
    const Rect screenArea{0, 0, StageProxy::width(), StageProxy::height()};
    constexpr int kSteps = 12;
    int drawn = 0;
    int reached = 0;
    for (int down = 0; down <= kSteps; ++down) {
        for (int across = 0; across <= kSteps; ++across) {
            const Point point{area.x + area.width * across / kSteps, area.y + area.height * down / kSteps};
            if (!hit->hitTest(holder->globalToLocal(point))) {
                continue;
            }
            if (!screenArea.contains(point)) {
                continue;
            }
            ++drawn;
            const Ref<DisplayObject> front = stage.targetAt(point);
            reached += front && LayerManager::sceneLayer()->contains(front) ? 1 : 0;
        }
    }
    return drawn > 0 ? static_cast<double>(reached) / drawn : 0;
}

TEST_P(WindowPlacement, EveryNpcMonsterAndPortalCanBeTappedFromBesideIt) {
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    // The HUD's standing parts at their fullest; a notice goes at the player's first tap on it.
    const auto dismissNotices = [&] {
        for (const Ref<PopNotification>& notice : screen.findAll<PopNotification>()) {
            NotificationsManager::getInstance().removeNotification(notice);
        }
    };
    const standin::WorldPlan& world = role.server.state<standin::World>().plan;
    SceneManager& scene = SceneManager::getInstance();
    // Of what it draws, a press on this much at the least reaches it.
    constexpr double kMostOfIt = 0.5;
    // The people, monsters and portals of the maps: for each, the role comes up to it from each side, two
    // and three tiles off, until from one of those places a press on most of it reaches it past the HUD.
    struct Target {
        std::string what;
        TilePoint tile;
        std::function<Ref<DisplayObject>()> find;
        /// Monsters are looked at from beyond where they would attack.
        std::vector<int> distances{2, 3};
    };
    const auto nearest = [](const auto& all, TilePoint tile) {
        Ref<DisplayObject> found;
        int best = 6;
        for (const auto& each : all) {
            const TilePoint at = TileUtil::tileOf(each->position());
            if (const int off = std::max(std::abs(at.x - tile.x), std::abs(at.y - tile.y) / 2); off < best) {
                best = off;
                found = each;
            }
        }
        return found;
    };
    for (const int id : {300, 101, 102, 107, 214, 215, 780, 610, 105, 104, 106}) {
        const standin::ScenePlan& plan = world.scenes.at(id);
        SCOPED_TRACE(plan.name);
        std::vector<Target> targets;
        for (const NPCNode& npc : plan.npcs) {
            targets.push_back({npc.c_name, {npc.d_x, npc.e_y}, [&, tile = TilePoint{npc.d_x, npc.e_y}] {
                                   return nearest(screen.findAll<NPC>(), tile);
                               }});
        }
        for (const ExitNode& portal : plan.portals) {
            targets.push_back({fmt::format("the portal to {}", world.scenes.at(portal.b_id).name),
                               {portal.d_x, portal.e_y},
                               [&, tile = TilePoint{portal.d_x, portal.e_y}] {
                                   return nearest(screen.findAll<Exit>(), tile);
                               }});
        }
        for (const standin::Spawn& spawn : plan.spawns) {
            // Herbs and ores come and go as they are gathered.
            if (world.monsters.at(spawn.monsterType).isGathered()) {
                continue;
            }
            targets.push_back({world.monsters.at(spawn.monsterType).record.i_name,
                               spawn.centre,
                               [&, tile = spawn.centre] { return nearest(screen.findAll<Monster>(), tile); },
                               {4, 5}});
        }
        standin::moveToScene(role, id, plan.arrival);
        ASSERT_TRUE(advanceUntil([id] { return baseSceneId(SceneManager::getInstance().currentId) == id; }));
        advance(2000);
        closeWhatOpensByItself(*this);
        look(fmt::format("everyone-tappable-{}", id));
        expectTheStripInItsBand(plan.name);
        for (const Target& target : targets) {
            std::vector<TilePoint> stands;
            for (const int distance : target.distances) {
                for (const auto& [dx, dy] :
                     {std::pair{0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, -1}, {1, -1}}) {
                    const TilePoint stand{target.tile.x + dx * distance, target.tile.y + dy * distance * 2};
                    if (TileValue::isOpen(scene.checkTilePoint(stand))) {
                        stands.push_back(stand);
                    }
                }
            }
            ASSERT_FALSE(stands.empty()) << target.what;
            // Where the role comes in, the server tells of what stands round it.
            standin::moveToScene(role, id, stands.front());
            ASSERT_TRUE(advanceUntil([&] {
                return scene.rolePos() && scene.roleTilePos() == stands.front();
            })) << target.what;
            advance(1500);
            // A monster that is not back at its place yet as the role comes in is there a few seconds later.
            ASSERT_TRUE(advanceUntil([&] { return static_cast<bool>(target.find()); }, 10'000))
                << target.what << " is not in sight";
            const Ref<DisplayObject> element = target.find();
            double best = 0;
            for (const TilePoint stand : stands) {
                if (best < kMostOfIt) {
                    scene.setRolePos(TileUtil::centreOf(stand));
                    advance(1500);
                    dismissNotices();
                    ASSERT_FALSE(screen.has<DeadedView>()) << target.what << " killed the role";
                    best = std::max(best, tappableShare(element));
                }
            }
            const Rect box = element->stageBounds();
            EXPECT_GE(best, kMostOfIt) << fmt::format(
                "{} at ({}, {}) lies under the HUD from every side; last at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                target.what, target.tile.x, target.tile.y, box.x, box.y, box.right(), box.bottom());
        }
    }
}

TEST_P(WindowPlacement, APetsReminderStandsClearOfTheNotices) {
    startAsVeteran();
    // The goddess out and unhappy: her reminder comes to the tray's row while a 提示 notice rests beside it.
    raise(EventName::PET_REFRESH_LEFT_BAR, PetBarState{.happy = 5, .maxHappy = 100, .petId = 1});
    // Flying in to the row or resting there, it never draws over the notice, whose title and link stay whole.
    const auto expectClear = [&](const std::string& when) {
        ASSERT_TRUE(screen.has<PetNotification>()) << when;
        for (const Ref<PopNotification>& notice : screen.findAll<PopNotification>()) {
            if (!notice->isShown()) {
                continue;
            }
            for (const Covering& covering : hudPartsOver(screen, notice)) {
                if (covering.hudPart.find("PetNotification") != std::string::npos) {
                    ADD_FAILURE() << when << ": " << describe(covering);
                }
            }
        }
    };
    for (int waited = 0; waited < 2500; waited += 100) {
        advance(100);
        expectClear(fmt::format("after {} ms", waited + 100));
    }
    ASSERT_TRUE(screen.has<PetNotification>());
    look("pet-reminder-and-notices");
    expectClear("landed");
    player.tap("UI_people");
    look("pet-reminder-and-notices-raised");
    expectClear("with the bar raised");
}

TEST_P(WindowPlacement, NamesInTheWorldFadeUnderTheHudsIconsAndWords) {
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const std::vector<Rect>& hud = SceneManager::getInstance().hudOverTheWorld();
    ASSERT_FALSE(hud.empty());
    int faded = 0;
    // The role walks about the city, up to the palace, and the names over the heads of the people round it
    // pass under the HUD.
    const Point spawn = *SceneManager::getInstance().rolePos();
    for (const Point step : {Point{0, 0}, Point{-240, -200}, Point{240, -200}, Point{0, -420}}) {
        if (step != Point{}) {
            ASSERT_TRUE(Scene::getInstance().roleMove(spawn + step));
            advance(4000);
        }
        look(fmt::format("names-under-the-hud-{:.0f}-{:.0f}", step.x, step.y));
        const auto check = [&](const std::string& who, const DisplayObject& name) {
            if (!name.isOnStage()) {
                return;
            }
            const Rect box = name.stageBounds();
            const bool under =
                std::ranges::any_of(hud, [&box](const Rect& area) { return area.intersects(box); });
            faded += under ? 1 : 0;
            EXPECT_EQ(name.alpha() < 0.5, under) << who
                                                 << fmt::format(" at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                                                box.x, box.y, box.right(), box.bottom());
        };
        for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
            check(describe(*npc), *npc->nameLabel());
        }
    }
    EXPECT_GT(faded, 0) << "no name came under the HUD";
}

/// What the player says stands in its bubble over the role's head for half a minute: where the role stands in
/// the city, under the strip's two lines of icons, the camera takes the role down while the words show, as
/// far as brings them out from under the icons and their timers, and back up once they have gone.
void WindowPlacement::expectTheOwnWordsClearOfTheStrip() {
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    ASSERT_TRUE(own);
    const double before = own->nameLayer->stageBounds().y;
    raise(EventName::SCENE_CHAT,
          SceneChat{.id = own->id(), .content = "有没有一起做任务的？一起去打灰狼吧a004"});
    advance(3000);
    look("own-words-in-the-city");
    ASSERT_GT(own->chatLayer->numChildren(), 0) << "the role says nothing";
    EXPECT_EQ(own->chatLayer->alpha(), 1) << "the role's own words fade";
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(own->chatLayer), Ref<DisplayObject>(own->nameLayer), Ref<DisplayObject>(own)}) {
        const Rect box = part->stageBounds();
        EXPECT_GE(box.y, 0) << describe(*part) << " stands above the screen's top edge";
        for (const Covering& covering : hudPartsOver(screen, part)) {
            ADD_FAILURE() << describe(*part) << ": " << describe(covering);
        }
    }
    advance(31'000);
    EXPECT_EQ(own->chatLayer->numChildren(), 0) << "the words stay";
    EXPECT_NEAR(own->nameLayer->stageBounds().y, before, 20)
        << "the role stays down once its words have gone";
}

TEST_P(WindowPlacement, TheRolesOwnWordsStandClearOfTheStripInTheCity) {
    expectTheOwnWordsClearOfTheStrip();
}

TEST_P(WindowPlacement, TheRolesOwnWordsStandClearOfTheStripOfALoginInTheCity) {
    withTheStripOfALogin();
    expectTheOwnWordsClearOfTheStrip();
}

/// The longest line that the chat's input takes, fifty characters, stands in a bubble of seven rows over the
/// role's head. Up 财神试炼's court, where the map's top edge keeps the camera from taking the role further
/// down the screen, the bubble ran up over the screen's top edge at 1280 x 720. Wherever the role stands in
/// the court, its words stay in sight, clear of the HUD.
TEST_P(WindowPlacement, TheRolesLongestWordsStayInSightUpTheTrialsCourt) {
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    // The soldiers and the guard fall on the role up the court: it stands their blows as it speaks.
    role.record.e_hp = role.record.f_hp_lim = 10'000'000;
    standin::sendHealthAndMoney(role);
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    std::string longest;
    for (int i = 0; i < 5; ++i) {
        longest += "青云阁天道测试一二三";
    }
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const TilePoint at : {court.arrival, TilePoint{16, 24}, TilePoint{16, 20}, TilePoint{16, 16},
                               TilePoint{13, 16}, TilePoint{16, 12}, TilePoint{16, 9}, TilePoint{13, 6}}) {
        standin::moveToScene(role, kTrial, at);
        ASSERT_TRUE(enteredScene(kTrial));
        advance(2000);
        closeWhatOpensByItself(*this);
        const Ref<korivan::Player> own = Scene::getInstance().role();
        ASSERT_TRUE(own);
        raise(EventName::SCENE_CHAT, SceneChat{.id = own->id(), .content = longest});
        advance(3000);
        const std::string where = fmt::format("at ({}, {})", at.x, at.y);
        ASSERT_GT(own->chatLayer->numChildren(), 0) << "the role says nothing " << where;
        look(fmt::format("trial-longest-words-{}-{}", at.x, at.y));
        const Rect said = own->chatLayer->stageBounds();
        EXPECT_EQ(stage.intersection(said), said)
            << "the words stand off the screen at " << said.x << ", " << said.y << " " << where;
        for (const Covering& covering : hudPartsOver(screen, own->chatLayer)) {
            ADD_FAILURE() << describe(*own->chatLayer) << ": " << describe(covering) << " " << where;
        }
        advance(31'000);
    }
}

TEST_P(WindowPlacement, SpeechBubblesOfTheWorld) {
    startAsVeteran(45);
    // The chat from its largest back to its first size, with its lines over the bottom left.
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
        raise(EventName::SCENE_CHAT,
              SceneChat{.id = id, .content = "有没有一起做任务的？一起去打灰狼吧a004"});
    }
    advance(100);
    // One of the people speaks from under the strip's lowest line, one from under the chat's lines and one
    // from under the quest tracker, and an NPC's quest mark stands under 在线礼.
    const std::vector<Rect>& hud = SceneManager::getInstance().hudOverTheWorld();
    ASSERT_GT(hud.size(), 2U);
    const auto centre = [](const Rect& box) { return Point{box.x + box.width / 2, box.y + box.height / 2}; };
    const auto bringUnder = [&](DisplayObject& who, const DisplayObject& part, Point target) {
        if (auto* const walker = dynamic_cast<korivan::Player*>(&who)) {
            walker->stopWalk();
        }
        const Point from = centre(part.stageBounds());
        const double scale = who.parent()->localToGlobal({1, 0}).x - who.parent()->localToGlobal({0, 0}).x;
        who.move(who.x() + (target.x - from.x) / scale, who.y() + (target.y - from.y) / scale);
    };
    // The portrait and the presents' column come first, then the strip's icons with their words.
    const Rect lowest = *std::ranges::max_element(hud.begin() + 2, hud.end(), {}, &Rect::y);
    std::vector<korivan::Player*> speakers;
    for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
        if (other != Scene::getInstance().role() && other->isOnStage() &&
            other->chatLayer->numChildren() > 0) {
            speakers.push_back(other.get());
        }
    }
    ASSERT_GE(speakers.size(), 2U) << "too few speak";
    korivan::Player* const speaker = speakers[0];
    bringUnder(*speaker, *speaker->chatLayer, centre(lowest));
    const std::vector<Ref<ChatSystem>> chats = screen.findAll<ChatSystem>();
    std::vector<Ref<DisplayObject>> trackers;
    for (const Ref<DisplayObject>& each : screen.findAll()) {
        if ((each.as<TaskFollowView>() || each.as<NewTaskFollowView>()) && each->isShown()) {
            trackers.push_back(each);
        }
    }
    ASSERT_FALSE(chats.empty());
    ASSERT_FALSE(trackers.empty()) << "no quest tracker";
    // The chat's lines at its first size: the lowest of its texts.
    Rect chat;
    for (const Ref<TextField>& line : screen.findAll<TextField>()) {
        bool inTheChat = false;
        for (const DisplayObject* up = line.get(); up != nullptr && !inTheChat; up = up->parent().get()) {
            inTheChat = up == chats.front().get();
        }
        if (inTheChat && line->isShown() && !line->text().empty() && line->stageBounds().y > chat.y) {
            chat = line->stageBounds();
        }
    }
    ASSERT_GT(chat.width, 0) << "the chat shows no line";
    const Rect tracker = trackers.front()->stageBounds();
    // Its lower edge a little into the chat's top line, the speaker's feet below the screen's edge.
    const Rect said = speakers[1]->chatLayer->stageBounds();
    bringUnder(*speakers[1], *speakers[1]->chatLayer, {chat.x + said.width, chat.y + 15 - said.height / 2});
    const std::vector<Ref<DisplayObject>> presents = screen.findByText("在线礼");
    ASSERT_FALSE(presents.empty());
    const std::vector<Ref<NPC>> npcs = screen.findAll<NPC>();
    const auto shown = std::ranges::find_if(npcs, [](const Ref<NPC>& npc) { return npc->isOnStage(); });
    ASSERT_NE(shown, npcs.end());
    const Ref<NPC> marked = *shown;
    marked->setTaskState(QuestMarker::kAcceptable);
    ASSERT_TRUE(marked->headIcon());
    bringUnder(*marked, *marked->headIcon(), centre(presents.front()->stageBounds()));
    advance(300);
    look("speech-bubbles");
    const auto expectUnder = [&](const std::string& what, const DisplayObject& thing) {
        const Rect box = thing.stageBounds();
        const bool under =
            std::ranges::any_of(hud, [&box](const Rect& area) { return area.intersects(box); });
        EXPECT_EQ(thing.alpha() < 0.5, under) << what
                                              << fmt::format(" at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                                             box.x, box.y, box.right(), box.bottom());
    };
    // A bubble fades under any part of the HUD that draws on it, and stays whole clear of them all.
    const auto expectBubbleUnder = [&](const std::string& what, const Ref<DisplayObject>& bubble) {
        const Rect box = bubble->stageBounds();
        const std::vector<Covering> coverings = hudPartsOver(screen, bubble);
        const bool nearTheHud = std::ranges::any_of(hudParts(screen), [&](const Ref<DisplayObject>& part) {
            return part->stageBounds().intersects(box);
        });
        const std::string where =
            fmt::format(" at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.x, box.y, box.right(), box.bottom());
        if (!coverings.empty()) {
            EXPECT_LT(bubble->alpha(), 0.5) << what << where << ": " << describe(coverings.front());
        } else if (!nearTheHud) {
            EXPECT_EQ(bubble->alpha(), 1) << what << where << " fades clear of the HUD";
        }
    };
    EXPECT_TRUE(std::ranges::any_of(hud, [&](const Rect& area) {
        return area.intersects(speaker->chatLayer->stageBounds());
    })) << "the bubble is not under the strip";
    EXPECT_TRUE(speakers[1]->chatLayer->stageBounds().intersects(chat)) << "the bubble is not under the chat";
    const auto expectEveryBubble = [&] {
        for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
            if (other->chatLayer->numChildren() > 0 && other->isOnStage()) {
                expectBubbleUnder(fmt::format("the bubble of {}", id), other->chatLayer);
            }
        }
    };
    for (const korivan::Player* const under : {speakers[0], speakers[1]}) {
        EXPECT_LT(under->chatLayer->alpha(), 0.5)
            << "the bubble of " << under->id() << " is whole under the HUD";
    }
    expectEveryBubble();
    // The one under the chat goes on to speak from under the quest tracker.
    bringUnder(*speakers[1], *speakers[1]->chatLayer, {tracker.x + tracker.width / 2, centre(tracker).y});
    advance(300);
    look("speech-bubble-under-the-tracker");
    EXPECT_TRUE(speakers[1]->chatLayer->stageBounds().intersects(tracker))
        << "the bubble is not under the tracker";
    EXPECT_LT(speakers[1]->chatLayer->alpha(), 0.5) << "the bubble is whole under the tracker";
    expectEveryBubble();
    // And speaks again in the middle of the screen, clear of them all.
    bringUnder(*speakers[1], *speakers[1]->chatLayer, {StageProxy::width() / 2, StageProxy::height() / 2});
    advance(300);
    EXPECT_EQ(speakers[1]->chatLayer->alpha(), 1) << "the bubble fades in the middle of the screen";
    // A menu that the player opens over it stands in front: its ground is see-through, and the bubble's dark
    // box and words under it read as if they lay on its entries, so the bubble fades there too.
    const Ref<CustomDownMenu> menu = make<CustomDownMenu>();
    menu->setBtn({"发送私聊", "组队邀请", "申请入队", "发起交易"});
    const Sprite& windows = *LayerManager::windowLayer();
    menu->openOver(windows, {0, 0});
    // Its entries' ground over the middle of the bubble.
    std::optional<Rect> ground;
    for (const Rect& piece : drawnPieces(*menu)) {
        ground = ground ? ground->united(piece) : piece;
    }
    ASSERT_TRUE(ground) << "the menu draws nothing";
    const Point middle = centre(speakers[1]->chatLayer->stageBounds());
    const Point corner = windows.globalToLocal({middle.x - ground->width / 2, middle.y - ground->height / 2});
    const Point from = windows.globalToLocal({ground->x, ground->y});
    menu->move(menu->x() + corner.x - from.x, menu->y() + corner.y - from.y);
    advance(300);
    look("speech-bubble-under-a-menu");
    const Rect bubbleUnder = speakers[1]->chatLayer->stageBounds();
    ASSERT_TRUE(std::ranges::any_of(drawnPieces(*menu), [&](const Rect& piece) {
        return piece.intersects(bubbleUnder);
    })) << "the menu is not over the bubble";
    EXPECT_LT(speakers[1]->chatLayer->alpha(), 0.5) << "the bubble under the open menu stays whole";
    menu->removeThis();
    advance(300);
    EXPECT_EQ(speakers[1]->chatLayer->alpha(), 1) << "the bubble stays faded once the menu has gone";
    for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
        if (npc->headIcon() && npc->isOnStage()) {
            expectUnder(fmt::format("the quest mark of {}", describe(*npc)), *npc->headIcon());
        }
    }
    raise(EventName::SHOW_UI_BAG, BagOpening::Show);
    look("speech-bubbles-bag");
}

TEST_P(WindowPlacement, TheHandbookOpenedFromTheFurtherSettings) {
    startAsVeteran();
    raise(EventName::SETTING_VIEW);
    advance(kSlideMs);
    player.tapText("其他设置");
    look("settings-further");
    player.tapText("帮助");
    look("settings-handbook");
    EXPECT_FALSE(screen.shows("关闭好友邀请")) << "the further settings stand beside the handbook";
}

TEST_P(WindowPlacement, Belongings) {
    startAsVeteran();
    raise(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(kSlideMs);
    player.tapItem(owned(SampleGoods::kIronSword));
    look("bag-weapon");
    player.tap(screen.get<BagView>()->closeBtn);
    raise(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(kSlideMs);
    player.tapItem(owned(SampleGoods::kGem));
    look("bag-menu");
    player.tapText("拆分道具");
    lookAndClose("bag-split");
    raise(EventName::SHOW_UI_WAREHOUSE);
    lookAndClose("warehouse");
    raise(EventName::SHOW_UI_ClothesRoom);
    lookAndClose("wardrobe");
}

TEST_P(WindowPlacement, Pets) {
    standin::givePet(role, 24600);
    standin::givePet(role, 24602);
    startAsVeteran();
    raise(EventName::SHOW_UI_PET, true);
    look("pets");
    for (const auto& [button, name] : {std::pair{"融合", "fusion"},
                                       {"技巧", "skills"},
                                       {"战斗技巧", "fight-skills"},
                                       {"内涵", "quality"},
                                       {"容颜", "growth"}}) {
        player.tapText(button);
        look(fmt::format("pets-{}", name));
    }
    player.tap("petListButton");
    look("pets-list");
    player.tapText("女神圣殿");
    lookAndClose("pets-shop");
    raise(EventName::PET_SHOW_BATCH_BUY);
    lookAndClose("pets-batch-buy");
    raise(EventName::PET_SKILL_ILLUSTRATED);
    lookAndClose("pets-catalogue");
    raise(EventName::PET_OPEN_CELERITY_BUY,
          PetQuickBuy{.typeId = 24020, .goodName = "女神战斗宝典", .goodPrice = 30});
    lookAndClose("pets-quick-buy");
}

TEST_P(WindowPlacement, PetDialogs) {
    standin::givePet(role, 24600);
    standin::giveItems(role, 24000, 2);
    standin::giveItems(role, 24020);
    standin::giveItems(role, 24800);
    startAsVeteran();
    raise(EventName::PET_OPEN_SKILL_EXPEGG);
    advance(500);
    lookAndClose("pets-egg");
    for (const auto& [button, name] : {std::pair{"renameButton", "pets-rename"},
                                       {"trainButton", "pets-training"},
                                       {"petTransform", "pets-transform"}}) {
        raise(EventName::SHOW_UI_PET, true);
        advance(500);
        player.tap(button);
        advance(500);
        lookAndClose(name);
    }
    raise(EventName::SHOW_UI_PET, true);
    advance(500);
    player.tapText("战斗技巧");
    player.tap("useManual");
    advance(500);
    look("pets-manual");
    player.tap("petManualWindow/batchDraw");
    advance(500);
    lookAndClose("pets-batch-refresh");
}

TEST_P(WindowPlacement, DialogsOfTheBagAndDealings) {
    startAsVeteran();
    const SampleItem sword = owned(SampleGoods::kIronSword);
    raise(EventName::SHOW_UI_CHANGENAME, 1);
    lookAndClose("rename");
    raise(EventName::SHOW_UI_EQUIPFIX);
    lookAndClose("repair");
    raise(EventName::SHOW_BATCH_USE_VIEW, owned(SampleGoods::kRedPotion).id);
    lookAndClose("batch-use");
    raise(EventName::SHOW_UI_BAG, BagOpening::Show);
    raise(EventName::JUDGEEQUIP_PUTITEM_FROM_PACK, GoodsListManage::getInstance().getGoods(sword.id));
    lookAndClose("rating");
    raise(EventName::SHOW_UI_BAG, BagOpening::Show);
    BagController::getInstance().myBagView()->dispatchEvent(BagView::OPEN_SELL);
    lookAndClose("sell");

    role.push(15002,
              SCMD15002{SCMD15002::kListed, 1, {{SampleGoods::kRedPotion, 3}, {SampleGoods::kGem, 2}}});
    lookAndClose("loot");
    raise(EventName::CCMD_18000, TradePartner{.id = standin::zoneOf(role).bots.begin()->first});
    advance(500);
    lookAndClose("trade");
}

// The bag that the player closes and opens again while he trades comes back beside the trade window, as it
// first came, and neither hides the other's buttons.
TEST_P(WindowPlacement, TheBagOpenedAgainInATradeStandsBesideTheTradeWindow) {
    startAsVeteran();
    raise(EventName::CCMD_18000, TradePartner{.id = standin::zoneOf(role).bots.begin()->first});
    advance(500);
    const auto trade = screen.get<TransactionView>();
    const auto bag = screen.get<BagView>();
    const auto expectSideBySide = [&](const std::string& name) {
        look(name);
        const Rect shared = trade->stageBounds().intersection(bag->stageBounds());
        EXPECT_LE(shared.width, kOverhang) << name << ": the bag lies over the trade window";
        for (const Ref<DisplayObject>& button :
             {trade->child("tradeBtn"), trade->child("lockBtn"), Ref<DisplayObject>(trade->closeBtn),
              Ref<DisplayObject>(bag->closeBtn)}) {
            EXPECT_TRUE(player.canReach(button)) << name << ": " << describe(*button);
            EXPECT_GT(screen.shownShare(button), 0.7) << name << ": " << describe(*button) << " is covered";
        }
    };
    expectSideBySide("trade");

    player.tap(bag->closeBtn);
    advance(kSlideMs);
    EXPECT_NEAR(trade->stageBounds().center().x, StageProxy::width() / 2, 1)
        << "alone, it stands in the middle";
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_2_bag");
    expectSideBySide("trade-bag-again");
    EXPECT_LT(trade->x(), bag->x());
}

TEST_P(WindowPlacement, Mail) {
    startAsVeteran();
    raise(EventName::SHOW_UI_EMAIL);
    lookAndClose("mailbox");
    raise(EventName::SHOW_UI_WRITEMAIL, MailDraft{.sender = "林月如"});
    look("write-mail");
    raise(EventName::SHOW_UI_MAIL_ITEMNUM, 20);
    lookAndClose("mail-count");
    raise(EventName::SHOW_UI_MAILGM);
    lookAndClose("mail-feedback");
}

TEST_P(WindowPlacement, Friends) {
    startAsVeteran();
    raise(EventName::SHOW_UI_FRIEND, std::optional<int>());
    look("social");
    player.tap("friendWindow/nearBtn");
    lookAndClose("nearby-players");
    raise(EventName::SHOW_UI_FRIEND, std::optional<int>());
    player.tap("friendWindow/searchBtn");
    lookAndClose("friend-search");
    for (const auto& [bot, unused] : standin::zoneOf(role).bots) {
        raise(EventName::FRIEND_ADD_STRANGER, bot);
    }
    advance(500);
    raise(EventName::SHOW_UI_FRIEND, std::optional<int>());
    player.tap("friendWindow/recentBtn");
    lookAndClose("social-recent-chats");
    BlessBottleMovie::getInstance().fblessBottleView()->setIsPop(true);
    lookAndClose("bless-bottle");
}

TEST_P(WindowPlacement, GuildActivities) {
    startAsVeteran();
    raise(EventName::GUILD_CREATE,
          CreateGuildData{.guildName = "青云门", .creator = role.name(), .coin = 80'000});
    advance(500);
    raise(EventName::GUILD_CHATING_SHOW_HIDE_WINDOW);
    player.fill("guildChatWindow/input", "今晚八点帮战，大家准时上线");
    player.within("guildChatWindow").tapText("发 送");
    advance(300);
    look("guild-chat-lines");
    player.tap("guildChatWindow/FaceIcon");
    lookAndClose("guild-chat");
    raise(EventName::GUILD_BLESSING_SHOW);
    look("guild-blessing");
    GuildBlessingController::getInstance().ShowMemberLuckWindow();
    lookAndClose("guild-members-luck");
    raise(EventName::GUILD_DONATE, 2);
    advance(300);
    raise(EventName::GUILD_SKILL_LEVEL_UP, SCMDSkillInfo{.a_id = 10, .c_level = 0});
    advance(300);
    raise(EventName::GUILD_RISE_WAREHOUSE);
    lookAndClose("guild-warehouse");
}

// A boss that the guild summons comes into the city on the road below the square: at the arrival, where the
// summoner stands, nothing of it lies under the chat, the potions or the skill buttons, and the summoner who
// goes to fight it sees it and the own role whole, clear of the HUD.
TEST_P(WindowPlacement, TheSummonedGuildBossStandsClearOfTheHud) {
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    raise(EventName::GUILD_CREATE,
          CreateGuildData{.guildName = "青云门", .creator = role.name(), .coin = 80'000});
    advance(500);
    standin::Guild* guild = standin::guildOf(role);
    ASSERT_TRUE(guild);
    guild->level = 3;
    guild->money = 400'000;
    raise(EventName::GUILD_BOSS, 1);
    advance(300);
    player.tapText("是");
    advance(3000);
    closeWhatOpensByItself(*this);
    const auto boss = [this] {
        Ref<Monster> found;
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            found = monster->monsterVo && monster->monsterVo->typeId == 40301 ? monster : found;
        }
        return found;
    };
    const auto expectClear = [&](const Ref<DisplayObject>& part) {
        for (const Covering& covering : hudPartsOver(screen, part)) {
            ADD_FAILURE() << describe(*part) << ": " << describe(covering);
        }
    };
    look("guild-boss-summoned");
    ASSERT_TRUE(SceneManager::getInstance().getMonsterVoByTypeid(40301)) << "no boss came";
    if (const Ref<Monster> seen = boss(); seen && seen->isOnStage()) {
        expectClear(seen);
        expectClear(seen->nameLayer);
    }

    const Ref<MonsterVo> vo = SceneManager::getInstance().getMonsterVoByTypeid(40301);
    Scene::getInstance().roleAttackMonsterID(vo->id);
    const auto fighting = [&] {
        const Ref<Monster> monster = boss();
        const Ref<korivan::Player> own = Scene::getInstance().role();
        return monster && own &&
               (monster->stageBounds().center() - own->stageBounds().center()).length() < 150;
    };
    ASSERT_TRUE(advanceUntil(fighting, 40'000)) << "the walk never reaches the boss";
    advance(2500);
    look("guild-boss-fight");
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(boss()), Ref<DisplayObject>(boss()->nameLayer),
                                           Ref<DisplayObject>(own), Ref<DisplayObject>(own->nameLayer)}) {
        expectClear(part);
    }
    // A second member who taps anywhere on the boss strikes it: no one of the city stands over its figure or
    // its name, and a press on what it draws reaches the boss itself.
    const Ref<Monster> summoned = boss();
    const Ref<DisplayObjectContainer> ground = summoned->parent();
    constexpr int kSteps = 12;
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(summoned), Ref<DisplayObject>(summoned->nameLayer)}) {
        const Rect area = part->stageBounds();
        for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
            const Ref<DisplayObjectContainer> holder = npc->parent();
            const auto* const hit = dynamic_cast<const IElement*>(npc.get());
            bool over = false;
            for (int down = 0; down <= kSteps && !over; ++down) {
                for (int across = 0; across <= kSteps && !over; ++across) {
                    const Point point{area.x + area.width * across / kSteps,
                                      area.y + area.height * down / kSteps};
                    over = holder && hit != nullptr && hit->hitTest(holder->globalToLocal(point));
                }
            }
            EXPECT_FALSE(over) << npc->npcVo->name << " stands over " << describe(*part);
        }
    }
    const Rect body = summoned->stageBounds();
    const Ref<ElementLayer> layer = ground.as<ElementLayer>();
    ASSERT_TRUE(layer);
    int drawn = 0;
    int struck = 0;
    for (int down = 0; down <= kSteps; ++down) {
        for (int across = 0; across <= kSteps; ++across) {
            const Point point{body.x + body.width * across / kSteps, body.y + body.height * down / kSteps};
            const Point onMap = layer->globalToLocal(point);
            if (!dynamic_cast<const IElement&>(*summoned).hitTest(onMap)) {
                continue;
            }
            ++drawn;
            // The scene gives a tap to the first of its people and monsters, front to back, drawn under it.
            Ref<IElement> taken;
            for (const Ref<IElement>& element : layer->frontToBack()) {
                if (element->isInteractive() && element->hitTest(onMap)) {
                    taken = element;
                    break;
                }
            }
            const bool onBoss = taken && taken.as<Monster>() == summoned;
            struck += onBoss ? 1 : 0;
            EXPECT_TRUE(onBoss) << fmt::format("a press at ({:.0f}, {:.0f}) is taken by ", point.x, point.y)
                                << (taken.as<NPC>() ? taken.as<NPC>()->npcVo->name : std::string("another"));
        }
    }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(struck, drawn);
    Scene::getInstance().cancelClickTarget();
}

TEST_P(WindowPlacement, Mounts) {
    standin::giveItems(role, 16000);
    standin::ItemStack& horse = *role.state<standin::Inventory>().in(BagId::kBackpack).back();
    horse.bag = standin::kStable;
    startAsVeteran();
    raise(EventName::HORSE_GOTO_FIGHT, MountOrder{.horseId = horse.id, .type = 1});
    advance(300);
    raise(EventName::SHOW_UI_HORSE, MountWindowOpening{});
    advance(300);
    look("mounts");
    player.tap("serveButton");
    advance(300);
    look("mounts-serve");
    player.tap("feedHorseWindow/closeBtn");
    advance(300);
    player.tap("tabEvolve");
    advance(300);
    look("mounts-evolve");
    player.tap("tabTrain");
    advance(300);
    look("mounts-train");
    player.tap("tabAlbum");
    lookAndClose("mounts-album");
    raise(EventName::HORSE_ADD_PANEL);
    lookAndClose("mounts-add");
    raise(EventName::OPEN_HORSE_SOUL);
    lookAndClose("mounts-soul");
}

TEST_P(WindowPlacement, BeastArena) {
    standin::giveItems(role, 16000);
    standin::ItemStack& horse = *role.state<standin::Inventory>().in(BagId::kBackpack).back();
    horse.bag = standin::kStable;
    startAsVeteran();
    raise(EventName::HORSE_GOTO_FIGHT, MountOrder{.horseId = horse.id, .type = 1});
    advance(300);
    raise(BeastFightingEvent::SHOW_MAIN_WINDOW);
    advance(2500);
    look("beast-arena");
    player.within("beastFightingWindow").tapText("查看前20名");
    advance(300);
    look("beast-arena-ladder");
    player.tap("beastFightingOrderPage/closeBtn");
    advance(300);
    player.within("beastFightingWindow").tapText("斗兽规则");
    advance(300);
    look("beast-arena-rules");
    player.within("beastFightingRulePage").tapText("我知道了");
    advance(300);
    player.tap(screen.findAll("challengerPicture").front());
    advance(3000);
    lookAndClose("beast-fight");
}

TEST_P(WindowPlacement, Arena) {
    startAsVeteran();
    role.push(49007, SCMD49007{.a_result = 1, .b_challengerId = 777, .c_challengerName = "林月如"});
    advance(300);
    look("arena-challenge-prompt");
    EXPECT_TRUE(screen.has("arenaChallengePrompt"));
    advance(11'000);
    player.tap("ArenaEntranceIcon");
    advance(300);
    look("arena-lobby");
    // The lobby is no standard window: its frame, border and all, must end on the screen too.
    expectShownPartsOnStage(screen.get("arenaLobby"));
    raise(ArenaEvent::SHOW_UI_ARENARULEVIEW);
    advance(300);
    look("arena-rules");
    raise(ArenaEvent::SHOW_UI_ARENARULEVIEW);
    raise(ArenaEvent::SHOW_UI_ARENA_RANKING);
    advance(300);
    lookAndClose("arena-ranking");
    player.tap("arenaLobby/card4");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("readyToFighting"); }, 30'000));
    look("arena-ready");
    expectOnStage(screen.get("readyToFighting"));
    advance(6000);
    look("arena-duel");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("arenaResult"); }, 120'000));
    look("arena-result");
    player.tap("arenaResult/leaveButton");
}

TEST_P(WindowPlacement, MagicTreasure) {
    standin::giveItems(role, 32000);
    startAsVeteran();
    role.record.j_level = 65;
    standin::sendRecord(role);
    advance(300);
    useFromBag(*GoodsListManage::getInstance().getGoodsByType(32000));
    advance(500);
    look("treasure-page");
    for (const auto& [event, name] : {std::pair{EventName::SHOW_UI_SUBWEAPON_UPCOLOR, "treasure-quality"},
                                      {EventName::SHOW_UI_SUBWEAPON_UPSTEP, "treasure-potential"},
                                      {EventName::SHOW_UI_SUBWEAPON_UPFAMILIAR, "treasure-familiarity"},
                                      {EventName::SHOW_UI_SUBWEAPON_UPTOP, "treasure-bottleneck"},
                                      {EventName::SHOW_UI_SUBWEAPON_REFRESH, "treasure-wash"},
                                      {EventName::SHOW_UI_SUBWEAPON_VIEWALL, "treasure-overview"}}) {
        raise(event);
        lookAndClose(name);
    }
    raise(EventName::SHOW_UI_SUBWEAPON_LEARNSKILL, TreasureSkillBook{.id = 1, .typeId = 32038});
    lookAndClose("treasure-learning");
}

TEST_P(WindowPlacement, Teams) {
    startAsVeteran();
    raise(EventName::TEAM_RECRUIT, 3);
    advance(300);
    lookAndClose("teams-board");
    raise(EventName::SHOW_UI_SQUAD);
    advance(1000);
    player.tap("teamListWindow/create");
    advance(1000);
    player.within("teamTabs").tapText("本队");
    look("team-list");
    player.tap("teamListWindow/recruit");
    advance(300);
    player.tap("teamRecruitView/postBtn");
    advance(500);
    lookAndClose("teams-recruit-blackboard");
    raise(EventName::CCMD_24016, role.id());
    advance(1000);
    lookAndClose("teams-detail");
}

/// In 冥王殿 the row of requests stood aside as in a war whose panels take its place: an invitation into a
/// team flew in and went with it, so that a tap where it had landed talked to the NPC beneath or walked the
/// role. The icon stays in sight there, and a tap on it is the icon's.
TEST_P(WindowPlacement, TheTeamIconInTheCourtStaysInSightAndTakesItsTap) {
    enterTheCourt();
    // Two requests come first; the invitation's icon, third in the row, comes where the court's counter of
    // coppers stands in the middle.
    ASSERT_TRUE(screen.has("godEvilGoldNumbers"));
    NotificationsManager& tray = NotificationsManager::getInstance();
    for (const NotificationsManager::Notification& held : std::vector(tray.notifyList())) {
        tray.removeNotification(held);
    }
    constexpr int kLeader = 990001;
    role.push(14001, SCMD14001{1, kLeader + 1, 35, 2, "白鹿书生"});
    advance(300);
    role.push(18001, SCMD18001{kLeader + 2, "拜月", 40});
    advance(300);
    role.push(24007, SCMD24007{kLeader, "冥河剑客", 45, "冥河队", 0});
    advance(4000);
    Heard<MapEvent> walks(GameDispatcher::getInstance(), MapEvent::CLICK_SCENE);
    player.tap(screen.get<TeamNotification>()->stageBounds().center());
    advance(500);
    EXPECT_TRUE(screen.shows("【冥河剑客】"));
    EXPECT_EQ(walks.count(), 0) << "the tap on the icon walked the role";
    EXPECT_FALSE(screen.has("dialogView")) << "the tap on the icon talked to the NPC beneath";
    look("teams-invitation-in-the-court");
}

/// The time left to the holders of 冥王之灵 and their names stand with the damage list at the side, where
/// the role standing in the middle of the court and its name keep clear of them: a holder's name stood over
/// its own head, drawn twice over 自动战斗中.
void WindowPlacement::expectTheSoulsTimeAsideFromTheRole(const char* clock) {
    // The strip of a login to the stand-in as it is played, whose fewer icons stand larger and reach further
    // down than those of every activity at once, 诛魔's with its timer among them in the event's hour.
    withTheStripOfALogin(clock);
    standin::Role& passer = addRole({.name = "冥河剑客"});
    passer.record.j_level = 45;
    passer.record.a_mapId = kCity;
    addPlayer(passer);
    enterTheCourt();
    SCMD39105 damage{.a_base = 300};
    for (const auto& [attack, name] : {std::pair{147, "剑无痕"}, {102, "慕容紫嫣"}, {51, "狂刀"}}) {
        damage.b_list.push_back({.a_attack = attack, .b_name = name});
    }
    role.push(39105, damage);
    role.push(39103, SCMD39103{.a_limitTime = 300, .b_allPlayerName = {role.name(), "慕容紫嫣", "狂刀"}});
    // The words over the head of a role that fights by itself.
    Scene::getInstance().role()->setIsAutoFight(true);
    advance(2500);
    const std::string hour = clock == kInTheGodEvilHour ? "" : "-out-of-the-hour";
    look("court-soul-time" + hour);
    ASSERT_TRUE(screen.shows("后将获得冥王之灵的奖励"));
    const Rect line = screen.get("godEvilSoulHolders/time")->stageBounds();
    const auto holdersField = screen.get("godEvilSoulHolders/holders").as<TextField>();
    ASSERT_TRUE(holdersField);
    const Rect holdersBox = holdersField->stageBounds();
    const double holdersWords =
        holdersField->textWidth() * holdersBox.width / std::max(holdersField->width(), 1.0);
    const Rect holdersDrawn{holdersBox.right() - holdersWords, holdersBox.y, holdersWords,
                            holdersField->textHeight() * holdersBox.height /
                                std::max(holdersField->height(), 1.0)};
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (const Ref<DisplayObject>& part :
         std::vector<Ref<DisplayObject>>{own->bodyLayer, own->nameLayer, own->stateLayer}) {
        const Rect box = part->stageBounds();
        for (const auto& [what, drawn] :
             {std::pair{"the time", line}, {"the holders' names", holdersDrawn}}) {
            EXPECT_FALSE(drawn.intersects(box)) << fmt::format(
                "{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lie on {} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                what, drawn.x, drawn.y, drawn.right(), drawn.bottom(), describe(*part), box.x, box.y,
                box.right(), box.bottom());
        }
    }
    const Rect list = screen.get("attackOrderPanel")->stageBounds();
    EXPECT_TRUE(line.x >= list.x - kOverhang && line.right() <= list.right() + kOverhang)
        << "the time does not stand with the damage list";
    // The name over the head of a player who stands beneath the holders' names fades, as under the HUD, so
    // that neither is lost in the other.
    {
        const Rect holders = screen.get("godEvilSoulHolders/holders")->stageBounds();
        const Point from = own->nameLayer->stageBounds().center();
        const Point perPixel = own->localToGlobal({1, 1}) - own->localToGlobal({0, 0});
        const Point spot =
            *SceneManager::getInstance().rolePos() +
            Point{(holders.center().x - from.x) / perPixel.x, (holders.center().y - from.y) / perPixel.y};
        standin::moveToScene(passer, kGodEvilField, SceneManager::changeToTilePoint(spot));
        advance(3000);
        look("court-soul-holders-over-a-name" + hour);
        Ref<korivan::Player> beneath;
        for (const Ref<korivan::Player>& shown : screen.findAll<korivan::Player>()) {
            beneath = shown->id() == passer.id() ? shown : beneath;
        }
        ASSERT_TRUE(beneath) << "the passer-by is not in sight";
        const Rect name = beneath->nameLayer->stageBounds();
        ASSERT_TRUE(holders.intersects(name)) << fmt::format(
            "the holders at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) do not meet his name at ({:.0f}, {:.0f}) to "
            "({:.0f}, {:.0f})",
            holders.x, holders.y, holders.right(), holders.bottom(), name.x, name.y, name.right(),
            name.bottom());
        EXPECT_LT(beneath->nameLayer->alpha(), 0.5) << "the name does not fade under the holders' names";
    }
    // Nor does it lie on a button of the HUD, the bottom bar folded or raised with the potions and the skill
    // buttons, where under the list it lay across both potions and a tap on its words drank one.
    const std::vector<Ref<DisplayObject>> hud = hudParts(screen);
    for (const bool raised : {true, false}) {
        player.tap(raised ? "barHandle" : "UI_people");
        advance(kSlideMs);
        look((raised ? "court-soul-time-bar-raised" : "court-soul-time-bar-folded") + hour);
        // The list that rises out of the raised buttons' way keeps off the role's name and figure, whose
        // name's end it cut with its frame.
        const Rect risen = screen.get("attackOrderPanel")->stageBounds();
        for (const Ref<DisplayObject>& part :
             std::vector<Ref<DisplayObject>>{own->bodyLayer, own->nameLayer, own->stateLayer}) {
            const Rect box = part->stageBounds();
            EXPECT_FALSE(risen.intersects(box)) << fmt::format(
                "the damage list at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies on {} at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f}){}",
                risen.x, risen.y, risen.right(), risen.bottom(), describe(*part), box.x, box.y, box.right(),
                box.bottom(), raised ? " with the bottom bar raised" : "");
        }
        for (const std::string piece : {"time", "holders"}) {
            const Ref<DisplayObject> time = screen.get("godEvilSoulHolders/" + piece);
            const auto field = time.as<TextField>();
            ASSERT_TRUE(field);
            const Rect box = field->stageBounds();
            const double words = field->textWidth() * box.width / std::max(field->width(), 1.0);
            const Rect drawn{field->defaultTextFormat().align == TextAlign::Right ? box.right() - words
                                                                                  : box.x,
                             box.y, words, box.height};
            time->setVisible(false);
            std::set<std::string> under;
            for (double x = drawn.x + 2; x < drawn.right(); x += 4) {
                for (double y = drawn.y + 2; y < drawn.bottom(); y += 4) {
                    const Ref<InteractiveObject> target = screen.stage().targetAt({x, y});
                    for (const Ref<DisplayObject>& part : hud) {
                        for (const DisplayObject* each = target.get(); each != nullptr;
                             each = each->parent().get()) {
                            if (each == part.get()) {
                                under.insert(describe(*target));
                            }
                        }
                    }
                }
            }
            time->setVisible(true);
            const std::string what = piece == "time" ? "the time" : "the holders' names";
            EXPECT_FALSE(ActivityController::stripMeets(drawn)) << fmt::format(
                "{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meet the strip's icons{}", what, drawn.x, drawn.y,
                drawn.right(), drawn.bottom(), raised ? " with the bottom bar raised" : "");
            for (const std::string& button : under) {
                ADD_FAILURE() << fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lie on {}{}", what,
                                             drawn.x, drawn.y, drawn.right(), drawn.bottom(), button,
                                             raised ? " with the bottom bar raised" : "");
            }
        }
    }
    // Without words over its head the role's name is the top of it: the holders' names, raised with the bar,
    // do not stand just over it, above any part of it, where they read as its own title.
    own->setIsAutoFight(false);
    player.tap("barHandle");
    advance(kSlideMs);
    role.push(39103, SCMD39103{.a_limitTime = 240, .b_allPlayerName = {"剑无痕"}});
    advance(1000);
    look("court-soul-holders-without-words-over-the-head" + hour);
    const auto field = screen.get("godEvilSoulHolders/holders").as<TextField>();
    ASSERT_TRUE(field);
    const Rect box = field->stageBounds();
    const double words = field->textWidth() * box.width / std::max(field->width(), 1.0);
    const Rect drawn{box.right() - words, box.y, words,
                     field->textHeight() * box.height / std::max(field->height(), 1.0)};
    const Rect name = own->nameLayer->stageBounds();
    const Rect title{name.x, name.y - 2 * name.height, name.width, 2 * name.height};
    EXPECT_FALSE(drawn.intersects(title)) << fmt::format(
        "the holders' names at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) stand over the role's name at ({:.0f}, "
        "{:.0f}) to ({:.0f}, {:.0f}) with the bottom bar raised",
        drawn.x, drawn.y, drawn.right(), drawn.bottom(), name.x, name.y, name.right(), name.bottom());
    // Nor does the name, kept left of the list, fade as if under the HUD.
    EXPECT_EQ(own->nameLayer->alpha(), 1) << "the role's name fades beside the damage list";
}

TEST_P(WindowPlacement, TheSoulsTimeInTheCourtStandsAsideFromTheRole) {
    expectTheSoulsTimeAsideFromTheRole(kInTheGodEvilHour);
}

TEST_P(WindowPlacement, TheSoulsTimeInTheCourtStandsAsideFromTheRoleOutOfTheGodEvilHour) {
    expectTheSoulsTimeAsideFromTheRole(kOutOfTheGodEvilHour);
}

TEST_P(WindowPlacement, Shops) {
    startAsVeteran();
    raise(EventName::SHOW_UI_MALL, std::nullopt);
    look("mall");
    player.tap("mallWindow/p_2");
    lookAndClose("mall-fashion");
    raise(EventName::SHOW_UI_SHOP, ShopOpening{.id = 10102, .subid = 1});
    lookAndClose("npc-shop");
    raise(EventName::SHIZHUANG_RISE, 20206);
    look("fashion-shop");
    raise(EventName::SHIZHUANG_PREVIEW, 10901);
    advance(500);
    lookAndClose("fashion-preview");
    raise(EventName::HONOR_SHOP_RISE, 10222);
    lookAndClose("honour-shop");
    raise(EventName::ZHUXIAN_HONOR_POP, 20912);
    lookAndClose("zhuxian-honour-shop");
    raise(EventName::SHOW_SHOP_VIEW, 21048);
    lookAndClose("mysterious-shop");
    raise(EventName::SHOW_UI_VIPDETAIL);
    lookAndClose("vip");
    VIPSystemController::getInstance().vipOverView()->setIsPop(true);
    lookAndClose("vip-over");
    role.record.zp1_vipLevel = 6;
    role.record.zp2_vipRemainTime = standIn.seconds() + 3725;
    standin::sendRecord(role);
    advance(300);
    VIPSystemController::getInstance().toggleTrialWindow();
    lookAndClose("vip-trial");
    raise(EventName::SHOW_UI_VIPFASTBUY);
    lookAndClose("vip-fast-buy");
    VIPSystemController::getInstance().showSealFastBuy();
    advance(500);
    lookAndClose("seal-fast-buy");
    const auto& store = GoodsListManage::getInstance();
    const auto merit = makeScaled<BattlegroundShopView>();
    merit->updateItems({store.getBasicGood(23001), store.getBasicGood(21102)});
    merit->setIsPop(true);
    lookAndClose("merit-shop");
    const auto tower = makeScaled<DemonTowerShopView>();
    tower->updateItems({store.getBasicGood(23001)});
    tower->updatePoint(75);
    tower->setIsPop(true);
    lookAndClose("demon-tower-shop");
}

TEST_P(WindowPlacement, DemonSealing) {
    role.record.z1_jin = 1000;
    startAsVeteran();
    raise(EventName::SHOW_SEAL_VIEW);
    look("sealing");
    player.tap("sealWindow/draw3");
    advance(500);
    look("seal-winnings");
    raise(EventName::SEAL_RISE_WAREHOUSE_VIEW);
    lookAndClose("seal-warehouse");
}

TEST_P(WindowPlacement, Character) {
    startAsVeteran();
    player.tap("UI_people");
    advance(kSlideMs);
    player.tap("__btn_1_figure");
    look("character");
    player.tap("p_1");
    look("attributes");
    player.tap("p_2");
    look("meridians");
    raise(EventName::SHOW_MERDIAN__VIEW);
    lookAndClose("acupoints");
    raise(EventName::SHOW_UI_BAG, BagOpening::Show);
    raise(EventName::SHOW_UI_FIGURE, FigureOpening::Open);
    lookAndClose("character-and-bag");
    raise(EventName::SHOW_FIGHT_VALUE_PANEL, role.id());
    lookAndClose("fight-value");
    raise(EventName::SHOW_OTHER_PLAYER, standin::zoneOf(role).bots.begin()->first);
    lookAndClose("other-player");
}

TEST_P(WindowPlacement, Workshop) {
    standin::giveItems(role, SampleGoods::kIronSword);
    standin::giveItems(role, 21100, 2);
    startAsVeteran();
    raise(EventName::SHOW_UI_BUILD, 0);
    player.tapText("背包");
    lookAndClose("forging");
    // The windows of the 修炼 and 熔合 tabs open over the forging window, which stays open with its tabs
    // shown.
    raise(EventName::SHOW_UI_BUILD, 0);
    for (const auto& [tab, window, name] : {std::tuple{"修 炼", "equipUpgradeWindow", "cultivation"},
                                            {"熔 合", "equipComposeWindow", "fusion"}}) {
        player.tapText(tab);
        look(fmt::format("{}-over-forging", name));
        const auto tabs = screen.find<DisplayObjectContainer>("buildWindow/workshopTabs");
        ASSERT_TRUE(tabs);
        for (const Ref<DisplayObject>& each : tabs->children()) {
            EXPECT_GT(screen.shownShare(each), 0.95) << describe(*each) << " under " << window;
        }
        player.tap(std::string(window) + "/closeBtn");
    }
    lookAndClose("forging-after-its-pop-ups");
    raise(EventName::SHOW_UI_STONEBUILD, 0);
    lookAndClose("gems");
    raise(EventName::SHOW_UI_STONEBUILD, 4);
    lookAndClose("purify");
    raise(EventName::SHOW_UI_DESTORYWEAPON);
    lookAndClose("destroy-weapon");
}

/// The other forging and gem tabs, ring blessing, the weapon windows, material composing and fragment repair,
/// each with something placed in it.
TEST_P(WindowPlacement, WorkshopCrafting) {
    constexpr int kRing = 10221;
    constexpr int kCrystal = 20400;
    constexpr int kBlade = 11014;
    constexpr int kDragonScale = 21600;
    for (const auto& [typeId, count] : {std::pair{kRing, 1},
                                        {kCrystal, 7},
                                        {kBlade, 1},
                                        {kDragonScale, 1},
                                        {21020, 25},
                                        {21000, 2},
                                        {21400, 2}}) {
        standin::giveItems(role, typeId, count);
    }
    startAsVeteran(45);
    const auto cell = [](const std::string& list, int typeId) {
        return list + "/" + std::to_string(owned(typeId).id);
    };
    raise(EventName::SHOW_UI_BUILD, 1);
    player.tapText("背包").tapText("粗布护腕");
    lookAndClose("forging-enchant");
    raise(EventName::SHOW_UI_BUILD, 2);
    player.tapText("背包");
    lookAndClose("forging-appraisal");
    raise(EventName::SHOW_UI_BUILD, 5);
    player.tap(cell("candidates", kBlade));
    lookAndClose("forging-decompose");
    raise(EventName::SHOW_UI_STONEBUILD, 1);
    player.tapText("背包").tapText("粗布护腕");
    lookAndClose("gems-perforate");
    for (const auto& [tab, name] : {std::pair{2, "inlay"}, {3, "gem-removal"}}) {
        raise(EventName::SHOW_UI_STONEBUILD, tab);
        player.tapText("背包");
        lookAndClose(fmt::format("gems-{}", name));
    }
    raise(EventName::SHOW_UI_BLESSVIEW, std::nullopt);
    player.tap(cell("candidates", kRing)).tap(cell("materials", kCrystal));
    lookAndClose("ring-bless");
    raise(EventName::SHOW_UI_EQUIPUPGRADE, std::nullopt);
    lookAndClose("cultivation");
    raise(EventName::SHOW_UI_EQUIPCOMPOSE);
    advance(kSlideMs);
    player.tap(cell("EquipBagGrid", kBlade));
    lookAndClose("fusion");
    raise(EventName::SHOW_UI_GOODSBUILD, 2);
    look("material-compose");
    player.tapText("批量合成");
    lookAndClose("batch-compose");
    raise(EventName::SHOW_UI_GOODSSMELT);
    advance(kSlideMs);
    player.tap(cell("fragments", kDragonScale)).tap(cell("materialList", kBlade));
    lookAndClose("fragment-repair");
}

/// The re-roll and refining tabs of the forging window and the sublimation tab of the gem window, each with a
/// piece placed.
TEST_P(WindowPlacement, WorkshopSuitsAndFashion) {
    constexpr int kFashion = 10961;
    constexpr int kRerollStone = 21800;
    constexpr int kPurpleBoots = 11239;
    constexpr int kPurpleRobe = 11240;
    constexpr int kGoldGloves = 11906;
    for (const int typeId : {kFashion, kRerollStone, kPurpleBoots, kPurpleRobe, kGoldGloves}) {
        standin::giveItems(role, typeId);
    }
    for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
        if (stack->typeId == kFashion) {
            stack->properties = {
                {.a_propType = PropertyKind::kReroll, .b_propID = 1, .c_isCheck = 1, .d_propValue = 12},
                {.a_propType = PropertyKind::kReroll, .b_propID = 21, .c_isCheck = 1, .d_propValue = 3}};
        }
    }
    role.record.z3_tong = 2000000;
    startAsVeteran(50);
    const auto cell = [](const std::string& list, int typeId) {
        return list + "/" + std::to_string(owned(typeId).id);
    };
    raise(EventName::SHOW_UI_BUILD, 0);
    player.tapText("洗 炼").tapText("背包").tap(cell("candidates", kFashion));
    advance(300);
    lookAndClose("forging-reroll");
    raise(EventName::SHOW_UI_BUILD, 0);
    player.tapText("炼 化").tap(cell("candidates", kPurpleBoots));
    advance(300);
    lookAndClose("forging-refining");
    raise(EventName::SHOW_UI_BUILD, 0);
    player.tap("buildWindow/p_1").tapText("升 华");
    player.tap(cell("candidates", kPurpleBoots)).tap(cell("candidates", kPurpleRobe));
    player.tap(cell("materials", kGoldGloves));
    advance(300);
    lookAndClose("gems-sublimation");
}

TEST_P(WindowPlacement, SkillsAndPractice) {
    startAsVeteran();
    raise(EventName::SHOW_UI_SKILL);
    player.tap("__item2");
    lookAndClose("skills");
    player.tap("UI_pkAutoBtn");
    look("auto-fight");
    raise(EventName::SHOW_UI_SKILL);
    lookAndClose("auto-fight-and-skills");
    raise(EventName::SHOW_UI_OFFLINE);
    lookAndClose("practice");
}

TEST_P(WindowPlacement, OffersHintsAndPickers) {
    startAsVeteran();
    standin::acceptQuest(role, 20219);
    lookAndClose("camp");
    role.push(30086, SCMD30086{SCMD30086::kTakeApprentice});
    advance(500);
    player.tap("mentoringHintIcon");
    lookAndClose("apprentice-hint");
    NoviceGuideController::getInstance().openPowerEquipView();
    lookAndClose("power-equip");
    role.push(16009, SCMD16009{0, 16009});
    lookAndClose("fly-horse");
    Scene::getInstance().dispatchEvent(MapEvent::ENTER_TO_HANG_SCENE, {});
    lookAndClose("gardens");
    HangTimeEnterView::getInstance().setIsPop(true);
    lookAndClose("hang-area");
    GoOffLine::show("<font color='#ffff00'>离线修炼需要在开天城进行，是否传送？</font>");
    look("transfer");
    expectOnStage(screen.get<GoOffLine>());
}

TEST_P(WindowPlacement, QuestsAndDialogs) {
    startAsVeteran();
    raise(EventName::SHOW_UI_TASK, std::optional<int>());
    lookAndClose("quests");
    raise(EventName::SHOW_NPC_DIALOG, kTeleporter);
    lookAndClose("dialog");
    raise(EventName::SHOW_NPC_DIALOG, kLord);
    advance(kSlideMs);
    player.within("dialogView").tapText("雇佣任务");
    look("hire-board");
    player.tapText("发布雇佣");
    look("hire-offer");
    // The publisher and its goods filter stand in front of the board, which stays open behind them with its
    // close button in sight.
    const Rect boardsClose = screen.get<PopContainer>("hireBoard")->closeBtn->stageBounds();
    for (const char* window : {"hirePublisher", "hireFilter"}) {
        EXPECT_FALSE(screen.get(window)->stageBounds().intersects(boardsClose)) << window;
    }
    const auto stack = make<BagFilterGoodsVo>();
    stack->goodsId = SampleGoods::kRedPotion;
    stack->goodsNum = 5;
    raise(EventName::SHOW_UI_SET_NUM, stack);
    lookAndClose("hire-count");
    raise(EventName::SHOW_LINGER_DIALOG, RewardRefreshOffer{.npcID = 1, .taskID = 83124});
    lookAndClose("reward-refresh");
    raise(EventName::SHOW_JINGDOWIN_BUY);
    lookAndClose("stone-notice");
    makeScaled<TransportRemindView>()->setIsPop(true);
    lookAndClose("escort-rules");
    raise(EventName::WAYFINDING, "27");
    look("vow");
    expectOnStage(screen.get<MarrySay>());
    screen.get<MarrySay>()->setIsPop(false);
    raise(EventName::SHOW_GROW_KNOWLEDGE);
    lookAndClose("handbook");
    NoviceGuideController::getInstance().helpPanel()->setIsPop(true);
    lookAndClose("help");
}

TEST_P(WindowPlacement, ANewcomersPopUpsAndDeath) {
    start();
    look("first-sight");
    player.tap("unlockPreviewIcon");
    lookAndClose("unlock-preview");
    player.tap("newerGiftIcon");
    lookAndClose("level-gift");
    raise(EventName::TASK_GUIDER_INFO, TaskGuider::HP_BAG);
    lookAndClose("got-item");
    raise(EventName::TASK_GUIDER_FOR_HANG, 1);
    lookAndClose("key-hint");
    NotificationsManager::getInstance().addPopNotify(
        make<EquipNotification>(std::vector{SampleGoods::kIronSword}));
    look("better-weapon");
    expectOnStage(screen.get<EquipNotification>());
    LootItemEffectHelper::addItem({1}, 400, 240, false, LootItemEffectHelper::PET_MOVE_TYPE);
    advance(1900);
    expectOnStage(screen.get("lootFlight"));

    standin::moveToScene(role, kRidge, TilePoint{20, 41});
    ASSERT_TRUE(advanceUntil([&] { return screen.has<DeadedView>(); }));
    look("death");
}

/// At the first sight of the village the people round the role whom the first quests send the player to stand
/// where no standing part of the HUD, the strip and the presents' icons above all, hides their names, and the
/// chat's lines below do not reach them. 药师青萝, at the square's foot below the role, had her name moved
/// under her feet, toward the chat and the buttons over it: over her head it lay on 村长's staff. Nor does
/// the HUD hide any other villager the screen shows: 铁匠石坚 stood under the portrait and the mail icon at
/// 800x480 and 1920x1080, and 娲皇镖师 under the skill buttons down the right at 1280x720.
TEST_P(WindowPlacement, TheVillagersNamesAreInSightAtTheFirstSight) {
    constexpr int kApothecary = 10102;
    start();
    role.push(30900, SCMD30900{.a_result = 1, .b_time_stamp = 120});
    player.tap("ChatAutoButton");
    advance(1000);
    look("village-first-sight");
    const Rect onlinePresent = screen.get("onlinePresentsIcon")->stageBounds();
    const Rect chatLines = chatLinesAtFirstSize();
    for (const char* name : {"村长", "教头林岳", "货郎阿福", "药师青萝"}) {
        const std::vector<Ref<DisplayObject>> shown = screen.findByText(name);
        ASSERT_FALSE(shown.empty()) << name;
        for (const Covering& covering : hudPartsOver(screen, shown.front())) {
            ADD_FAILURE() << name << ": " << describe(covering);
        }
        const Rect box = shown.front()->stageBounds();
        EXPECT_FALSE(onlinePresent.intersects(box)) << name << " lies under the online present";
        EXPECT_FALSE(chatLines.intersects(box)) << name << " lies under the chat's lines";
    }
    // Every villager the screen shows, the smith and the escort's master too, keeps figure and name clear of
    // the standing HUD; a notice that comes and goes may lie over a figure's feet, never over a name.
    const Rect onScreen{0, 0, StageProxy::width(), StageProxy::height()};
    for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
        if (!npc->npcVo || !npc->isOnStage()) {
            continue;
        }
        const Ref<TextField>& label = npc->nameLabel();
        const std::string who = label->text();
        if (!onScreen.contains(label->stageBounds().center())) {
            continue;
        }
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(npc), Ref<DisplayObject>(label)}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                if (part == label || covering.hudPart.find("PopNotification") == std::string::npos) {
                    ADD_FAILURE() << who << ", " << describe(*part) << ": " << describe(covering);
                }
            }
            const Rect box = part->stageBounds();
            EXPECT_FALSE(chatLines.intersects(box)) << fmt::format(
                "{}, {} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies under the chat's lines, ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f})",
                who, describe(*part), box.x, box.y, box.right(), box.bottom(), chatLines.x, chatLines.y,
                chatLines.right(), chatLines.bottom());
        }
    }
    const Ref<NPC> apothecary = npcOfType(screen, kApothecary);
    ASSERT_TRUE(apothecary);
    const Rect name = apothecary->nameLabel()->stageBounds();
    const Rect figure = apothecary->figureBox();
    const Point waist = apothecary->localToGlobal({figure.x, figure.y + figure.height / 2});
    EXPECT_LE(name.bottom(), waist.y) << fmt::format(
        "药师青萝's name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) stands below her waist at {:.0f}", name.x,
        name.y, name.right(), name.bottom(), waist.y);
}

/// Under the strip of a login, two lines of larger icons, the camera keeps the newcomer lower on the screen
/// at the first sight of the village: at 800x480 and 1920x1080 药师青萝, at the square's foot below the role,
/// had her figure in the chat's lines and her name moved under her feet into them, and the head of the
/// private line that 青衫客 sends every newcomer lay over her; 货郎阿福 by the well had his name under 提示
/// and, with the bottom bar raised, his figure under the chat. The two stand clear of the HUD, the chat's
/// lines and the heads, the bar folded and raised, their names over their heads.
TEST_P(WindowPlacement, TheApothecaryIsInSightAtTheVillagesFirstSightUnderTheStripOfALogin) {
    constexpr int kApothecary = 10102;
    constexpr int kWarehouseKeeper = 10105;
    withTheStripOfALogin();
    start();
    role.push(30900, SCMD30900{.a_result = 1, .b_time_stamp = 120});
    player.tap("ChatAutoButton");
    FriendController::getInstance().addChatHead({standin::zoneOf(role).bots.begin()->first, "青衫客", 1, 1});
    advance(1000);
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "the bar raised" : "the bar folded");
        if (raised) {
            player.tap("barHandle");
            advance(kSlideMs);
        }
        look(raised ? "village-first-sight-login-bar-raised" : "village-first-sight-login");
        const Rect chatLines = chatLinesAtFirstSize();
        const Ref<DisplayObject> heads = screen.find("minChatBar");
        ASSERT_TRUE(heads && heads->isShown()) << "no chat's head waits";
        // With the bar raised, 货郎阿福, whom the chat rises to.
        for (const int type :
             raised ? std::vector{kWarehouseKeeper} : std::vector{kApothecary, kWarehouseKeeper}) {
            const Ref<NPC> npc = npcOfType(screen, type);
            ASSERT_TRUE(npc && npc->isOnStage()) << type;
            const std::string who = npc->nameLabel()->text();
            for (const Ref<DisplayObject>& part :
                 {Ref<DisplayObject>(npc), Ref<DisplayObject>(npc->nameLabel())}) {
                for (const Covering& covering : hudPartsOver(screen, part)) {
                    ADD_FAILURE() << who << ", " << describe(*part) << ": " << describe(covering);
                }
                for (const Covering& covering : onlinePresentOver(screen, part)) {
                    ADD_FAILURE() << who << ", " << describe(*part) << ": " << describe(covering);
                }
                const Rect box = part->stageBounds();
                EXPECT_FALSE(chatLines.intersects(box)) << fmt::format(
                    "{}, {} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies under the chat's lines", who,
                    describe(*part), box.x, box.y, box.right(), box.bottom());
                const std::vector<Rect> drawn = drawnPieces(*part);
                EXPECT_FALSE(std::ranges::any_of(drawnPieces(*heads),
                                                 [&](const Rect& head) {
                                                     return std::ranges::any_of(
                                                         drawn, [&](const Rect& piece) {
                                                             return head.intersects(piece);
                                                         });
                                                 }))
                    << "the chats' heads lie over " << who;
            }
            const Rect name = npc->nameLabel()->stageBounds();
            const Rect figure = npc->figureBox();
            const Point waist = npc->localToGlobal({figure.x, figure.y + figure.height / 2});
            EXPECT_LE(name.bottom(), waist.y) << who << "'s name stands below the waist";
        }
    }
}

/// The 灵芝 that 灵芝解毒 sends a newcomer to gather grow in a patch of the village. Wherever in the patch
/// one grows, it and its name are out of sight or stand clear of the HUD, the quest tracker and the notices
/// on the left above all, of 在线礼 and of the chat's lines: at the first sight of the village, and from the
/// patch, where the walk to gather one leaves the role.
TEST_P(WindowPlacement, TheVillagesHerbsAreInSightWhereverTheyGrow) {
    constexpr int kHerb = 10103;
    start();
    role.push(30900, SCMD30900{.a_result = 1, .b_time_stamp = 120});
    player.tap("ChatAutoButton");
    advance(1000);
    const standin::Zone& zone = standin::zoneOf(role);
    const auto patch = std::ranges::find(zone.plan.spawns, kHerb, &standin::Spawn::monsterType);
    ASSERT_NE(patch, zone.plan.spawns.end());
    const Rect chatLines = chatLinesAtFirstSize();
    const auto expectClearWhereverOneGrows = [&](const std::string& from) {
        Ref<Monster> herb;
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            herb = monster->monsterVo && monster->monsterVo->typeId == kHerb ? monster : herb;
        }
        ASSERT_TRUE(herb) << "no 灵芝 in the village";
        const Point home{herb->x(), herb->y()};
        for (int dy = -patch->radius; dy <= patch->radius; ++dy) {
            for (int dx = -patch->radius; dx <= patch->radius; ++dx) {
                const TilePoint tile = patch->centre + TilePoint{dx, dy};
                if (!zone.isOpen(tile)) {
                    continue;
                }
                herb->move(TileUtil::centreOf(tile));
                // The scene takes what is out of sight off the display, and puts what comes in sight on it.
                advanceFrames(30);
                if (!herb->isOnStage()) {
                    continue;
                }
                const std::string where = fmt::format("{}, a 灵芝 at ({}, {})", from, tile.x, tile.y);
                for (const Ref<DisplayObject>& part :
                     {Ref<DisplayObject>(herb), Ref<DisplayObject>(herb->nameLayer)}) {
                    std::vector<Covering> coverings = hudPartsOver(screen, part);
                    std::ranges::move(onlinePresentOver(screen, part), std::back_inserter(coverings));
                    for (const Covering& covering : coverings) {
                        ADD_FAILURE() << where << ": " << describe(covering);
                    }
                }
                EXPECT_FALSE(chatLines.intersects(herb->nameLayer->stageBounds()))
                    << where << ": its name lies under the chat's lines";
            }
        }
        herb->move(home);
        advanceFrames(30);
    };
    expectClearWhereverOneGrows("at the first sight");
    look("village-herbs-first-sight");
    for (int dy = -patch->radius; dy <= patch->radius; ++dy) {
        for (int dx = -patch->radius; dx <= patch->radius; ++dx) {
            const TilePoint stand = patch->centre + TilePoint{dx, dy};
            if (!zone.isOpen(stand)) {
                continue;
            }
            Scene::getInstance().roleMove(TileUtil::centreOf(stand));
            ASSERT_TRUE(advanceUntil([] { return !Scene::getInstance().role()->isMoving(); }, 20'000));
            advance(3000);
            expectClearWhereverOneGrows(fmt::format("from ({}, {}) in the patch", stand.x, stand.y));
        }
    }
    look("village-herbs-from-the-patch");
}

/// The quest tracker's walk to the 灵芝 of 灵芝解毒 leaves the role beside the nearest of them, on whichever
/// side the way comes to it. From beside 铁匠石坚, who gives the quest, all the way there and beside them as
/// the role gathers, while the camera comes to rest, they and their names stand clear of the HUD, 在线礼 and
/// the chat's lines. When they grew north-east of him, by the south road, they stood under 在线礼, the
/// presents and the newcomer's gift there at 800x480 and 1920x1080.
TEST_P(WindowPlacement, TheVillagesHerbsStayInSightAsTheTrackerWalksTheRoleToThem) {
    constexpr int kHerb = 10103;
    start();
    role.push(30900, SCMD30900{.a_result = 1, .b_time_stamp = 120});
    player.tap("ChatAutoButton");
    advance(1000);
    // 铁匠石坚 works by the fields south-west of the square.
    standin::moveToScene(role, 101, TilePoint{7, 44}, standin::Landing::kWhereLeft);
    ASSERT_TRUE(enteredScene(101));
    advance(3000);
    closeWhatOpensByItself(*this);
    const Rect chatLines = chatLinesAtFirstSize();
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kMonster, .sceneId = 101, .npcId = kHerb});
    const auto gathers = [&] { return static_cast<bool>(screen.shows("采集中")); };
    std::optional<int> gatheredFrom;
    for (int walked = 0; walked <= 40'000 && !HasFailure(); walked += 250) {
        if (!gatheredFrom && gathers()) {
            gatheredFrom = walked;
        }
        const TilePoint at = *SceneManager::getInstance().roleTilePos();
        for (const auto& [id, herb] : Scene::getInstance().MonsterDic()) {
            if (!herb->monsterVo || herb->monsterVo->typeId != kHerb || !herb->isOnStage()) {
                continue;
            }
            // One that comes in over the screen's edge is met as the walk goes on.
            const Rect body = herb->stageBounds();
            if (body.x < 0 || body.y < 0 || body.right() > StageProxy::width() ||
                body.bottom() > StageProxy::height()) {
                continue;
            }
            const TilePoint tile = TileUtil::tileOf(herb->position());
            const std::string where = fmt::format("the role at ({}, {}) after {} ms, a 灵芝 at ({}, {})",
                                                  at.x, at.y, walked, tile.x, tile.y);
            for (const Ref<DisplayObject>& part :
                 {Ref<DisplayObject>(herb), Ref<DisplayObject>(herb->nameLayer)}) {
                std::vector<Covering> coverings = hudPartsOver(screen, part);
                std::ranges::move(onlinePresentOver(screen, part), std::back_inserter(coverings));
                for (const Covering& covering : coverings) {
                    ADD_FAILURE() << where << (part == herb ? "" : ", its name") << ": "
                                  << describe(covering);
                }
            }
            EXPECT_FALSE(chatLines.intersects(herb->nameLayer->stageBounds()))
                << where << ": its name lies under the chat's lines";
        }
        if (gatheredFrom && walked - *gatheredFrom >= kSlideMs) {
            break;
        }
        advance(250);
    }
    look("village-herbs-walked-to");
    EXPECT_TRUE(gatheredFrom) << "the walk did not end in a gathering";
}

TEST_P(WindowPlacement, ADungeonItsLeaveButtonAndItsPrompt) {
    start();
    http.hold("scene/920/map.xx");
    standin::moveToScene(role, kCaveDungeon, TilePoint{5, 31});
    ASSERT_TRUE(advanceUntil([&] { return screen.has<SceneLoading>(); }));
    look("dungeon-loading");
    expectShownPartsOnStage(screen.get<SceneLoading>());
    http.release("scene/920/map.xx");
    ASSERT_TRUE(advanceUntil([&] {
        return baseSceneId(SceneManager::getInstance().currentId) == kCaveDungeon &&
               !screen.has<SceneLoading>();
    }));
    look("dungeon");
    expectOnStage(screen.get("__exitFBbtn"));
    raise(EventName::MONSTER_CLEAN);
    look("dungeon-cleared");
    EXPECT_TRUE(screen.has<FBLeaveView>());
}

TEST_P(WindowPlacement, TheRoleEntersTheCaveClearOfTheHud) {
    // The cave's way in lay by the map's left edge, where the camera stops: the role came in under the 提示
    // panel of the notices at the left.
    ASSERT_NO_FATAL_FAILURE(enterTheCaveAsVeteran());
    advance(3000);
    look("cave-entered");
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{own->bodyLayer, own->nameLayer}) {
        for (const Covering& covering : hudPartsOver(screen, part)) {
            ADD_FAILURE() << describe(*part) << ": " << describe(covering);
        }
    }
}

/// The cave's master waits in its lair at the cave's top, where the camera stops at the map's edge: the role
/// that fought it there stood with its name under 退出副本 at 800 x 480.
TEST_P(WindowPlacement, TheCavesMasterAndTheRoleThatFightsItStandClearOfTheHud) {
    constexpr int kCaveMaster = 92002;
    ASSERT_NO_FATAL_FAILURE(enterTheCaveAsVeteran());
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<MonsterVo> vo = SceneManager::getInstance().getMonsterVoByTypeid(kCaveMaster);
    ASSERT_TRUE(vo) << "the cave has no master";
    const auto master = [this] {
        Ref<Monster> found;
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            found = monster->monsterVo && monster->monsterVo->typeId == kCaveMaster ? monster : found;
        }
        return found;
    };
    Scene::getInstance().roleAttackMonsterID(vo->id);
    const auto fighting = [&] {
        const Ref<Monster> monster = master();
        const Ref<korivan::Player> own = Scene::getInstance().role();
        return monster && own &&
               (monster->stageBounds().center() - own->stageBounds().center()).length() < 150;
    };
    ASSERT_TRUE(advanceUntil(fighting, 60'000)) << "the walk never reaches the cave's master";
    advance(1500);
    look("cave-master-fight");
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const Ref<Monster> fought = master();
    ASSERT_TRUE(fought);
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(fought), Ref<DisplayObject>(fought->nameLayer),
                                           Ref<DisplayObject>(own), Ref<DisplayObject>(own->nameLayer)}) {
        std::vector<Covering> over = hudPartsOver(screen, part);
        std::ranges::copy(onlinePresentOver(screen, part), std::back_inserter(over));
        for (const Covering& covering : over) {
            ADD_FAILURE() << describe(*part) << ": " << describe(covering);
        }
    }
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(own->bodyLayer), Ref<DisplayObject>(own->nameLayer),
          Ref<DisplayObject>(fought->nameLayer)}) {
        EXPECT_FALSE(part->stageBounds().intersects(screen.get("__exitFBbtn")->stageBounds()))
            << describe(*part) << " lies under 退出副本";
    }
    Scene::getInstance().cancelClickTarget();
}

/// A role that strikes from afar, as a caster's skill does, takes the cave's master on from the path in from
/// the west, and he walks up to it from his lair: on his way, by the map's east edge, he came in under
/// 在线礼, which the camera did not count in a dungeon, and beside the role, level with it, where the camera
/// looked only at a monster above it, so that he fought and fell at 800 x 480 and 1280 x 720 with the icon
/// over his figure. Near or from afar, the camera brings him out from under the HUD and the online present's
/// icon at once, as it comes to a monster that would stand among the icons above the role.
TEST_P(WindowPlacement, TheCavesMasterStandsClearOfTheHudWhereverTheRoleTakesHimOn) {
    constexpr int kCaveMaster = 92002;
    // As long as the camera takes to come to him, in steps of a tenth of a second.
    constexpr int kCameraComesTenths = 3;
    ASSERT_NO_FATAL_FAILURE(enterTheCaveAsVeteran());
    advance(2000);
    closeWhatOpensByItself(*this);
    const auto master = [this] {
        Ref<Monster> found;
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            found = monster->monsterVo && monster->monsterVo->typeId == kCaveMaster ? monster : found;
        }
        return found;
    };
    // `strong`: he keeps his strength through the fight; else a veteran fells him with a blow or two, and the
    // camera has no more than the walk he takes up to the role to bring him and his name out from under the
    // HUD, from the moment he is chosen.
    for (const auto& [from, reach, strong, how] :
         {std::tuple{TilePoint{12, 13}, 5, true, "from the west, from afar"},
          {TilePoint{15, 13}, 2, true, "from the west"},
          {TilePoint{15, 13}, 4, true, "from the west, from a little way off"},
          {TilePoint{16, 13}, 5, false, "from the lair's west edge, level with him, felled at once"},
          {TilePoint{12, 13}, 5, false, "from the west, from afar, felled at once"}}) {
        SCOPED_TRACE(how);
        // Into the cave afresh, the master back in his lair, and up its paths to where the role takes him on.
        ASSERT_NO_FATAL_FAILURE(enterTheCaveAfreshAndWalkTo(from));
        const Ref<MonsterVo> vo = SceneManager::getInstance().getMonsterVoByTypeid(kCaveMaster);
        ASSERT_TRUE(vo) << "the cave has no master";
        if (strong) {
            SCMD12007& his = standin::zoneOf(role).mobs.at(vo->id).record;
            his.d_hp = his.f_hp_lim = 1'000'000;
        }
        role.record.z4_ranger = static_cast<Int8>(reach);
        ownRole().ranger = reach;
        // Drawn frame by frame, as the player sees the fight.
        deviceWindow.isWatched = true;
        Scene::getInstance().roleAttackMonsterID(vo->id);
        if (strong) {
            ASSERT_TRUE(
                advanceUntil([] { return Scene::getInstance().role()->pose() == PoseState::ATTACK; }, 60'000))
                << "the role never strikes";
        }
        std::string under;
        int longest = 0;
        for (int tenth = 1; tenth <= 40; ++tenth) {
            advance(100);
            const Ref<Monster> fought = master();
            if (!fought || (!strong && fought->pose() == PoseState::DEAD)) {
                continue;
            }
            std::vector<Covering> over;
            for (const Ref<Sprite>& part : {fought->bodyLayer, strong ? Ref<Sprite>() : fought->nameLayer}) {
                if (part && part->isOnStage() && part->visible()) {
                    std::ranges::move(hudPartsOver(screen, part), std::back_inserter(over));
                    std::ranges::move(onlinePresentOver(screen, part), std::back_inserter(over));
                }
            }
            under = over.empty() ? "" : under.empty() ? describe(over.front()) : under;
            longest = over.empty() ? longest : longest + 1;
            if (over.empty() || longest > kCameraComesTenths) {
                EXPECT_LE(longest, kCameraComesTenths)
                    << "for " << longest << " tenths of a second: " << under;
                longest = 0;
            }
        }
        look(fmt::format("cave-master-fought-from-{}-{}-reach-{}", from.x, from.y, reach));
        deviceWindow.isWatched = false;
        Scene::getInstance().cancelClickTarget();
    }
}

/// The cave's master taken on from the lair's west edge by a role that strikes from a few tiles off: the
/// screen went after him as he came up, a little aside and back, a little up and down, three or four times in
/// as many seconds, as each step and each blow brought a corner of him under 在线礼 or off the edge. It now
/// goes to him and holds, turning back along neither way more than once, with his name on the screen and
/// clear of the HUD, and his figure once he stands beside the role, but for the few tenths it takes to come.
TEST_P(WindowPlacement, TheScreenHoldsStillThroughTheFightWithTheCavesMaster) {
    constexpr int kCaveMaster = 92002;
    constexpr int kCameraComesTenths = 3;
    ASSERT_NO_FATAL_FAILURE(enterTheCaveAsVeteran());
    advance(2000);
    closeWhatOpensByItself(*this);
    const TilePoint from{16, 13};
    Scene::getInstance().roleMove(TileUtil::centreOf(from));
    ASSERT_TRUE(advanceUntil([&] { return SceneManager::getInstance().roleTilePos() == from; }, 60'000));
    advance(3000);
    const Ref<MonsterVo> vo = SceneManager::getInstance().getMonsterVoByTypeid(kCaveMaster);
    ASSERT_TRUE(vo) << "the cave has no master";
    SCMD12007& his = standin::zoneOf(role).mobs.at(vo->id).record;
    his.d_hp = his.f_hp_lim = 1'000'000;
    role.record.z4_ranger = 5;
    ownRole().ranger = 5;
    deviceWindow.isWatched = true;
    Scene::getInstance().roleAttackMonsterID(vo->id);
    std::optional<Point> was;
    std::array<int, 2> way{};
    std::array<int, 2> turns{};
    int longest = 0;
    std::string under;
    bool cameUp = false;
    const Rect screenArea{0, 0, StageProxy::width(), StageProxy::height()};
    for (int tenth = 1; tenth <= 50; ++tenth) {
        advance(100);
        // The shake of a critical blow comes and goes by itself.
        if (Scene::getInstance().isQuake()) {
            continue;
        }
        const Point at{Scene::getInstance().x(), Scene::getInstance().y()};
        if (was) {
            for (const int axis : {0, 1}) {
                const double moved = axis == 0 ? at.x - was->x : at.y - was->y;
                const int now = moved > 0 ? 1 : moved < 0 ? -1 : 0;
                if (now != 0 && way[axis] != 0 && now != way[axis]) {
                    ++turns[axis];
                }
                way[axis] = now != 0 ? now : way[axis];
            }
        }
        was = at;
        const Ref<Monster> fought = Scene::getInstance().clickTarget().as<Monster>();
        ASSERT_TRUE(fought) << "the master is no longer chosen after " << tenth << " tenths";
        std::vector<std::string> lost;
        // His figure may stand or pass behind a button at the screen's side until he has come up.
        cameUp = cameUp || fought->isMoving();
        const bool besideTheRole = cameUp && !fought->isMoving();
        for (const Ref<Sprite>& part :
             {besideTheRole ? fought->bodyLayer : Ref<Sprite>(), fought->nameLayer}) {
            if (!part) {
                continue;
            }
            std::vector<Covering> over = hudPartsOver(screen, part);
            std::ranges::move(onlinePresentOver(screen, part), std::back_inserter(over));
            if (!over.empty()) {
                lost.push_back(describe(over.front()));
            }
            if (screenArea.intersection(part->stageBounds()) != part->stageBounds()) {
                lost.push_back(describe(*part) + " past the screen's edge");
            }
        }
        under = lost.empty() ? "" : under.empty() ? lost.front() : under;
        longest = lost.empty() ? 0 : longest + 1;
        EXPECT_LE(longest, kCameraComesTenths) << "after " << tenth << " tenths: " << under;
    }
    look("cave-master-held");
    EXPECT_LE(turns[0], 1) << "the screen went back and forth across " << turns[0] << " times";
    EXPECT_LE(turns[1], 1) << "the screen went up and down " << turns[1] << " times";
    deviceWindow.isWatched = false;
    Scene::getInstance().cancelClickTarget();
}

/// The blow that fells the cave's master throws his body back from the role and it fades there for a
/// second: the screen then went back from the fight's place to where it would stand for the role alone, which
/// took him with his throw up to the top edge, horns cut, at every size. The screen now stays until his body
/// has gone.
TEST_P(WindowPlacement, TheScreenStaysAsTheCavesMasterFalls) {
    constexpr int kCaveMaster = 92002;
    ASSERT_NO_FATAL_FAILURE(enterTheCaveAsVeteran());
    advance(2000);
    closeWhatOpensByItself(*this);
    for (const auto& [from, reach] : {std::tuple{TilePoint{16, 13}, 2}, {TilePoint{16, 13}, 5}}) {
        SCOPED_TRACE(fmt::format("reach {}", reach));
        ASSERT_NO_FATAL_FAILURE(enterTheCaveAfreshAndWalkTo(from));
        advance(3000);
        const Ref<MonsterVo> vo = SceneManager::getInstance().getMonsterVoByTypeid(kCaveMaster);
        ASSERT_TRUE(vo) << "the cave has no master";
        role.record.z4_ranger = static_cast<Int8>(reach);
        ownRole().ranger = reach;
        deviceWindow.isWatched = true;
        Scene::getInstance().roleAttackMonsterID(vo->id);
        Ref<Monster> felled;
        ASSERT_TRUE(advanceUntil(
            [&] {
                const Ref<Monster> fought = Scene::getInstance().clickTarget().as<Monster>();
                felled = fought && fought->monsterVo->typeId == kCaveMaster ? fought : felled;
                return felled && felled->pose() == PoseState::DEAD;
            },
            60'000))
            << "the master never falls";
        const Point at{Scene::getInstance().x(), Scene::getInstance().y()};
        int tenths = 0;
        while (felled->isOnStage() && tenths++ < 20) {
            advance(100);
            if (!Scene::getInstance().isQuake() && felled->isOnStage()) {
                EXPECT_EQ(Point(Scene::getInstance().x(), Scene::getInstance().y()), at)
                    << "the screen moved " << tenths << " tenths after the felling blow";
            }
        }
        look(fmt::format("cave-master-felled-reach-{}", reach));
        deviceWindow.isWatched = false;
    }
}

/// The cave's bandits come down the path from the east as the role comes in: the one it took on stood under
/// 在线礼 as it walked up and fought him, at 800 x 480 and 1920 x 1080. From the moment he is chosen, each
/// stands clear of the HUD with his name, but for the few tenths the camera takes to come.
TEST_P(WindowPlacement, TheCavesBanditsStandClearOfTheHudAsTheRoleTakesThemOn) {
    constexpr int kBandit = 92001;
    constexpr int kCameraComesTenths = 3;
    ASSERT_NO_FATAL_FAILURE(enterTheCaveAsVeteran());
    advance(500);
    std::vector<int> bandits;
    for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
        if (mob.record.c_typeId == kBandit) {
            bandits.push_back(id);
        }
    }
    ASSERT_FALSE(bandits.empty()) << "no bandit in the cave";
    // They keep their strength through the fight.
    for (const int id : bandits) {
        SCMD12007& his = standin::zoneOf(role).mobs.at(id).record;
        his.d_hp = his.f_hp_lim = 1'000'000;
    }
    deviceWindow.isWatched = true;
    int round = 0;
    for (const int id : bandits) {
        SCOPED_TRACE(fmt::format("bandit {}", ++round));
        Scene::getInstance().roleAttackMonsterID(id);
        std::string under;
        int longest = 0;
        for (int tenth = 1; tenth <= 40; ++tenth) {
            advance(100);
            const Ref<Monster> fought = Scene::getInstance().clickTarget().as<Monster>();
            if (!fought || fought->pose() == PoseState::DEAD) {
                break;
            }
            std::vector<Covering> over;
            for (const Ref<Sprite>& part : {fought->bodyLayer, fought->nameLayer}) {
                if (part && part->isOnStage() && part->visible()) {
                    std::ranges::move(hudPartsOver(screen, part), std::back_inserter(over));
                    std::ranges::move(onlinePresentOver(screen, part), std::back_inserter(over));
                }
            }
            under = over.empty() ? "" : under.empty() ? describe(over.front()) : under;
            longest = over.empty() ? 0 : longest + 1;
            if (longest > kCameraComesTenths) {
                ADD_FAILURE() << tenth * 100 << " ms on, for " << longest << " tenths of a second: " << under;
                look(fmt::format("cave-bandit-fought-{}", round));
                break;
            }
        }
        Scene::getInstance().cancelClickTarget();
        advance(1000);
    }
    deviceWindow.isWatched = false;
}

/// What the cave's master drops falls round him in the lair, where the role that struck him down stands in
/// the middle of the screen: up and right of it the chests and their names lay under 退出副本 and 在线礼.
TEST_P(WindowPlacement, WhatTheCavesMasterDropsLiesClearOfTheHud) {
    constexpr int kCaveMaster = 92002;
    enterTheCaveAsVeteran();
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<MonsterVo> vo = SceneManager::getInstance().getMonsterVoByTypeid(kCaveMaster);
    ASSERT_TRUE(vo) << "the cave has no master";
    standin::Zone& lair = standin::zoneOf(role);
    const auto master = lair.mobs.find(vo->id);
    ASSERT_NE(master, lair.mobs.end());
    // Every drop of his falls, and the role stands beside him, as after the fight.
    standin::MonsterKind generous = *master->second.kind;
    for (standin::DropChance& chance : generous.drops) {
        chance.percent = 100;
    }
    master->second.kind = &generous;
    Scene::getInstance().roleAttackMonsterID(vo->id);
    const TilePoint lairAt = master->second.tile();
    ASSERT_TRUE(advanceUntil(
        [&] {
            const std::optional<TilePoint> at = SceneManager::getInstance().roleTilePos();
            return at && std::abs(at->x - lairAt.x) <= 2 && std::abs(at->y - lairAt.y) <= 2;
        },
        60'000))
        << "the walk never reaches the cave's master";
    advance(1500);
    Scene::getInstance().cancelClickTarget();
    standin::killMonster(role, vo->id);
    advance(3000);
    look("cave-master-drops");
    const auto items = screen.findAll<Item>();
    ASSERT_EQ(items.size(), generous.drops.size());
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const Ref<Item>& item : items) {
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(item), item->nameLabel()}) {
            const Rect drawn = part->stageBounds();
            EXPECT_EQ(stage.intersection(drawn), drawn)
                << item->goodId() << " stands off the screen at " << drawn.x << ", " << drawn.y;
            std::vector<Covering> over = hudPartsOver(screen, part);
            std::ranges::copy(onlinePresentOver(screen, part), std::back_inserter(over));
            for (const Covering& covering : over) {
                ADD_FAILURE() << item->goodId() << ", " << describe(*part) << ": " << describe(covering);
            }
            EXPECT_FALSE(drawn.intersects(screen.get("__exitFBbtn")->stageBounds()))
                << item->goodId() << ", " << describe(*part) << " lies under 退出副本";
        }
        EXPECT_EQ(item->alpha(), 1) << item->goodId() << " lies half hidden";
    }
}

TEST_P(WindowPlacement, TheDailyHubAndItsPopUps) {
    startAsVeteran();
    for (int page = 1; page <= 6; ++page) {
        raise(EventName::TASK_OPEN_DAILY_WINDOW, page);
        look(fmt::format("daily-{}", page));
    }
    player.tap("allRewards");
    lookAndClose("daily-login-preview");
    raise(EventName::TASK_OPEN_DAILY_WINDOW, 6);
    player.within("dailyTaskWindow").tapText("首充/礼包");
    look("daily-gifts");
    // What the missed-experience icon on the strip opens.
    DailyTaskController::getInstance().dailyTaskView()->setWelfareSprte("index5");
    lookAndClose("daily-missed-experience");
    DailyTaskController::getInstance().openVipView();
    lookAndClose("daily-vip");
    raise(EventName::FIND_DART_TASK, DartTask{.result = 1, .vo = make<TaskVO>()});
    lookAndClose("daily-escort-guide");
    raise(EventName::TALK_TO_SPECIAL_NPC, 20922);
    lookAndClose("daily-escort-master");
    raise(EventName::FIND_DART_TASK, DartTask{.result = 0});
    offerFashionPatterns();
    lookAndClose("daily-quick-buy");
    DailyModel::getInstance().showChoosePanel(DailyModel::getInstance().getDailyTaskVOByID(11001));
    lookAndClose("daily-choice");
}

TEST_P(WindowPlacement, TheEventWindowOnBothTabs) {
    start();
    player.tap("eventIcon");
    look("events");
    player.tapText("劳动活动");
    lookAndClose("events-labour-day");
    const int now = MainController::getInstance().loginTime();
    for (const auto& [type, caption, name] :
         {std::tuple{SCMD30087Node::kMarch, "三月活动", "events-march"},
          std::tuple{SCMD30087Node::kApril, "四月活动", "events-april"}}) {
        role.push(30087, SCMD30087{.a_activityList = {{.a_type = SCMD30087Node::kKaiFu,
                                                       .b_activityState = 1,
                                                       .c_beginTime = now,
                                                       .d_endTime = now},
                                                      {.a_type = type,
                                                       .b_activityState = 1,
                                                       .c_beginTime = now,
                                                       .d_endTime = now + 86'400}}});
        // The strip is laid out anew for the events that ended and began: the player taps the icon once they
        // have seen where it stands.
        advance(1100);
        player.tap("eventIcon");
        player.tapText(caption);
        lookAndClose(name);
    }
}

TEST_P(WindowPlacement, PresentsAndTheFestivalGames) {
    start();
    advance(31'000);
    player.tap("presentsIcon");
    lookAndClose("presents");
    raise(EventName::PRESENTS_GIFT_CARD, std::string(GiftCardTypes::GREENHAND_CARD));
    lookAndClose("gift-card");
    KaiFuActivityController& events = KaiFuActivityController::getInstance();
    events.guessingView()->setData(SCMD30031{.b_totalMoney = 1'500'000,
                                             .c_theLuckyNum = 537,
                                             .d_myResultNumb = 531,
                                             .e_lingquState = 2,
                                             .f_rewardMoney = 50'000,
                                             .g_lastLuckyPlayerNames = {{"林月如"}, {"云无涯"}}});
    events.guessingView()->setIsPop(true);
    lookAndClose("guessing");
    events.rechargeBlessView()->introView()->setIsPop(true);
    lookAndClose("recharge-rules");
    events.blessGoodView()->setIsPop(true);
    lookAndClose("bless-goods");

    // The mini-games' own windows are not standard ones.
    const auto lookAt = [this](const std::string& name, const Ref<DisplayObject>& window, auto hide) {
        look(name);
        expectShownPartsOnStage(window);
        hide();
    };
    const Ref<LuckWheelView>& wheel = events.luckWheel();
    wheel->setLuckWheelState(
        SCMD30018{.a2_goodTypeId = LuckWheelView::kKorivanWheel, .b_result = 1, .c_goodId = 24000});
    wheel->setIsPop(true);
    lookAt("luck-wheel", wheel, [&] { wheel->setIsPop(false); });
    const Ref<AnniversaryBlessBoard>& board = events.blessBoard();
    board->setBlessData({{.a_name = "林月如", .b_blesswords = "愿大家新年快乐", .c_goodId = 21600},
                         {.a_name = "云无涯", .b_blesswords = "早日得到神驹", .c_goodId = 16004}});
    board->setIsPop(true);
    lookAt("bless-board", board, [&] { board->setIsPop(false); });
    const Ref<CaiDengMiView>& riddle = events.caidengmiView();
    events.onClickCaiDengMiHandler();
    advance(300);
    lookAt("riddle", riddle, [&] { riddle->setIsPop(false); });
    const Ref<ConfessionView>& wall = events.confessionView();
    wall->updata(SCMD30024{.a_confessionList = {{.a_confessionId = 1,
                                                 .b_player1Name = "云无涯",
                                                 .c_player2Name = "林月如",
                                                 .d_confession = "愿与你共赏桃源月色",
                                                 .e_ticketNum = 12}},
                           .b_tikcetNum = 12});
    wall->setIsPop(true);
    lookAt("confession-wall", wall, [&] { wall->setIsPop(false); });
    const Ref<RollBookView>& rollBook = events.rollbookView();
    rollBook->setIsPop(true);
    lookAt("roll-book", rollBook, [&] { rollBook->setIsPop(false); });
    const Ref<RechargeBlessView>& blessing = events.rechargeBlessView();
    blessing->setIsPop(true);
    lookAt("recharge-blessing", blessing, [&] { blessing->setIsPop(false); });
}

TEST_P(WindowPlacement, Guild) {
    startAsVeteran();
    standin::Role& chief = addRole({.name = "林月如"});
    const int otherId = standIn.newId();
    standin::Guild& other = standin::guildsOf(standIn).guilds[otherId];
    other = {.id = otherId,
             .name = "逍遥派",
             .realm = role.record.z0_zhenying,
             .level = 3,
             .money = 42'000,
             .members = {{.id = chief.id(), .duty = 1}}};
    standin::setMembership(chief, &other, 1);
    raise(EventName::SHOW_UI_FACTION);
    advance(300);
    lookAndClose("guild-list");
    raise(EventName::GUILD_RISE_GUILD_CREATE_VIEW);
    lookAndClose("guild-create");
    raise(EventName::GUILD_RISE_GUILD_CHECK_VIEW);
    lookAndClose("guild-search");
    raise(EventName::GUILD_RISE_GUILD_INFO_VIEW,
          SCMDGuildInfo{.c_name = "青云门", .e_hordeId = 1, .k_chief = "云无涯"});
    lookAndClose("guild-info");
    raise(EventName::GUILD_CREATE, CreateGuildData{.guildName = "青云门", .coin = 80'000});
    advance(300);
    look("guild-window");
    player.within("guildView").tapText("查看");
    look("guild-overview");
    player.within("guildView").tapText("帮派技能").tap("guildView/guildSkill10");
    look("guild-skills");
    player.within("guildView").tapText("奖励分配");
    look("guild-rewards");
    player.within("guildRewardsPanel").tapText("查看城战奖励");
    advance(300);
    look("guild-rewards-siege");
    player.tap("guildView/mergePageButton");
    advance(300);
    look("guild-merge");
    player.tap("guildView/otherGuildsPageButton");
    advance(300);
    lookAndClose("guild-others");
    raise(EventName::GUILD_RISE_MODIFY_DEPARTMENT_VIEW);
    lookAndClose("guild-departments");
    raise(EventName::GUILD_RISE_MODIFY_MEMBER_VIEW, SCMDMemberInfo{.a_id = chief.id(),
                                                                   .b_name = "林月如",
                                                                   .d_classes = 2,
                                                                   .e_level = 45,
                                                                   .g_duty = 5,
                                                                   .k_title = "护法",
                                                                   .l_department = "白虎"});
    lookAndClose("guild-appoint");
    raise(EventName::GUILD_RISE_DONATE_VIEW);
    lookAndClose("guild-donate");
    raise(EventName::GUILD_RISE_INVITE_VIEW);
    lookAndClose("guild-invite");
    raise(EventName::GUILD_RISE_INVITE_LIST_VIEW);
    lookAndClose("guild-invitations");
}

TEST_P(WindowPlacement, Achievements) {
    startAsVeteran();
    raise(EventName::SHOW_UI_ACHIEVEMENT, std::string("open_achievement"));
    look("achievements");
    player.tap("achievementWindow/pearlPage");
    lookAndClose("achievement-pearls");
    raise(EventName::SHOW_UI_ACHIEVEMENT, std::string("open_achievement_award"));
    lookAndClose("achievement-rewards");
    role.push(38007, SCMD38007{112});
    advance(300);
    look("achievement-completion");
    expectOnStage(screen.get("achievementFrame"));
}

/// The card of a completed achievement, 小试锋芒 at level 15 the first a newcomer sees, stands above the chat
/// and the shortcut slots: a tap on it closes it, and it lay over the potion slot in a fight.
TEST_P(WindowPlacement, TheAchievementCardStandsAboveTheChatAndTheShortcutSlots) {
    startAsVeteran();
    player.tap("ChatAutoButton").tap("ChatAutoButton");
    role.push(38007, SCMD38007{211});
    advance(300);
    look("achievement-card");
    const Rect card = screen.get("achievementFrame")->stageBounds();
    EXPECT_LE(card.bottom(), ChatController::getInstance().stripFloor()) << "the card lies over the chat";
    for (int slot = 1; slot <= 8; ++slot) {
        if (const Ref<DisplayObject> shortcut = screen.find(fmt::format("__short_{}", slot))) {
            EXPECT_FALSE(card.intersects(shortcut->stageBounds())) << "the card lies over shortcut " << slot;
        }
    }
    for (const Covering& covering : hudPartsOver(screen, screen.get("achievementFrame"))) {
        ADD_FAILURE() << describe(covering);
    }
}

TEST_P(WindowPlacement, AnEventsInvitationWaitsForAStoryChaptersDialogue) {
    constexpr int kChapterKey = 30;
    startAsVeteran(40);
    enterTheFirstChapter();
    const auto expectNothingOpenUnderTheShade = [&](const std::string& when) {
        ASSERT_TRUE(screen.has("singleCopyDialog")) << when;
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            EXPECT_TRUE(player.canReach(window)) << describe(*window) << " lies under the dialogue " << when;
        }
    };

    // Comes while the opening dialogue plays.
    role.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 3000});
    advance(kSlideMs);
    expectNothingOpenUnderTheShade("at the invitation");
    finishTheDialogue();
    ASSERT_TRUE(screen.has("hotspringEnterPage")) << "the invitation is lost";
    EXPECT_TRUE(player.canReach("hotspringEnterPage/laterButton"));

    // Stands open as the closing dialogue begins.
    role.push(35016, SCMD35016{.a_num = kChapterKey, .b_state = 2});
    advance(kSlideMs);
    look("story-dialogue-over-an-invitation");
    expectNothingOpenUnderTheShade("as the closing dialogue began");
    finishTheDialogue();
    ASSERT_TRUE(screen.has("hotspringEnterPage")) << "the invitation is lost";
    player.tap("hotspringEnterPage/laterButton");
    EXPECT_FALSE(screen.has("hotspringEnterPage"));
}

/// A tap that misses a slot of the shortcut bar by a little, between two slots or beside an empty one, walked
/// the role to the ground beneath; the bar takes it, and the ground beside the bar still walks.
TEST_P(WindowPlacement, TheShortcutBarTakesTheTapsBetweenAndAboutItsSlots) {
    startAsVeteran();
    Heard<MapEvent> walks(GameDispatcher::getInstance(), MapEvent::CLICK_SCENE);
    std::vector<Rect> slots;
    for (int slot = 1; slot <= ShortCutView::kSlotsOnPage; ++slot) {
        slots.push_back(screen.get(fmt::format("__short_{}", slot))->stageBounds());
    }
    const auto tapAt = [&](Point at) {
        advance(1000);
        const int before = walks.count();
        player.tap(at);
        advance(300);
        return walks.count() > before;
    };
    for (std::size_t place = 0; place + 1 < slots.size(); ++place) {
        const Point between = (slots[place].center() + slots[place + 1].center()) * 0.5;
        EXPECT_FALSE(tapAt(between)) << "a tap between slots " << place + 1 << " and " << place + 2
                                     << " walked the role, at " << between.x << ", " << between.y;
    }
    const Rect top = slots.front();
    EXPECT_FALSE(tapAt({top.x - 2, top.bottom() + 1})) << "a tap just beside the first slot walked the role";
    const Rect second = slots[1];
    EXPECT_TRUE(tapAt({second.x - 2 * second.width, second.center().y})) << "the ground beside the bar walks";
}

/// In the hot spring's water the card of 百炼成钢, at the level-up that a hug brings, rose over the middle of
/// the screen, above the empty place of the notices that the tray keeps out of sight there. It stands as low
/// as the chat, the slots and the spring's actions let it, and off those actions, which the player taps.
TEST_P(WindowPlacement, TheAchievementCardInTheHotSpringsWaterStandsJustAboveItsActions) {
    startOn(kHotSpring, 33, 13);
    role.push(12065, SCMD12065{.a_id = role.id(), .b_stat = 4});
    advance(kSlideMs);
    role.push(38007, SCMD38007{312});
    advance(300);
    look("achievement-card-in-the-spring");
    const Rect card = screen.get("achievementFrame")->stageBounds();
    double barTop = StageProxy::height();
    for (const char* action : {"massageButton", "rubbingButton", "waterPlayButton"}) {
        const Rect button = screen.get(fmt::format("hotSpringActions/{}", action))->stageBounds();
        EXPECT_FALSE(card.intersects(button)) << "the card lies over " << action;
        barTop = std::min(barTop, button.top());
    }
    EXPECT_LE(card.bottom(), ChatController::getInstance().stripFloor()) << "the card lies over the chat";
    EXPECT_GE(card.bottom(), barTop - 20)
        << "the card stands " << barTop - card.bottom() << " above the actions";
}

/// Near the bottom of the screen, as on the design screen, wherever nothing that the player taps is in its
/// way: in a story chapter, where the tray stands hidden, the card stood over the middle of the magnified
/// screen.
TEST_P(WindowPlacement, TheAchievementCardStandsNearTheBottomWhereNothingIsInItsWay) {
    startAsVeteran(40);
    enterTheFirstChapter();
    finishTheDialogue();
    role.push(38007, SCMD38007{312});
    advance(300);
    look("achievement-card-in-a-chapter");
    const Rect card = screen.get("achievementFrame")->stageBounds();
    const double foot = std::min(StageProxy::height() - AssetManagement::getHeight(80),
                                 ChatController::getInstance().stripFloor());
    EXPECT_LE(card.bottom(), foot) << "the card lies over the chat or the slots";
    EXPECT_GE(card.bottom(), foot - 20) << "the card stands " << foot - card.bottom() << " above the chat";
}

TEST_P(WindowPlacement, CardsThatArriveOverADialogOrAQuestion) {
    startAsVeteran();
    raise(EventName::SHOW_NPC_DIALOG, kLord);
    advance(500);
    ASSERT_TRUE(screen.has("dialogView"));
    role.push(38007, SCMD38007{112});
    advance(300);
    // It waits unseen, rather than lying under the dialog with its words hidden.
    EXPECT_FALSE(screen.has("achievementFrame")) << "the card is drawn under the dialog";
    look("card-over-dialog");
    player.tap("dialogView/closeBtn");
    advance(500);
    EXPECT_TRUE(screen.has("achievementFrame"));
    advance(6000);
    Alert::show("已经完成副本，是否离开？", "", Alert::kQuestion, Callback<>::untied([] {}));
    role.push(38007, SCMD38007{113});
    advance(300);
    look("card-over-question");
    player.tapText("否");
    EXPECT_FALSE(screen.shows("已经完成副本，是否离开？")) << "the card took the tap meant for 否";
}

TEST_P(WindowPlacement, Marriage) {
    startAsVeteran();
    raise(EventName::SHOW_NPC_DIALOG, 21030);
    advance(300);
    player.within("dialogView").tapText("我要提亲");
    advance(500);
    player.fill("startMarryView/partnerName", "赵灵儿");
    look("marriage-proposal");
    expectOnStage(screen.get("startMarryView"));
    player.tap("startMarryView/closeBtn");
    role.push(48003, SCMD48003{.a_result = 1, .b_array = {{1, 2, "18:00-18:30"}, {2, 5, "18:30-19:00"}}});
    lookAndClose("marriage-booking");
    role.push(48021,
              SCMD48021{.a_year = 2024, .b_months = 5, .c_day = 15, .d_array = {{"18:00", "甲", "乙", 2}}});
    lookAndClose("marriage-schedule");
    role.push(48005,
              SCMD48005{.a_result = 1, .b_current = 1, .c_max = 10, .d_array = {{7, "林月如", 40, 0, 1}}});
    look("marriage-card-list");
    player.tap("sendMarryView/buyMoreCards");
    lookAndClose("marriage-cards");
    role.push(48008, SCMD48008{.a_str = "甲与乙的婚宴开始了！", .b_careerM = 1, .c_careerW = 2});
    look("marriage-notice");
    expectOnStage(screen.get("enterMarryView"));
    player.tap("enterMarryView/close");
    raise(EventName::SHOW_UI_GIVE_MARRY);
    role.push(48009,
              SCMD48009{.a_result = 1, .b_id = 7, .c_name = "林月如", .d_copper = 10, .f_content = "恭喜"});
    lookAndClose("marriage-gifts");
    role.push(
        48014,
        SCMD48014{
            .a_state = 1, .b_time = 900, .c_str = "甲与乙的婚宴开始了！", .d_careerM = 1, .e_careerW = 2});
    look("marriage-banquet-button");
    role.push(48015, SCMD48015{.a_boyName = "甲", .b_girlName = "乙", .c_time = "2024-5-15", .d_num = 3});
    look("marriage-certificate");
    expectOnStage(screen.get("marryBookView"));
}

TEST_P(WindowPlacement, TheWeddingHallIconStandsClearOfTheRequestsNearItsPlace) {
    withEveryActivity = false;
    startInTheHall();
    look("marriage-hall-icon");
    const Ref<DisplayObject> icon = screen.get("marryHallIcon");
    const Rect requests = screen.get("notificationRow")->stageBounds();
    ASSERT_FALSE(requests.isEmpty());
    const Rect place = icon->stageBounds();
    EXPECT_FALSE(place.intersects(requests)) << fmt::format(
        "the hall icon at ({:.0f}, {:.0f}) meets the requests' row from ({:.0f}, {:.0f}) to ({:.0f}, "
        "{:.0f})",
        place.x, place.y, requests.x, requests.y, requests.right(), requests.bottom());
    const Point designed{StageProxy::width() - 440, StageProxy::height() - 150};
    EXPECT_LE(std::abs(place.x - designed.x) + std::abs(place.y - designed.y), place.width + place.height);
    player.tap(icon);
    EXPECT_TRUE(screen.get("actionMarryView")->isOnStage());
    // Once the requests are answered the icon is back in its own place.
    NotificationsManager& tray = NotificationsManager::getInstance();
    for (const auto& held : std::vector(tray.notifyList())) {
        if (held->kind() != NotificationKind::TextPop) {
            tray.removeNotification(held);
        }
    }
    advance(500);
    EXPECT_EQ(icon->stageBounds().topLeft(), designed);
}

// In the wedding hall as in the city, the banquet's icon and the double experience's, which come last, stand
// on the strip's two lines with the others, never alone on the tables right of the carpet.
TEST_P(WindowPlacement, EveryIconStaysOnTheStripsTwoLinesInTheWeddingHall) {
    startInTheHall();
    announceEveryActivity(role);
    advance(3000);
    closeWhatOpensByItself(*this);
    look("marriage-hall-fullest-strip");
    ASSERT_TRUE(screen.has("marryButton"));
    expectTheStripInItsBand("the wedding hall");
}

/// Whether `front` is drawn after `back`, over it where the two meet.
bool drawnOver(DisplayObject& front, DisplayObject& back) {
    const auto chain = [](DisplayObject& object) {
        std::vector<DisplayObject*> up{&object};
        while (up.back()->parent()) {
            up.push_back(up.back()->parent().get());
        }
        std::ranges::reverse(up);
        return up;
    };
    const std::vector<DisplayObject*> one = chain(front);
    const std::vector<DisplayObject*> other = chain(back);
    std::size_t shared = 0;
    while (shared < one.size() && shared < other.size() && one[shared] == other[shared]) {
        ++shared;
    }
    if (shared == 0 || shared == one.size() || shared == other.size()) {
        return shared == other.size();
    }
    const std::vector<Ref<DisplayObject>> children = one[shared - 1]->asContainer()->children();
    const auto indexOf = [&children](const DisplayObject* child) {
        return std::ranges::find(children, child, &Ref<DisplayObject>::get) - children.begin();
    };
    return indexOf(one[shared]) > indexOf(other[shared]);
}

TEST_P(WindowPlacement, TheOpenedChatStandsInFrontOfTheWeddingHallIcon) {
    withEveryActivity = false;
    startInTheHall();
    // The chat's button steps through its sizes to the one with the field and the channels.
    for (int tap = 0; tap < 4 && !ChatController::getInstance().openedChat(); ++tap) {
        player.tap("ChatAutoButton");
    }
    advance(kSlideMs);
    look("marriage-hall-chat");
    const Ref<DisplayObject> icon = screen.get("marryHallIcon");
    const Ref<DisplayObject> chat = ChatController::getInstance().openedChat();
    ASSERT_TRUE(chat);
    EXPECT_TRUE(drawnOver(*chat, *icon)) << "the hall icon draws over the opened chat";
    // Windows opened over the hall stand in front of it still.
    player.tap(icon);
    const Ref<DisplayObject> actions = screen.get("actionMarryView");
    EXPECT_TRUE(drawnOver(*actions, *icon)) << "the hall icon draws over its actions";
}

/// Two names over the heads that run together or stand closer than a few pixels read as one.
bool namesTouch(const korivan::Player& one, const korivan::Player& other) {
    constexpr double kApart = 3;
    return one.nameLayer->stageBounds().inflated(kApart, kApart).intersects(other.nameLayer->stageBounds());
}

/// 月老 and the door to the chamber in the banquet hall: both on the screen, 月老's figure and name and the
/// door's name clear of the HUD and of the strip's icons, and not faded; the glow that rises from the door
/// may pass behind them.
void expectTheMatchmakerAndTheDoorInSight(const Screen& screen, std::vector<std::string>& found) {
    constexpr int kChamber = 216;
    std::vector<std::pair<std::string, Ref<DisplayObject>>> pieces;
    for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
        if (npc->npcVo && npc->npcVo->typeId == MarryShow::kMatchmakerNpc) {
            pieces.emplace_back("月老", npc);
            pieces.emplace_back("月老's name", npc->nameLabel());
        }
    }
    for (const Ref<Exit>& exit : screen.findAll<Exit>()) {
        if (exit->id() == kChamber) {
            pieces.emplace_back("the door to 洞房's name", exit->nameLabel());
        }
    }
    if (pieces.size() != 3) {
        found.emplace_back("月老 or the door to 洞房 is not in the hall");
        return;
    }
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const auto& [who, piece] : pieces) {
        if (!piece->isShown() || stage.united(piece->stageBounds()) != stage) {
            found.push_back(who + " is not wholly on the screen");
            continue;
        }
        for (const Covering& covering : hudPartsOver(screen, piece)) {
            found.push_back(who + ": " + describe(covering));
        }
        if (ActivityController::stripMeets(piece->stageBounds())) {
            found.push_back(who + " meets an activity icon");
        }
        if (piece->stageBounds().intersects(screen.get("marryHallIcon")->stageBounds())) {
            found.push_back(who + " lies under the hall's icon");
        }
        if (piece.as<TextField>() && piece->alpha() < 1) {
            found.push_back(who + " fades");
        }
    }
}

/// 田夕云, a friend of the groom's at level 45, logs in on a third client of the same size; the groom, in the
/// hall, sends him a card from the hall's menu and he taps it to come in. The guest's client.
HeadlessClient& WindowPlacement::aFriendOfHisIsAsked() {
    standin::Role& friendOfHis = addRole({.name = "田夕云", .career = 1, .sex = 1});
    friendOfHis.record.j_level = 45;
    standin::befriend(role.server, role.id(), friendOfHis.id());
    HeadlessClient& guest = addClient();
    guest.deviceWindow.resize(GetParam());
    enterWorld(guest, friendOfHis);
    closeWhatOpensByItself(guest);
    advance(2000);
    player.tap("marryHallIcon").tapLink("3");
    advance(300);
    player.within(screen.findByText("田夕云").front()->parent()).tap("cardTick");
    player.tap("sendMarryView/sendCards");
    advance(300);
    guest.player.tap("enterMarryView/enterMarryButton");
    return guest;
}

/// The groom on this client and the bride on a second one, on a screen of the same size, wed and come into
/// the banquet hall, every activity on their strips or those that a login announces.
HeadlessClient& WindowPlacement::weddedInTheHall(bool everyActivity, const char* slot) {
    withEveryActivity = everyActivity;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    role.record.z3_tong = 600'000;
    standin::sendHealthAndMoney(role);
    // Her name is as long as a role's may be.
    standin::Role& bride = addRole({.name = "慕容灵儿月", .career = 3, .sex = 2});
    bride.record.j_level = 45;
    // She played on the days before as he did, and has the same experience to recover.
    bride.state<standin::EarlierDays>().played = role.state<standin::EarlierDays>().played;
    // Friends as close as a proposal asks.
    standin::befriend(role.server, role.id(), bride.id());
    standin::setIntimacy(role.server, role.id(), bride.id(), 9000);
    // She plays on a screen of the same size, with the same strip.
    HeadlessClient& her = addClient();
    her.deviceWindow.resize(GetParam());
    enterWorld(her, bride);
    if (everyActivity) {
        announceEveryActivity(bride);
        advance(3000);
        closeWhatOpensByItself(her);
    } else {
        // What a login opens by itself, closed as the two would close it.
        closeWhatOpensByItself(*this);
        closeWhatOpensByItself(her);
    }
    advance(2000);
    raise(EventName::SHOW_NPC_DIALOG, 21030);
    advance(300);
    player.within("dialogView").tapText("我要提亲");
    advance(500);
    player.fill("startMarryView/partnerName", "慕容灵儿月");
    player.tap("startMarryView/startBtn").tapText("确定");
    advance(2500);
    her.player.tap(her.screen.get<MarryMsg>()).tapText("愿意");
    advance(500);
    player.tap("orderMarryView/marryKind1");
    player.within("orderMarryView/marrySlots").tapText(slot);
    player.tap("orderMarryView/orderMarryButton").tapText("确定");
    advance(10'500);
    // The banquet's icon has just come onto the strip, and the icons beside it have moved along for it: the
    // couple tap it once it stands still and they have seen it there.
    advance(1100);
    // Its notice calls the two in as it opens.
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        client->player.tap("enterMarryView/enterMarryButton");
    }
    EXPECT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == kBanquetHall; }));
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        client->run([] { bus().dispatchEvent(EventName::GUILD_CHAT_SHOW_ICON); });
    }
    return her;
}

/// The groom, the bride and their names, as each of them sees them at the first sight of each room, their
/// names apart and clear of every icon, on either side. In the hall 月老 and the door to the chamber stand in
/// sight with them, their figures and names clear of the HUD and of the strip.
void WindowPlacement::expectTheCoupleInSight(HeadlessClient& her, const std::string& where) {
    advance(kSlideMs);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        const std::string seer = client == &her ? "her" : "his";
        client->screen.shot(fmt::format("placement-{}-{}-{}", GetParam().width, where, seer));
        const std::vector<std::string> faults = client->run([&] {
            std::vector<std::string> found;
            std::vector<Ref<korivan::Player>> couple{Scene::getInstance().role()};
            for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
                if (other != couple.front()) {
                    couple.push_back(other);
                }
            }
            const Rect hallIcon = client->screen.get("marryHallIcon")->stageBounds();
            const Rect guildChat = client->screen.get("guildChatIcon")->stageBounds();
            if (hallIcon.intersects(guildChat)) {
                found.emplace_back("the hall's icon lies on the guild chat's");
            }
            for (const Ref<korivan::Player>& actor : couple) {
                if (!actor->playerVo) {
                    continue;
                }
                const std::string who = actor->playerVo->name();
                for (const Covering& covering : hudPartsOver(client->screen, actor)) {
                    found.push_back(who + ": " + describe(covering));
                }
                for (const Rect& part : {actor->stageBounds(), actor->nameLayer->stageBounds()}) {
                    if (part.intersects(hallIcon)) {
                        found.push_back(who + " lies under the hall's icon");
                    }
                    if (part.intersects(guildChat)) {
                        found.push_back(who + " lies under the guild chat's icon");
                    }
                    if (ActivityController::stripMeets(part)) {
                        found.push_back(who + " lies under an activity icon");
                    }
                }
            }
            if (baseSceneId(SceneManager::getInstance().currentId) == kBanquetHall) {
                expectTheMatchmakerAndTheDoorInSight(client->screen, found);
            }
            if (couple.size() != 2) {
                found.emplace_back("the partner is not in sight");
            } else if (namesTouch(*couple.front(), *couple.back())) {
                found.emplace_back("the couple's names touch");
            } else if (couple.back()->nameLayer->alpha() < 1) {
                found.emplace_back("the partner's name fades under the icons");
            }
            return found;
        });
        for (const std::string& fault : faults) {
            ADD_FAILURE() << where << ", as " << seer << " screen shows it: " << fault;
        }
    }
}

/// A married couple in the city, the spouse standing a few rows up beside the role under the strip of a
/// login: as in the wedding's rooms, the camera shows the two with both names clear of the icons, rather than
/// the role's alone with the spouse's name faded under the strip's second line.
TEST_P(WindowPlacement, TheSpouseBesideTheRoleInTheCityStandsWithItsNameClearOfTheIcons) {
    // A few rows above the role, where the strip's second line reaches on every screen.
    constexpr TilePoint kSpouseAt{16, 29};
    standin::Role& spouse = addRole({.name = "慕容灵儿月", .career = 3, .sex = 2});
    role.record.zd_peiou = spouse.name();
    spouse.record.zd_peiou = role.name();
    spouse.record.j_level = 45;
    spouse.record.a_mapId = kCity;
    spouse.record.b_x = kSpouseAt.x;
    spouse.record.c_y = kSpouseAt.y;
    startAsVeteranUnderTheStripOfALogin(45);
    HeadlessClient& her = addClient();
    her.deviceWindow.resize(GetParam());
    enterWorld(her, spouse);
    closeWhatOpensByItself(her);
    advance(4000);
    screen.shot(fmt::format("placement-{}-spouse-in-the-city", GetParam().width));
    const std::vector<std::string> faults = run([&] {
        std::vector<std::string> found;
        const Ref<korivan::Player> own = Scene::getInstance().role();
        for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
            if (!other || other == own || !other->playerVo || other->playerVo->name() != "慕容灵儿月") {
                continue;
            }
            if (!other->isOnStage()) {
                found.emplace_back("the spouse is not in sight");
            } else if (other->nameLayer->alpha() < 1) {
                found.emplace_back("the spouse's name fades under the icons");
            } else if (ActivityController::stripMeets(other->nameLayer->stageBounds())) {
                found.emplace_back("the spouse's name lies under an activity icon");
            }
            for (const Covering& covering : hudPartsOver(screen, other)) {
                found.push_back("the spouse: " + describe(covering));
            }
            return found;
        }
        found.emplace_back("no spouse in the scene");
        return found;
    });
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

/// The strip of a login holds fewer icons, and larger, whose second line reaches further down and holds the
/// couple lower on the screen.
TEST_P(WindowPlacement, TheMatchmakerAndTheDoorStandInSightAsTheCoupleComesIntoTheHallWithTheStripOfALogin) {
    HeadlessClient& her = weddedInTheHall(false);
    advance(kSlideMs);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        const std::string seer = client == &her ? "her" : "his";
        client->screen.shot(
            fmt::format("placement-{}-wedding-hall-first-sight-at-login-{}", GetParam().width, seer));
        const std::vector<std::string> faults = client->run([&] {
            std::vector<std::string> found;
            expectTheMatchmakerAndTheDoorInSight(client->screen, found);
            // The couple's figures too: no panel of the HUD lies over their heads or their feet.
            std::vector<Ref<korivan::Player>> couple{Scene::getInstance().role()};
            for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
                if (other != couple.front()) {
                    couple.push_back(other);
                }
            }
            for (const Ref<korivan::Player>& actor : couple) {
                if (!actor->playerVo) {
                    continue;
                }
                for (const Covering& covering : hudPartsOver(client->screen, actor)) {
                    found.push_back(actor->playerVo->name() + ": " + describe(covering));
                }
            }
            return found;
        });
        for (const std::string& fault : faults) {
            ADD_FAILURE() << "as " << seer << " screen shows it: " << fault;
        }
    }
}

/// A friend of the groom's, sent a card, comes into the hall where the couple stands, on the groom's tile,
/// under the strip of a morning's login: on each of the three screens the couple stands in sight clear of the
/// strip, their names clear of the HUD and unfaded. The names that the guest's raised had gone up under the
/// strip's captions, on the guest's screen and on the bride's, where the camera then took her aside under
/// the quest tracker.
TEST_P(WindowPlacement, TheCoupleStaysInSightAsAGuestComesIntoTheHall) {
    withTheStripOfALogin("11:50");
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false);
    advance(kSlideMs);
    HeadlessClient& guest = aFriendOfHisIsAsked();
    ASSERT_TRUE(advanceUntil([&] {
        return guest.run([] { return baseSceneId(SceneManager::getInstance().currentId) == kBanquetHall; });
    }));
    advance(kSlideMs);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her, &guest}) {
        const std::string seer = client == &guest ? "the guest's" : client == &her ? "her" : "his";
        client->screen.shot(fmt::format("placement-{}-wedding-hall-a-guest-comes-in-{}", GetParam().width,
                                        client == &guest ? "guest"
                                        : client == &her ? "her"
                                                         : "his"));
        const std::vector<std::string> faults = client->run([&] {
            std::vector<std::string> found;
            int couple = 0;
            const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
            for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                if (!actor->playerVo || actor->playerVo->name() == "田夕云") {
                    continue;
                }
                ++couple;
                const std::string who = actor->playerVo->name();
                for (const Ref<DisplayObject>& part :
                     {actor.as<DisplayObject>(), actor->nameLayer.as<DisplayObject>()}) {
                    if (stage.united(part->stageBounds()) != stage) {
                        found.push_back(who + " is not wholly on the screen");
                    }
                    if (ActivityController::stripMeets(part->stageBounds())) {
                        found.push_back(who + " lies under an activity icon");
                    }
                }
                for (const Covering& covering : hudPartsOver(client->screen, actor->nameLayer)) {
                    found.push_back(who + "'s name: " + describe(covering));
                }
                if (actor->nameLayer->alpha() < 1) {
                    found.push_back(who + "'s name fades under the icons");
                }
            }
            if (couple != 2) {
                found.emplace_back("the couple is not in sight");
            }
            return found;
        });
        for (const std::string& fault : faults) {
            ADD_FAILURE() << "as " << seer << " screen shows it: " << fault;
        }
    }
}

void WindowPlacement::beginTheCeremonyAtTheMatchmaker(HeadlessClient& her, const std::string& atTheTalk,
                                                      const std::string& atTheQuestion) {
    player.tap(npcOfType(screen, MarryShow::kMatchmakerNpc));
    ASSERT_TRUE(advanceUntil([&] { return screen.has("dialogView"); }, 20'000)) << "月老's talk";
    advance(kSlideMs);
    if (!atTheTalk.empty()) {
        expectTheCoupleAndTheMatchmakerInSight(her, atTheTalk);
    }
    player.within("dialogView").tapText("开始拜堂");
    advance(300 + kSlideMs);
    if (!atTheQuestion.empty()) {
        expectTheCoupleAndTheMatchmakerInSight(her, atTheQuestion);
    }
    player.tapText("开始拜堂");
    her.player.tapText("开始拜堂");
    advance(kCaptionRisenMs);
}

bool WindowPlacement::stepsDownTheCarpet(int rows) {
    const TilePoint arrival = standin::tileOf(role);
    for (const int across : {0, 1, -1}) {
        const TilePoint tile{arrival.x + across, arrival.y + rows};
        const Point point = run([&] { return Scene::getInstance().localToGlobal(TileUtil::centreOf(tile)); });
        if (HitTester::pick(screen.stage(), point) == &Scene::getInstance()) {
            player.tap(point);
            const bool stepped = advanceUntil([&] { return standin::tileOf(role) == tile; }, 10'000);
            advance(1000 + kSlideMs);
            return stepped;
        }
    }
    return false;
}

/// The couple and 月老, their figures and their names, stand on the screen clear of the HUD and unfaded as
/// each of the two sees them, and 月老's bubble keeps off the couple's names.
void WindowPlacement::expectTheCoupleAndTheMatchmakerInSight(HeadlessClient& her, const std::string& when,
                                                             bool wordsToo) {
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        const std::string seer = client == &her ? "her" : "his";
        client->screen.shot(fmt::format("placement-{}-{}-{}", GetParam().width, when, seer));
        const std::vector<std::string> faults = client->run([&] {
            std::vector<std::string> found;
            const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
            std::vector<std::pair<std::string, Ref<DisplayObject>>> pieces;
            std::vector<Rect> names;
            int couple = 0;
            for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                if (!actor->playerVo || actor->playerVo->name() == "田夕云") {
                    continue;
                }
                ++couple;
                pieces.emplace_back(actor->playerVo->name(), actor);
                pieces.emplace_back(actor->playerVo->name() + "'s name", actor->nameLayer);
                names.push_back(actor->nameLayer->stageBounds());
            }
            if (couple != 2) {
                found.emplace_back("the couple is not in sight");
            }
            const Ref<NPC> matchmaker = npcOfType(client->screen, MarryShow::kMatchmakerNpc);
            if (!matchmaker) {
                found.emplace_back("月老 is not in the scene");
            } else {
                for (const Ref<DisplayObject>& part : matchmaker->children()) {
                    if (part->isShown() && part != matchmaker->bubble() && part != matchmaker->nameLabel()) {
                        pieces.emplace_back("月老", part);
                    }
                }
                pieces.emplace_back("月老's name", matchmaker->nameLabel());
            }
            for (const auto& [who, piece] : pieces) {
                if (stage.united(piece->stageBounds()) != stage) {
                    found.push_back(who + " is not wholly on the screen");
                }
                if (ActivityController::stripMeets(piece->stageBounds())) {
                    found.push_back(who + " lies under an activity icon");
                }
                for (const Covering& covering : hudPartsOver(client->screen, piece)) {
                    found.push_back(who + ": " + describe(covering));
                }
                if (piece->alpha() < 1) {
                    found.push_back(who + " fades");
                }
            }
            if (const Ref<DisplayObject> bubble = matchmaker ? matchmaker->bubble() : nullptr;
                bubble && bubble->isShown()) {
                for (const Rect& name : names) {
                    if (bubble->stageBounds().intersects(name)) {
                        found.emplace_back("月老's bubble lies over one of the couple's names");
                    }
                }
                if (wordsToo && bubble->alpha() < 1) {
                    found.emplace_back("月老's bubble fades");
                }
            }
            // The ceremony's line runs across none of the three, nor their names.
            if (const BigMessage* const said = BigMessage::existing();
                wordsToo && said && !said->drawnArea().isEmpty()) {
                for (const auto& [who, piece] : pieces) {
                    const auto* const spouse = dynamic_cast<const korivan::Player*>(piece.get());
                    const Rect figure =
                        spouse != nullptr ? spouse->bodyLayer->stageBounds() : piece->stageBounds();
                    if (piece->isShown() && figure.intersects(said->drawnArea())) {
                        found.push_back("the ceremony's line runs across " + who);
                    }
                }
            }
            // What the groom and the bride say keeps off 月老, his figure and his name.
            for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                if (!matchmaker || !actor->playerVo || actor->playerVo->name() == "田夕云") {
                    continue;
                }
                for (const Ref<NPCChat>& bubble : client->screen.findAll<NPCChat>()) {
                    if (!bubble->isShown() || !actor->chatLayer->contains(bubble)) {
                        continue;
                    }
                    // ... and off the other of the two.
                    const std::string speaker = actor->playerVo->name();
                    // ... and stand unfaded, clear of the lines, the HUD and the edge.
                    if (wordsToo && actor->chatLayer->alpha() < 1) {
                        found.push_back(speaker + "'s words fade");
                    }
                    for (const auto& [who, piece] : pieces) {
                        if ((who.starts_with("月老") || (wordsToo && !who.starts_with(speaker))) &&
                            piece->stageBounds().intersects(bubble->stageBounds())) {
                            found.push_back(speaker + "'s words lie over " + who);
                        }
                    }
                }
            }
            return found;
        });
        for (const std::string& fault : faults) {
            ADD_FAILURE() << when << ", as " << seer << " screen shows it: " << fault;
        }
    }
}

/// The groom taps 月老, the ceremony's way in, and walks up to him, under the strip of an evening's login, a
/// friend of his come in where the two came in: as each of the two sees it, the couple and 月老, their
/// figures and their names, stand on the screen clear of the HUD and unfaded, once he has walked up, while
/// the question of the ceremony is open, while it is held, and after it. 月老's bubble keeps off the couple's
/// names. The bride had stood under the quest tracker, her name and 月老 faded under it and under 提示 and
/// 提升.
TEST_P(WindowPlacement, TheCoupleAndTheMatchmakerStayInSightAsTheGroomWalksUpToHimForTheCeremony) {
    withTheStripOfALogin("19:10");
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false, "19:30-20:00   可预约");
    advance(kSlideMs);
    HeadlessClient& guest = aFriendOfHisIsAsked();
    ASSERT_TRUE(advanceUntil([&] {
        return guest.run([] { return baseSceneId(SceneManager::getInstance().currentId) == kBanquetHall; });
    }));
    advance(kSlideMs);
    ASSERT_NO_FATAL_FAILURE(beginTheCeremonyAtTheMatchmaker(her, "wedding-hall-walked-up-to-the-matchmaker",
                                                            "wedding-hall-ready-for-the-ceremony"));
    for (int line = 0; line < MarryShow::kLines; ++line) {
        advance(3000);
        if (line % 3 == 0) {
            expectTheCoupleAndTheMatchmakerInSight(
                her, fmt::format("wedding-hall-walked-up-ceremony-line-{}", line));
        }
    }
    advance(3000 * 2 + 11'000);
    expectTheCoupleAndTheMatchmakerInSight(her, "wedding-hall-walked-up-after-the-ceremony");
}

/// The groom steps down the carpet from where he came in, then taps 月老, under the strip of an evening's
/// login: as each of the two sees it, the couple and 月老 stand in sight clear of the HUD once his talk is
/// open, while the question of the ceremony is open, while it is held, and after it. On the bride's screen of
/// 800 the groom, who stood where he had stepped, lay under the chat through the ceremony.
TEST_P(WindowPlacement, TheCoupleAndTheMatchmakerStayInSightWhereTheGroomTapsHimFromDownTheCarpet) {
    withTheStripOfALogin("19:10");
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false, "19:30-20:00   可预约");
    advance(kSlideMs);
    ASSERT_TRUE(stepsDownTheCarpet(3)) << "he steps down";
    ASSERT_NO_FATAL_FAILURE(beginTheCeremonyAtTheMatchmaker(her, "wedding-hall-down-the-carpet-talk",
                                                            "wedding-hall-down-the-carpet-question"));
    for (int line = 0; line < MarryShow::kLines; ++line) {
        advance(3000);
        expectTheCoupleAndTheMatchmakerInSight(her,
                                               fmt::format("wedding-hall-down-the-carpet-line-{}", line));
    }
    advance(3000 * 2 + 11'000);
    expectTheCoupleAndTheMatchmakerInSight(her, "wedding-hall-down-the-carpet-after-the-ceremony");
}

/// The groom steps four rows down the carpet, then taps 月老 and the two begin: as each of the two sees it,
/// through every line of the ceremony the couple and 月老 stand in sight clear of the HUD, their names clear
/// of the lines, and what the groom and the bride say keeps off 月老. On the bride's screen of 800 the three
/// had no room between the lines and the chat, and her name lay faded under the lines through the whole
/// ceremony; the groom's "Yes" covered 月老 from his head to his waist.
TEST_P(WindowPlacement, TheCouplesNamesStayClearOfTheLinesWhereTheGroomStandsFurtherDownTheCarpet) {
    withTheStripOfALogin("19:10");
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false, "19:30-20:00   可预约");
    advance(kSlideMs);
    ASSERT_TRUE(stepsDownTheCarpet(4)) << "he steps down";
    ASSERT_NO_FATAL_FAILURE(beginTheCeremonyAtTheMatchmaker(her));
    for (int line = 0; line < MarryShow::kLines; ++line) {
        advance(3000);
        expectTheCoupleAndTheMatchmakerInSight(
            her, fmt::format("wedding-hall-further-down-the-carpet-line-{}", line));
    }
}

/// The groom steps `rows` down the carpet, then taps 月老 and the two begin: through every line the three and
/// their names stand clear of the lines and unfaded, 月老's bubble too, and neither spouse's words lie on the
/// other.
void WindowPlacement::expectTheCeremonyClearWithTheGroomRowsDown(int rows) {
    withTheStripOfALogin("19:10");
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false, "19:30-20:00   可预约");
    advance(kSlideMs);
    ASSERT_TRUE(stepsDownTheCarpet(rows)) << "he steps down";
    ASSERT_NO_FATAL_FAILURE(beginTheCeremonyAtTheMatchmaker(her));
    for (int line = 0; line < MarryShow::kLines; ++line) {
        expectTheCoupleAndTheMatchmakerInSight(
            her, fmt::format("wedding-hall-{}-rows-down-line-{}", rows, line), true);
        advance(3000);
    }
}

/// On the bride's screen of 800 her name faded under 月老's first two lines with the groom a row down.
TEST_P(WindowPlacement, TheCeremonyKeepsOffTheCoupleWhereTheGroomStandsARowDown) {
    expectTheCeremonyClearWithTheGroomRowsDown(1);
}

TEST_P(WindowPlacement, TheCoupleStandsInSightAsItComesIntoTheHallAndTheChamber) {
    HeadlessClient& her = weddedInTheHall(true);
    expectTheCoupleInSight(her, "wedding-hall-first-sight");

    // Once wed, the one who goes into the chamber takes the other along. Each has a private chat's head
    // beside the row of requests, where a player who was written to has it.
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        client->run([] { FriendController::getInstance().addChatHead({7, "林月如", 2, 2}); });
    }
    player.tap("marryHallIcon").tapLink("1");
    advance(300);
    player.tapText("开始拜堂");
    her.player.tapText("开始拜堂");
    // While the show plays, and until the matchmaker's last bubble has gone, no icon stands over the couple,
    // their names, the caption at the top or the matchmaker's bubble, the hall's icon, the guide's line in
    // the lower middle and the quest trackers neither, and the caption keeps off the couple's names. Each
    // look comes once the line's caption has risen in and its bubble is drawn.
    const auto expectTheShowClear = [&](const std::string& when) {
        for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
            const std::string seer = client == &her ? "her" : "his";
            client->screen.shot(fmt::format("placement-{}-{}-{}", GetParam().width, when, seer));
            const std::vector<std::string> faults = client->run([&] {
                std::vector<std::string> found;
                std::vector<Rect> icons;
                for (const Ref<DisplayObject>& gift : LayerManager::giftLayer()->children()) {
                    if (gift->isShown()) {
                        icons.push_back(gift->stageBounds());
                    }
                }
                // The quest trackers at the left, whose title the lines of a wide or a small screen reach.
                for (const char* name : {"marryHallIcon", "guideLine", "minChatBar", "notificationRow",
                                         "newTaskFollow", "taskFollowView"}) {
                    if (const Ref<DisplayObject> lower = client->screen.find(name);
                        lower && lower->isShown()) {
                        icons.push_back(lower->stageBounds());
                    }
                }
                // The tray's notices at the left, as 提示 双倍跑商已经开启, where the bride's words come.
                for (const Ref<PopNotification>& pop : client->screen.findAll<PopNotification>()) {
                    if (pop->isShown()) {
                        icons.push_back(pop->stageBounds());
                    }
                }
                const auto underAnIcon = [&](const Rect& part) {
                    return ActivityController::stripMeets(part) ||
                           std::ranges::any_of(icons,
                                               [&](const Rect& icon) { return icon.intersects(part); });
                };
                std::vector<Ref<korivan::Player>> couple{Scene::getInstance().role()};
                for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                    if (actor->playerVo &&
                        (underAnIcon(actor->stageBounds()) || underAnIcon(actor->nameLayer->stageBounds()))) {
                        found.push_back(actor->playerVo->name() + " lies under an icon");
                    }
                    if (actor != couple.front()) {
                        couple.push_back(actor);
                    }
                }
                if (couple.size() == 2 && namesTouch(*couple.front(), *couple.back())) {
                    found.emplace_back("the couple's names touch");
                }
                // The camera shows the couple and the matchmaker together, whoever's screen it is.
                const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
                const auto onScreen = [&stage](const Rect& part) { return stage.united(part) == stage; };
                for (const Ref<korivan::Player>& actor : couple) {
                    if (actor->playerVo &&
                        !(onScreen(actor->stageBounds()) && onScreen(actor->nameLayer->stageBounds()))) {
                        found.push_back(actor->playerVo->name() + " is not wholly on the screen");
                    }
                }
                bool captionShown = false;
                for (const Ref<DisplayObject>& line : LayerManager::msgLayer()->children()) {
                    const auto caption = line.as<TextField>();
                    const auto spoken = [&](const std::string& text) {
                        return text.starts_with("月老：") ||
                               std::ranges::any_of(couple, [&](const Ref<korivan::Player>& actor) {
                                   return actor->playerVo && text.starts_with(actor->playerVo->name() + "：");
                               });
                    };
                    if (!caption || !line->isShown() || line->alpha() == 0 || !spoken(caption->text())) {
                        continue;
                    }
                    captionShown = true;
                    if (underAnIcon(line->stageBounds())) {
                        found.push_back("the caption runs across an icon: " + caption->text());
                    }
                    for (const Ref<korivan::Player>& actor : couple) {
                        if (actor->playerVo &&
                            line->stageBounds().intersects(actor->nameLayer->stageBounds())) {
                            found.push_back("the caption runs across " + actor->playerVo->name() +
                                            "'s name: " + caption->text());
                        }
                    }
                }
                if (!captionShown && when != "wedding-ceremony-end") {
                    found.emplace_back("no caption shows the line");
                }
                // The names of the matchmaker and of the door to the chamber fade under the caption's words,
                // as names fade under the HUD.
                const Rect words = BigMessage::getInstance().drawnArea();
                std::vector<std::pair<std::string, Ref<TextField>>> labels;
                for (const Ref<NPC>& npc : client->screen.findAll<NPC>()) {
                    labels.emplace_back(npc->nameLabel()->text(), npc->nameLabel());
                }
                for (const Ref<Exit>& exit : client->screen.findAll<Exit>()) {
                    labels.emplace_back(exit->nameLabel()->text(), exit->nameLabel());
                }
                // The door to the chamber, where the couple go once wed, stays in sight below the lines and
                // clear of the chat and the buttons at the bottom.
                bool doorInSight = false;
                for (const Ref<Exit>& exit : client->screen.findAll<Exit>()) {
                    if (exit->nameLabel()->text() != "洞房" || !exit->nameLabel()->isShown() ||
                        !onScreen(exit->nameLabel()->stageBounds())) {
                        continue;
                    }
                    doorInSight = true;
                    for (const Covering& covering : hudPartsOver(client->screen, exit->nameLabel())) {
                        found.push_back("over the door's name: " + describe(covering));
                    }
                }
                if (!doorInSight) {
                    found.emplace_back("the door to the chamber is not in sight");
                }
                for (const auto& [name, label] : labels) {
                    if (label->isShown() && label->stageBounds().intersects(words) && label->alpha() >= 1) {
                        found.push_back("the caption runs across " + name + ", which does not fade");
                    }
                }
                // Only the line being spoken stands in a bubble, over its speaker, and it fades only under
                // the caption's words, which say the same, or where the matchmaker's lies over one of the
                // couple's names, which stays to be read.
                int bubbles = 0;
                for (const Ref<NPCChat>& bubble : client->screen.findAll<NPCChat>()) {
                    if (!bubble->isShown()) {
                        continue;
                    }
                    ++bubbles;
                    const bool faded =
                        bubble->alpha() < 1 || (bubble->parent() && bubble->parent()->alpha() < 1);
                    const bool overAName =
                        bubble->parent().as<NPC>() &&
                        std::ranges::any_of(couple, [&](const Ref<korivan::Player>& actor) {
                            return bubble->stageBounds().intersects(actor->nameLayer->stageBounds());
                        });
                    if (!faded && overAName) {
                        found.emplace_back("the matchmaker's bubble hides one of the couple's names");
                    }
                    // Under a window in front, as the certificate at the end, it fades as well.
                    bool underAWindow = false;
                    for (const Ref<DisplayObject>& window : LayerManager::windowLayer()->children()) {
                        underAWindow =
                            underAWindow || (window->isShown() && window->name() != "ceremonyCover" &&
                                             window->stageBounds().intersects(bubble->stageBounds()));
                    }
                    if (faded && !overAName && !underAWindow && !bubble->stageBounds().intersects(words)) {
                        found.emplace_back("a bubble of the ceremony fades where the caption does not stand");
                    }
                    if (underAnIcon(bubble->stageBounds())) {
                        found.emplace_back("the matchmaker's bubble lies under an icon");
                    }
                    if (bubble->stageBounds().y < 0) {
                        found.emplace_back("the screen's top cuts the matchmaker's bubble");
                    }
                    if (!bubble->parent().as<NPC>()) {
                        continue;
                    }
                    if (!onScreen(bubble->stageBounds())) {
                        found.emplace_back("an edge of the screen cuts the matchmaker's bubble");
                    }
                    for (const Covering& covering : hudPartsOver(client->screen, bubble)) {
                        found.push_back("over the matchmaker's bubble: " + describe(covering));
                    }
                    if (const Ref<DisplayObjectContainer> matchmaker = bubble->parent();
                        matchmaker && !stage.contains(matchmaker->localToGlobal())) {
                        found.emplace_back("the matchmaker stands off the screen");
                    }
                }
                if (bubbles > 1) {
                    found.push_back(fmt::format("{} bubbles of the ceremony stand at once", bubbles));
                }
                return found;
            });
            for (const std::string& fault : faults) {
                ADD_FAILURE() << when << ", as " << seer << " screen shows it: " << fault;
            }
        }
    };
    advance(kCaptionRisenMs);
    for (int line = 0; line < MarryShow::kLines; ++line) {
        advance(3000);
        if (line % 4 == 1 || line == MarryShow::kLines - 1) {
            expectTheShowClear(fmt::format("wedding-ceremony-line-{}", line));
        }
    }
    advance(4500 - kCaptionRisenMs);
    expectTheShowClear("wedding-ceremony-end");
    advance(3000 * 2 + 11'000);
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        EXPECT_TRUE(client->screen.get("newTaskFollow")->isShown()) << "the quest tracker comes back";
    }
    player.tap("marryHallIcon").tapLink("5");
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == 216; }, 60'000));
    // Until the flowers have rained the HUD stands aside for the show.
    advance(30'000);
    expectTheCoupleInSight(her, "wedding-chamber-first-sight");
}

/// A couple of a morning's login, with the strip's timers of the battlefield's sign-up and the double trade
/// runs on the first line, whose captions take the second line lower, and 祈福's countdown under it, further
/// left for 找回经验 beside it: as each of the two sees them, the couple and their names stand clear of the
/// strip's icons and captions, unfaded, at their first sight of the hall, through the ceremony with
/// 月老's words, and in the chamber.
TEST_P(WindowPlacement, TheCoupleStandsClearOfTheStripOfAMorningsLoginInTheHallAndTheChamber) {
    withTheStripOfALogin("11:50");
    // Veterans, who played on the days before and have experience to recover.
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false);
    const auto expectClearOfTheStrip = [&](const std::string& when) {
        for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
            const std::string seer = client == &her ? "her" : "his";
            client->screen.shot(fmt::format("placement-{}-{}-of-a-morning-{}", GetParam().width, when, seer));
            const std::vector<std::string> faults = client->run([&] {
                std::vector<std::string> found;
                int couple = 0;
                for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                    if (!actor->playerVo) {
                        continue;
                    }
                    ++couple;
                    const std::string who = actor->playerVo->name();
                    if (ActivityController::stripMeets(actor->stageBounds())) {
                        found.push_back(who + " stands under the strip");
                    }
                    if (ActivityController::stripMeets(actor->nameLayer->stageBounds())) {
                        found.push_back(who + "'s name lies under the strip");
                    }
                    if (actor->nameLayer->alpha() < 1) {
                        found.push_back(who + "'s name fades");
                    }
                }
                if (couple != 2) {
                    found.emplace_back("the couple is not in sight");
                }
                for (const Ref<NPCChat>& bubble : client->screen.findAll<NPCChat>()) {
                    if (bubble->isShown() && ActivityController::stripMeets(bubble->stageBounds())) {
                        found.emplace_back("a line of the ceremony lies under the strip");
                    }
                }
                return found;
            });
            for (const std::string& fault : faults) {
                ADD_FAILURE() << when << ", as " << seer << " screen shows it: " << fault;
            }
        }
    };
    advance(kSlideMs);
    expectClearOfTheStrip("wedding-hall-first-sight");

    player.tap("marryHallIcon").tapLink("1");
    advance(300);
    player.tapText("开始拜堂");
    her.player.tapText("开始拜堂");
    advance(kCaptionRisenMs);
    for (int line = 0; line < MarryShow::kLines; ++line) {
        advance(3000);
        if (line % 4 == 1) {
            expectClearOfTheStrip(fmt::format("wedding-ceremony-line-{}", line));
        }
    }
    advance(3000 * 2 + 11'000);
    player.tap("marryHallIcon").tapLink("5");
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == 216; }, 60'000));
    ASSERT_TRUE(advanceUntil(
        [&] { return her.run([] { return baseSceneId(SceneManager::getInstance().currentId) == 216; }); },
        10'000))
        << "the bride comes along";
    // Until the flowers have rained the HUD stands aside for the show.
    advance(30'000);
    expectClearOfTheStrip("wedding-chamber-first-sight");
}

/// A rumour that comes while the couple is in the hall or the chamber, under the strip of a morning's login,
/// whose second line holds the couple's names low: as each of the two sees it, its line stands clear of
/// both, their figures and their names, where below the icons it ran across their names, and clear of the
/// HUD.
TEST_P(WindowPlacement, TheRumourLineKeepsOffTheCoupleInTheHallAndTheChamber) {
    withTheStripOfALogin("11:50");
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false);
    const std::string rumour = "有侠士在山野间寻得<font color='#39FF0B'>传音符</font>，真是羡煞旁人！";
    const auto expectTheRumourClear = [&](const std::string& where) {
        for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
            const std::string seer = client == &her ? "her" : "his";
            client->run([&] { Message::play(rumour, Message::kRed, 20); });
            client->advance(400);
            client->screen.shot(fmt::format("placement-{}-{}-rumour-{}", GetParam().width, where, seer));
            const std::vector<std::string> faults = client->run([&] {
                std::vector<std::string> found;
                const std::vector<Ref<DisplayObject>> shown = client->screen.findByText("羡煞旁人");
                if (shown.empty()) {
                    found.emplace_back("the rumour does not show");
                    return found;
                }
                const Rect line = shown.back()->stageBounds();
                int couple = 0;
                for (const auto& [id, actor] : Scene::getInstance().PlayerDic()) {
                    if (!actor->playerVo) {
                        continue;
                    }
                    ++couple;
                    if (line.intersects(actor->nameLayer->stageBounds())) {
                        found.push_back("the rumour runs across " + actor->playerVo->name() + "'s name");
                    } else if (line.intersects(actor->stageBounds())) {
                        found.push_back("the rumour runs across " + actor->playerVo->name());
                    }
                }
                if (couple != 2) {
                    found.emplace_back("the couple is not in sight");
                }
                if (line.bottom() > StageProxy::height() || line.y < 0) {
                    found.emplace_back("the rumour is not wholly on the screen");
                }
                // Nor does it go down under the tray's notices at the side, as 提示 双倍跑商已经开启.
                for (const Covering& covering : hudPartsOver(client->screen, shown.back())) {
                    found.push_back("over the rumour: " + describe(covering));
                }
                return found;
            });
            for (const std::string& fault : faults) {
                ADD_FAILURE() << where << ", as " << seer << " screen shows it: " << fault;
            }
            // Let it go before the next.
            client->advance(22'000);
        }
    };
    advance(kSlideMs);
    expectTheRumourClear("wedding-hall");

    player.tap("marryHallIcon").tapLink("1");
    advance(300);
    player.tapText("开始拜堂");
    her.player.tapText("开始拜堂");
    advance(3000 * (MarryShow::kLines + 2) + 11'000);
    player.tap("marryHallIcon").tapLink("5");
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == 216; }, 60'000));
    ASSERT_TRUE(advanceUntil(
        [&] { return her.run([] { return baseSceneId(SceneManager::getInstance().currentId) == 216; }); },
        10'000))
        << "the bride comes along";
    // Until the flowers have rained the HUD stands aside for the show.
    advance(30'000);
    expectTheRumourClear("wedding-chamber");
}

/// A rumour that comes while the couple stands in the hall under the strip of an evening's login, the
/// presents down the right with their captions: as each of the two sees it, its words keep off the presents'
/// icons and captions. At 800x480 the line's end ran into 礼包's 可领取 on the groom's screen.
TEST_P(WindowPlacement, TheRumourLineKeepsOffThePresentsInTheWeddingHall) {
    withTheStripOfALogin("19:10");
    role.state<standin::EarlierDays>().played = true;
    HeadlessClient& her = weddedInTheHall(false, "19:30-20:00   可预约");
    advance(kSlideMs);
    const std::string rumour = "有侠士在山野间寻得<font color='#39FF0B'>传音符</font>，真是羡煞旁人！";
    for (HeadlessClient* client : {static_cast<HeadlessClient*>(this), &her}) {
        const std::string seer = client == &her ? "her" : "his";
        client->run([&] { Message::play(rumour, Message::kRed, 20); });
        client->advance(400);
        client->screen.shot(
            fmt::format("placement-{}-wedding-hall-rumour-by-the-presents-{}", GetParam().width, seer));
        const std::vector<std::string> faults = client->run([&] {
            std::vector<std::string> found;
            const std::vector<Ref<DisplayObject>> shown = client->screen.findByText("羡煞旁人");
            if (shown.empty()) {
                found.emplace_back("the rumour does not show");
                return found;
            }
            // Its words, centred in their field, and a hair's breadth round them, where they would run into a
            // caption's.
            const auto field = shown.back().as<TextField>();
            if (!field) {
                found.emplace_back("the rumour is no text");
                return found;
            }
            const Rect box = field->stageBounds();
            const double wide = field->textWidth() * box.width / field->width();
            const Rect line = Rect{box.center().x - wide / 2, box.y, wide, box.height}.inflated(2, 0);
            std::vector<Ref<DisplayObject>> presents = LayerManager::giftLayer()->children();
            for (std::size_t at = 0; at < presents.size(); ++at) {
                const Ref<DisplayObject>& piece = presents[at];
                if (!piece->isShown()) {
                    continue;
                }
                if (const auto held = piece.as<DisplayObjectContainer>()) {
                    std::ranges::copy(held->children(), std::back_inserter(presents));
                    continue;
                }
                const auto text = piece.as<TextField>();
                // A caption's letters, where they stand in its field.
                Rect there = text ? Rect{} : piece->stageBounds();
                for (int index = 0; text && index < text->length(); ++index) {
                    if (const std::optional<Rect> letter = text->getCharBoundaries(index)) {
                        const Point from = text->localToGlobal(letter->topLeft());
                        const Point to = text->localToGlobal({letter->right(), letter->bottom()});
                        there = there.united(Rect{from.x, from.y, to.x - from.x, to.y - from.y});
                    }
                }
                if (there.isEmpty() || !there.intersects(line)) {
                    continue;
                }
                found.push_back(fmt::format(
                    "the rumour, ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), runs into {} at ({:.0f}, "
                    "{:.0f}) to ({:.0f}, {:.0f})",
                    line.x, line.y, line.right(), line.bottom(), text ? text->text() : describe(*piece),
                    there.x, there.y, there.right(), there.bottom()));
            }
            return found;
        });
        for (const std::string& fault : faults) {
            ADD_FAILURE() << "as " << seer << " screen shows it: " << fault;
        }
        client->advance(22'000);
    }
}

/// In the banquet hall 月老 and the door to the bridal chamber stand beside where the couple come in. Once
/// the role has walked up level with 月老, both are in sight and take a tap past the HUD, 月老 and his name
/// clear of the HUD and of the strip's icons, and the door's name too: the glow that rises from the door may
/// pass behind the strip's timers.
TEST_P(WindowPlacement, TheMatchmakerAndTheChambersDoorStandClearOfTheIconsInTheWeddingHall) {
    constexpr int kChamber = 216;
    const standin::ScenePlan& plan = role.server.state<standin::World>().plan.scenes.at(kBanquetHall);
    startInTheHall(plan.arrival.x, plan.arrival.y);
    // The chat at its first size, with its lines over the bottom left.
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    const auto matchmakerAt = std::ranges::find(plan.npcs, MarryShow::kMatchmakerNpc, &NPCNode::b_typeId);
    ASSERT_NE(matchmakerAt, plan.npcs.end());
    SceneManager::getInstance().setRolePos(
        TileUtil::centreOf(TilePoint{matchmakerAt->d_x - 2, matchmakerAt->e_y}));
    advance(3000);
    look("wedding-hall-head-walked-up");
    Ref<DisplayObjectContainer> matchmaker = npcOfType(screen, MarryShow::kMatchmakerNpc);
    Ref<DisplayObjectContainer> door;
    for (const Ref<Exit>& exit : screen.findAll<Exit>()) {
        if (exit->id() == kChamber) {
            door = exit;
        }
    }
    ASSERT_TRUE(matchmaker && door);
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const auto& [who, actor] : {std::pair{"月老", matchmaker}, std::pair{"the door to 洞房", door}}) {
        EXPECT_TRUE(actor->isOnStage() && stage.contains(actor->stageBounds().center()))
            << who << " is not in sight";
        EXPECT_GE(tappableShare(actor), 0.5) << who << " hardly takes a tap";
        for (const Ref<DisplayObject>& piece : actor->children()) {
            if (!piece->isShown() || (actor == door && !piece.as<TextField>())) {
                continue;
            }
            for (const Covering& covering : hudPartsOver(screen, piece)) {
                ADD_FAILURE() << who << ", " << describe(*piece) << ": " << describe(covering);
            }
            if (ActivityController::stripMeets(piece->stageBounds())) {
                ADD_FAILURE() << who << ", " << describe(*piece) << " meets an activity icon";
            }
        }
    }
}

TEST_P(WindowPlacement, TheGuildChatIconStandsClearOfTheRequests) {
    startAsVeteran();
    raise(EventName::GUILD_CHAT_SHOW_ICON);
    advance(300);
    look("guild-chat-icon-and-requests");
    const Ref<DisplayObject> icon = screen.get("guildChatIcon");
    const Ref<DisplayObjectContainer> row = screen.get<DisplayObjectContainer>("notificationRow");
    ASSERT_GE(row->numChildren(), 3) << "a friend's, a master's and a team's request";
    const Rect requests = row->stageBounds();
    const Rect place = icon->stageBounds();
    EXPECT_FALSE(place.intersects(requests)) << fmt::format(
        "帮聊 at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meets the requests' row from ({:.0f}, {:.0f}) to "
        "({:.0f}, {:.0f})",
        place.x, place.y, place.right(), place.bottom(), requests.x, requests.y, requests.right(),
        requests.bottom());
    // The last request, the team's, takes its own tap.
    player.tap(row->children().back());
    advance(300);
    EXPECT_TRUE(screen.shows("是否加入")) << "the team's invitation opens";
    // Once the requests are answered the icon is back in its own place.
    NotificationsManager& tray = NotificationsManager::getInstance();
    for (const auto& held : std::vector(tray.notifyList())) {
        if (held->kind() != NotificationKind::TextPop) {
            tray.removeNotification(held);
        }
    }
    advance(500);
    EXPECT_EQ(icon->stageBounds().topLeft(), (Point{StageProxy::width() - AssetManagement::getWidth(470),
                                                    StageProxy::height() - AssetManagement::getHeight(160)}));
}

// Requests that arrive together fly to places of their own: the last one comes down beside the one that
// landed before it, not over it, so that a tap on either is its own.
TEST_P(WindowPlacement, RequestsOnTheirWayTogetherComeDownBesideEachOther) {
    startAsVeteran(45);
    advance(5000);
    NotificationsManager& tray = NotificationsManager::getInstance();
    const Ref<DisplayObjectContainer> row = screen.get<DisplayObjectContainer>("notificationRow");
    const int held = row->numChildren();
    const auto first = make<IconNotificationBase>("FriendNotifyIcon");
    const auto second = make<IconNotificationBase>("TeamNotifyIcon");
    tray.addDungeonsNotify(first);
    advance(500);
    tray.addDungeonsNotify(second);
    const auto landed = [&row](const Ref<DisplayObject>& icon) { return icon->parent().get() == row.get(); };
    ASSERT_TRUE(advanceUntil([&] { return landed(first); }, 3000));
    // From the first's landing to its own the second comes down through the row's lines.
    for (int step = 0; step < 40 && !landed(second); ++step) {
        if (step == 8) {
            screen.shot(fmt::format("placement-{}-requests-coming-down-together", GetParam().width));
        }
        // On its way in it may graze an icon's edge, but it comes down over none.
        const Rect coming = second->stageBounds();
        for (const Ref<DisplayObject>& icon : row->children()) {
            const Rect area = icon->stageBounds();
            const Rect shared = coming.intersection(area);
            EXPECT_LT(shared.width * shared.height, area.width * area.height / 4) << fmt::format(
                "the request on its way at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) comes down over {} at ({:.0f}, "
                "{:.0f}) to ({:.0f}, {:.0f})",
                coming.x, coming.y, coming.right(), coming.bottom(), describe(*icon), area.x, area.y,
                area.right(), area.bottom());
        }
        advance(50);
    }
    ASSERT_TRUE(advanceUntil([&] { return landed(second); }, 3000));
    ASSERT_EQ(row->numChildren(), held + 2);
    const std::vector<Ref<DisplayObject>> icons = row->children();
    for (std::size_t one = 0; one < icons.size(); ++one) {
        for (std::size_t other = one + 1; other < icons.size(); ++other) {
            EXPECT_FALSE(icons[one]->stageBounds().intersects(icons[other]->stageBounds()))
                << describe(*icons[one]) << " meets " << describe(*icons[other]);
        }
    }
    EXPECT_TRUE(player.canReach(first)) << "the first request is not the topmost thing in its place";
    EXPECT_TRUE(player.canReach(second)) << "the second request is not the topmost thing in its place";
}

TEST_P(WindowPlacement, TheQuestGuidesArrowLiesUnderWhatThePlayerOpened) {
    startAsVeteran(45);
    // The arrow's holder, which hides while something the player opened lies over it.
    const auto pointer = [] { return LayerManager::topLayer()->getChildByName("guidePointer"); };
    const auto pointerShownOver = [&pointer](const Ref<DisplayObject>& opened) {
        return pointer() && pointer()->visible() &&
               pointer()->stageBounds().intersects(opened->stageBounds());
    };
    // The arrow at the quest tracker, which the chat opened at its largest lies over.
    LockStage::lockDisplay(screen.get("newTaskFollow/taskName"), 1, true, LockStage::kRight);
    look("guide-arrow-and-the-opened-chat");
    const Ref<DisplayObject> chat = screen.get("chatPanel");
    EXPECT_FALSE(pointerShownOver(chat)) << "the guide's arrow is drawn over the opened chat";
    player.tap("ChatAutoButton");
    advance(500);
    ASSERT_TRUE(pointer());
    EXPECT_TRUE(pointer()->visible()) << "the arrow stays hidden once the chat is folded";

    // The arrow at a place that the chosen player's menu opens over.
    const auto others = Scene::getInstance().PlayerDic();
    const auto other =
        std::ranges::find_if(others, [&](const auto& each) { return each.first != role.id(); });
    ASSERT_NE(other, others.end());
    raise(EventName::SHOW_PLAYER_PANEL, other->first);
    advance(300);
    const Ref<PhaseView> frame = screen.get<PhaseView>();
    player.tap(frame->getChildAt(0));
    advance(300);
    const Ref<CustomDownMenu> menu = screen.get<CustomDownMenu>();
    const Rect under = menu->stageBounds();
    const auto spot = make<Sprite>();
    spot->graphics().fillRect({0, 0, 40, 40}, 0xFFFFFF, 0);
    spot->move(under.center().x - 20, under.center().y - 20);
    LayerManager::uiLayer()->addChild(spot);
    LockStage::lockDisplay(spot, 0, true, LockStage::kBelow);
    look("guide-arrow-and-the-target-menu");
    ASSERT_TRUE(screen.has<CustomDownMenu>());
    EXPECT_FALSE(pointerShownOver(menu)) << "the guide's arrow is drawn over the player's menu";
    LockStage::delLock();
    spot->removeFromParent();
}

TEST_P(WindowPlacement, TheScrollingNoticePassesAboveTheChat) {
    startAsVeteran();
    // The chat at its first size, as the notice passes above it.
    player.tap("ChatAutoButton");
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "the bar raised" : "the bar folded");
        Message::display("官方人员不会向您索要账号和密码，请谨防受骗。");
        look(raised ? "scrolling-notice-bar-raised" : "scrolling-notice");
        const Rect notice = Message::stripArea();
        // The chat at its first size: its history lines and the size button.
        const auto panel = screen.get("chatPanel").as<ChatSystem>();
        ASSERT_TRUE(panel);
        const Rect area = panel->firstSizeArea();
        const Point from = panel->localToGlobal(area.topLeft());
        const Point to = panel->localToGlobal({area.right(), area.bottom()});
        const Rect chat{from.x, from.y, to.x - from.x, to.y - from.y};
        EXPECT_FALSE(notice.intersects(chat)) << fmt::format(
            "the notice at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) runs behind the chat at ({:.0f}, {:.0f}) to "
            "({:.0f}, {:.0f})",
            notice.x, notice.y, notice.right(), notice.bottom(), chat.x, chat.y, chat.right(), chat.bottom());
        EXPECT_GE(notice.y, 0);
        // Nor behind the tray's requests and notices over the chat, which stand in front of it.
        const NotificationsManager& tray = NotificationsManager::getInstance();
        for (const auto& [what, area] :
             {std::pair{"the requests", tray.requestRow()}, std::pair{"the notices", tray.popColumn()}}) {
            EXPECT_FALSE(notice.intersects(area)) << fmt::format(
                "the notice at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) runs behind {} at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f})",
                notice.x, notice.y, notice.right(), notice.bottom(), what, area.x, area.y, area.right(),
                area.bottom());
        }
        player.tap("UI_people");
        advance(1000);
    }
}

// The row of requests stands just above the chat at its first size, its icons' lower rims clear of the chat's
// top edge rather than resting on it; the heads of the private chats and the icons of a sitting role beside
// it too. The bottom bar unfolded, the chat rises and all of them rise with it, where they stayed and lay
// over its lines.
TEST_P(WindowPlacement, TheRowOfRequestsStandsClearAboveTheChat) {
    startAsVeteran();
    // From its largest back to its first size.
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    FriendController::getInstance().addChatHead({7, "白鹿书生", 1, 1});
    bus().dispatchEvent(EventName::SHOW_ICON_CULTIVATION, true);
    advance(2500);
    const auto panel = screen.get("chatPanel").as<ChatSystem>();
    ASSERT_TRUE(panel);
    const auto row = LayerManager::msgLayer()->getChildByName("notificationRow").as<Sprite>();
    ASSERT_TRUE(row);
    ASSERT_GE(row->numChildren(), 3);
    bool unfolded = false;
    int step = 0;
    for (const bool raised : {false, true, false}) {
        if (raised != unfolded) {
            player.tap(raised ? "barHandle" : "UI_people");
            advance(kSlideMs);
            unfolded = raised;
        }
        look(fmt::format("requests-above-the-chat-{}{}", ++step, raised ? "-bar-raised" : ""));
        const Rect area = panel->firstSizeArea();
        const Point from = panel->localToGlobal(area.topLeft());
        const Point to = panel->localToGlobal({area.right(), area.bottom()});
        const Rect lines{from.x, from.y, to.x - from.x, to.y - from.y};
        std::vector<Ref<DisplayObject>> pieces = row->children();
        for (const char* name : {"minChatBar", "doubleCultivationIcon", "ningshenIcon"}) {
            pieces.push_back(screen.get(name));
        }
        for (const Ref<DisplayObject>& piece : pieces) {
            const Rect box = piece->stageBounds();
            EXPECT_TRUE(box.right() <= lines.x || box.x >= lines.right() || box.bottom() <= lines.y)
                << fmt::format("{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies on the chat, whose top is at "
                               "{:.0f}{}",
                               describe(*piece), box.x, box.y, box.right(), box.bottom(), lines.y,
                               raised ? " with the bar unfolded" : "");
            EXPECT_TRUE(player.canReach(box.center())) << describe(*piece);
        }
        // The heads rest on the row's line at the HUD's lower edge, their rims no higher than the icons'.
        double rims = 0;
        for (const Ref<DisplayObject>& icon : row->children()) {
            rims = std::max(rims, icon->stageBounds().bottom());
        }
        const Rect heads = screen.get("minChatBar")->stageBounds();
        EXPECT_GE(heads.bottom(), rims) << fmt::format(
            "the chats' heads at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) stand up in the world, over the row's "
            "line at {:.0f}{}",
            heads.x, heads.y, heads.right(), heads.bottom(), rims, raised ? " with the bar unfolded" : "");
    }
}

// The rumour lines at the top stand under the lines of icons across it and the chosen player's frame among
// them, the newest lowest, so that neither hides the other; the icons and the frame stay in front of the
// world and of the lines, and take their taps.
TEST_P(WindowPlacement, TheRumourLinesStandUnderTheIconsAcrossTheTop) {
    startAsVeteran(45);
    const auto others = Scene::getInstance().PlayerDic();
    const auto other =
        std::ranges::find_if(others, [&](const auto& each) { return each.first != role.id(); });
    ASSERT_NE(other, others.end());
    const std::vector<std::string> rumours = {
        "<font color='#FFFF00'>[铁血狂刀]</font>在镇北破庙击败了山魈王，获得了流光战靴！",
        "<font color='#FFFF00'>[白鹿书生]</font>将法宝混元珠提升到了四阶，实力大增！",
        "<font color='#FFFF00'>[拜月]</font>在答题活动中力压群雄，获得了第一名！"};
    const std::vector<std::string> words = {"流光战靴", "实力大增", "第一名"};
    const double column = StageProxy::width() - AssetManagement::getWidth(kMinimapColumnWidth);
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "with a player chosen" : "with nobody chosen");
        if (chosen) {
            raise(EventName::SHOW_PLAYER_PANEL, other->first);
            advance(500);
        }
        for (const std::string& rumour : rumours) {
            Message::play(rumour, Message::kRed, 20);
            advance(400);
        }
        look(chosen ? "rumour-lines-player-chosen" : "rumour-lines");
        std::vector<Ref<DisplayObject>> lines;
        for (const std::string& each : words) {
            const auto shown = screen.findByText(each);
            ASSERT_FALSE(shown.empty()) << each;
            lines.push_back(shown.back());
        }
        double below = 0;
        for (const Ref<DisplayObject>& line : lines) {
            const Rect box = line->stageBounds();
            EXPECT_GE(box.y, below) << describe(*line) << " stands above the line before it";
            below = box.bottom() - 1;
            EXPECT_LE(box.bottom(), StageProxy::height() / 2 + box.height)
                << describe(*line) << " stands far down the screen";
            // The icons across the top, and the frame among them, draw over none of its words; those down the
            // right edge under the presents may.
            for (const Covering& covering : hudPartsOver(screen, line)) {
                const bool ofTheBand = covering.hudPart.find("PhaseView") != std::string::npos ||
                                       (covering.hudPart.find("ActivityPanelMask") != std::string::npos &&
                                        covering.area.x < column);
                EXPECT_FALSE(ofTheBand) << describe(covering);
            }
        }
        if (chosen) {
            EXPECT_TRUE(player.canReach(screen.get<PhaseView>()->getChildAt(0)))
                << "the frame's ▼ is not the topmost thing there";
        }
        // Let them go before the next three.
        advance(22'000);
    }
}

TEST_P(WindowPlacement, TheGuideLineStandsClearOfTheRequests) {
    startAsVeteran();
    const auto guideLine = [this](std::string_view words) {
        for (const Ref<DisplayObject>& shown : screen.findByText(words)) {
            if (shown.as<TextField>()) {
                return shown;
            }
        }
        return Ref<DisplayObject>();
    };
    // The guide's line over the wolves, with the requests of three players in the tray's row.
    ButtomController::addShowText("<b>点击<font color='#00FF00'>灰狼</font>就会自动攻击</b>");
    look("guide-line-and-requests");
    const Ref<DisplayObjectContainer> row = screen.get<DisplayObjectContainer>("notificationRow");
    ASSERT_GE(row->numChildren(), 3);
    ASSERT_TRUE(guideLine("就会自动攻击"));
    const auto expectClear = [&] {
        const Rect line = guideLine("就会自动攻击")->stageBounds();
        const Rect requests = row->stageBounds();
        EXPECT_FALSE(line.intersects(requests)) << fmt::format(
            "the guide line at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meets the requests' row from ({:.0f}, "
            "{:.0f}) to ({:.0f}, {:.0f})",
            line.x, line.y, line.right(), line.bottom(), requests.x, requests.y, requests.right(),
            requests.bottom());
        EXPECT_FALSE(line.intersects(Message::stripArea())) << "the guide line meets the scrolling notices";
    };
    expectClear();
    // A private chat's head comes beside the row with a message, and the line stands clear of it as well.
    const int sender = standin::zoneOf(role).bots.begin()->first;
    FriendController::getInstance().addChatHead({sender, "青衫客", 1, 2});
    look("guide-line-and-a-chats-head");
    const Rect heads = screen.get("minChatBar")->stageBounds();
    const auto expectClearOfTheHeads = [&](std::string_view words) {
        const Rect line = guideLine(words)->stageBounds();
        EXPECT_FALSE(line.intersects(heads)) << fmt::format(
            "the guide line at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meets the chats' heads at ({:.0f}, {:.0f}) "
            "to ({:.0f}, {:.0f})",
            line.x, line.y, line.right(), line.bottom(), heads.x, heads.y, heads.right(), heads.bottom());
    };
    expectClearOfTheHeads("就会自动攻击");
    expectClear();
    // A request that comes later moves the line too.
    NotificationsManager& tray = NotificationsManager::getInstance();
    for (const auto& held : std::vector(tray.notifyList())) {
        if (held->kind() != NotificationKind::TextPop) {
            tray.removeNotification(held);
        }
    }
    advance(500);
    const int bot = standin::zoneOf(role).bots.begin()->first;
    role.push(14001, SCMD14001{1, bot, 35, 2, "青衫客"});
    advance(1000);
    ButtomController::addShowText("<b>点击右上角的<font color='#00FF00'>地图</font>，找到开天城的城主</b>");
    look("guide-line-and-a-request");
    ASSERT_GE(row->numChildren(), 1);
    ASSERT_TRUE(guideLine("找到开天城的城主"));
    const Rect line = guideLine("找到开天城的城主")->stageBounds();
    EXPECT_FALSE(line.intersects(row->stageBounds())) << "the later guide line meets the requests' row";
    expectClearOfTheHeads("找到开天城的城主");
}

TEST_P(WindowPlacement, EveryMapOfTheWorldFillsTheScreen) {
    withEveryActivity = false;
    startInTheHall();
    for (const auto& [id, scene] : role.server.state<standin::World>().plan.scenes) {
        SCOPED_TRACE(scene.name);
        standin::moveToScene(role, id);
        ASSERT_TRUE(advanceUntil([id] { return baseSceneId(SceneManager::getInstance().currentId) == id; }));
        advance(kSlideMs);
        screen.shot(fmt::format("placement-{}-map-{}", GetParam().width, id));
        expectNoBlackBeyondTheMap();
    }
}

TEST_P(WindowPlacement, Leisure) {
    withEveryActivity = false;
    startAsVeteran();
    role.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 600});
    lookAndClose("leisure-spring-entry");
    const auto quest = make<TaskVO>();
    quest->id = 81000;
    raise(EventName::SHOW_UI_RUNTRADE, TradeRunOffer{.vo = quest, .times = 0, .npcId = 20127});
    lookAndClose("leisure-trade");
    role.push(30702, SCMD30702{.a_result = 1, .b_time = 600});
    player.tap("runTradeIcon");
    lookAndClose("leisure-trade-remind");
    role.push(13040, SCMD13040{.a_list = {{.a_id = 7, .b_name = "林月如", .c_lv = 40, .d_profession = 2}}});
    look("leisure-cultivation-list");
    player.tap("inviteCultivationView/introButton");
    lookAndClose("leisure-cultivation");
    role.push(13044, SCMD13044{.a_sponsor_id = 7, .b_sponsor_name = "林月如"});
    DoubleCultivationController::getInstance().requestList()->setIsPop(true);
    lookAndClose("leisure-cultivation-requests");
}

TEST_P(WindowPlacement, TheHotSpringsActions) {
    startOn(kHotSpring, 33, 13);
    role.push(12065, SCMD12065{.a_id = role.id(), .b_stat = 4});
    look("leisure-spring-actions");
    EXPECT_TRUE(screen.has("hotSpringActions") || screen.has<HotSpringActions>());
    // The three buttons stand in the middle of the bottom, where the bar's left edge stood there.
    const Rect hug = screen.get("hotSpringActions/massageButton")->stageBounds();
    const Rect peep = screen.get("hotSpringActions/waterPlayButton")->stageBounds();
    EXPECT_NEAR((hug.left() + peep.right()) / 2, StageProxy::width() / 2, 2);
    EXPECT_GT(hug.top(), StageProxy::height() / 2);
}

TEST_P(WindowPlacement, TheLotusGatheringBarStandsClearOfTheIcons) {
    startOn(kHotSpring, 33, 13);
    SceneManager& scene = SceneManager::getInstance();
    // About the spring, and where the camera stops at its edges, but not in its top right corner, where the
    // role stands among the icons and the presents.
    std::vector<TilePoint> tiles;
    for (int x = 16; x <= 44; x += 4) {
        for (int y = 4; y <= 24; y += 4) {
            if (x < 36 || y > 8) {
                tiles.push_back({x, y});
            }
        }
    }
    for (const TilePoint tile : tiles) {
        const std::string where = fmt::format("gathering at ({}, {})", tile.x, tile.y);
        scene.setRolePos(SceneManager::changeToPixsPoint(tile));
        advance(3000);
        role.push(12041, SCMD12041{.a_playerId = role.id(), .b_isDart = 19});
        advance(500);
        // Beyond the map's edge the role stands somewhere else, perhaps off the screen; where its own name is
        // among the icons, they leave no room about it.
        const Ref<CountdownProgressBar> bar = screen.find<CountdownProgressBar>();
        const Rect name = Scene::getInstance().role()->nameLayer->stageBounds();
        if (!bar || ActivityController::stripMeets(name)) {
            role.push(12041, SCMD12041{.a_playerId = role.id(), .b_isDart = 0});
            continue;
        }
        const Rect box = bar->stageBounds();
        EXPECT_FALSE(ActivityController::stripMeets(box)) << where;
        EXPECT_FALSE(screen.get("onlinePresentsIcon")->stageBounds().intersects(box)) << where;
        role.push(12041, SCMD12041{.a_playerId = role.id(), .b_isDart = 0});
        advance(500);
    }
}

TEST_P(WindowPlacement, Mentoring) {
    startAsVeteran();
    const auto member = [](int id, const char* name, int relation, int state) {
        return SCMDMasterInfo{.a_id = id,
                              .b_name = name,
                              .c_level = 48,
                              .d_career = 2,
                              .d_sex = 2,
                              .e_relation = static_cast<Int8>(relation),
                              .f_state = static_cast<Int8>(state),
                              .g_levelReport = 45,
                              .h_inMasterTime = 1715738400,
                              .i_reportTime = 1715824800,
                              .j_online = 1};
    };
    raise(EventName::SHOW_UI_MENTORING);
    advance(300);
    role.push(27010, SCMD27010{.a_id = 5,
                               .b_name = "逍遥子",
                               .c_level = 70,
                               .d_career = 1,
                               .e_levleReport = 45,
                               .f_masterNumber = 3});
    role.push(27011, SCMD27011{{member(5, "逍遥子", 1, 1), member(7, "林月如", 2, 2)}});
    lookAndClose("mentoring");
    role.push(27023, SCMD27023{1});
    advance(300);
    raise(EventName::SHOW_UI_MENTORING);
    advance(300);
    role.push(27020, SCMD27020{.a_masterValue = 120, .b_gradeLevel = 45, .c_masterNumber = 2});
    role.push(27021, SCMD27021{{member(7, "林月如", 2, 1), member(8, "赵灵儿", 3, 3)}});
    lookAndClose("mentoring-apprentices");
    raise(EventName::SHOW_UI_POTENTIAL_VIEW);
    advance(300);
    role.push(27030, SCMD27030{.a_currentPage = 1,
                               .b_page = 2,
                               .c_array = {{.a_id = 5,
                                            .b_name = "逍遥子",
                                            .c_level = 70,
                                            .d_career = 1,
                                            .e_sex = 1,
                                            .f_masterValue = 320,
                                            .g_prenticeNum = 2,
                                            .h_registerTime = 1715738400,
                                            .i_online = 1}}});
    lookAndClose("mentoring-board");
}

TEST_P(WindowPlacement, TheChampionshipWindowAndItsPopUps) {
    startAsVeteran();
    raise(EventName::OPEN_VIEW_SERGYMKSINGLE);
    look("championship");
    expectShownPartsOnStage(screen.get("serGymkSingleView"));
    player.tap("serGymkSingleView/bet300");
    lookAndClose("championship-bet");
    player.tap("serGymkSingleView/history300");
    lookAndClose("championship-history");
    raise(EventName::SHOW_RULE_SERGYMKSINGLE);
    lookAndClose("championship-rules");
    raise(EventName::SHOW_PRIZE_SERGYMKSINGLE);
    lookAndClose("championship-prize");
}

TEST_P(WindowPlacement, TheLeaguesWindowsAndTheMedals) {
    startAsVeteran();
    raise(GymkEvent::OPEN_SERVERGYMK_VIEW);
    lookAndClose("league");
    raise(GymkEvent::OPEN_REGIST_VIEW);
    lookAndClose("league-sign-up");
    raise(GymkEvent::RELIVE);
    lookAndClose("league-relive");
    raise(GymkEvent::OTHER_SCREEN);
    lookAndClose("league-other-matches");
    raise(GymkEvent::OPEN_PHARMACY_VIEW);
    lookAndClose("league-drugs");
    raise(GymkEvent::SHOP_VIEW);
    lookAndClose("league-prestige-shop");
    raise(EventName::SHOW_MEDAL_SERGYMKSINGLE);
    lookAndClose("medals");

    raise(GymkEvent::ENTER_SERGYMK, 1);
    SCMD45015 match{.a_redPlatform = "telmark", .b_redServerName = 1, .c_redScore = 45};
    match.d_bluePlatform = "pelto";
    match.e_blueServerName = 2;
    match.t_playerList = {{"慕容紫嫣", 2, 2, 10}, {"剑无痕", 1, 1, 40}};
    role.push(45015, match);
    look("league-battle-hud");
    expectOnStage(screen.get("fightingView"));
    // The online presents' counter stands where the panel does, and waits while the panel shows.
    EXPECT_FALSE(player.canReach("onlinePresentsIcon"));
    EXPECT_FALSE(
        screen.get("fightingView")->stageBounds().intersects(screen.get("UI_pkAutoBtn")->stageBounds()));
    role.push(45018, SCMD45018{.a_color = 1,
                               .b_redScore = 85,
                               .c_redKill = 9,
                               .d_redPlayerList = {{"剑无痕", 1, 4, 1, 30}},
                               .e_blueScore = 60,
                               .f_blueKill = 7,
                               .g_bluePlayerList = {{"慕容紫嫣", 2, 5, 0, 45}}});
    lookAndClose("league-round-result");
    role.push(45107, SCMD45107{.a_state = 3,
                               .b_list = {{.a_screenNum = 3, .b_time = 1715724000},
                                          {.a_screenNum = 4,
                                           .b_time = 1715810400,
                                           .c_against = "林月如",
                                           .d_score1 = 2,
                                           .e_score2 = 1}}});
    lookAndClose("championship-record");
}

TEST_P(WindowPlacement, Battlefield) {
    withEveryActivity = false;
    standIn.settings.battlefield = true;
    startAsVeteran();
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportEnterWindow"); }));
    lookAndClose("battlefield-sign-up");
    raise(EventName::SHOW_GYMKHANA_VIEW);
    lookAndClose("battlefield");
    raise(EventName::SELECT_HERO_RANK_PREV, HeroRankZone{.level = 0, .area = 0});
    lookAndClose("battlefield-heroes");
    raise(EventName::SELECT_HERO_RANK_TOTAL, HeroRankPage{.selectedIndex = 0, .page = 1});
    lookAndClose("battlefield-records");
    raise(EventName::SHOW_UI_SPORT_SHOP, SportShopOpening{.type = 10219, .subType = 1});
    lookAndClose("battlefield-points-shop");

    player.tap(screen.get("battlefieldIcon")->localToGlobal({28, 28}));
    player.tap("sportEnterWindow/signUp");
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("战场已经开启，您是否现在进入？"); }));
    player.tapText("进入战场");
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportsList"); }));
    ASSERT_TRUE(advanceUntil([this] { return screen.has("sportSkillBar"); }));
    // Two lines of the world's talk in the chat at its first size (from its large size, by the hidden one).
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    for (const char* line : {"村口的桃花开得真好，大家快来看看吧", "有没有一起做任务的？战场里集合吧"}) {
        role.push(11010, SCMD11010{.a_id = 7, .b_name = "云中鹤", .c_career = 1, .i_content = line});
    }
    // 战场使者, beside whom one comes in, stands in sight with his name clear of the strip's icons and their
    // timers, and a tap reaches him: up and left of the way in his name lay faded under 祈福's 离结束仅剩.
    advance(2000);
    expectTheFieldEnvoyInSight();
    // With the bottom bar folded and raised, the board and the rage bar cover neither the potion slots nor
    // the skill buttons nor a line of the chat (look() finds a panel over the HUD), and the camps' scores
    // stay readable beside the notices' row and the rage bar.
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "the bar raised" : "the bar folded");
        look(raised ? "battlefield-in-battle-bar-raised" : "battlefield-in-battle");
        for (const char* part : {"sportsList", "scoreboard", "sportSkillBar"}) {
            expectOnStage(screen.get(part));
        }
        const Rect board = screen.get("scoreboard")->stageBounds();
        for (const char* neighbour : {"notificationRow", "sportSkillBar"}) {
            if (screen.has(neighbour)) {
                EXPECT_FALSE(board.intersects(screen.get(neighbour)->stageBounds())) << neighbour;
            }
        }
        if (!raised) {
            player.tap("UI_people");
            advance(1000);
        }
    }
}

void WindowPlacement::expectTheFieldEnvoyInSight() {
    constexpr int kFieldEnvoy = 21201;
    const Ref<NPC> envoy = npcOfType(screen, kFieldEnvoy);
    ASSERT_TRUE(envoy && envoy->isOnStage()) << "战场使者 is not in sight";
    EXPECT_EQ(envoy->nameLabel()->alpha(), 1) << "战场使者's name fades under the HUD";
    // Nor does the field's ranking list down the left, a panel of the battle's own: a row higher and a
    // column east of the arrival at 800x480, the bar raised, the first character of his name lay behind its
    // edge.
    const Ref<DisplayObject> list = screen.find("sportsList");
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(envoy), Ref<DisplayObject>(envoy->nameLabel())}) {
        for (const Covering& covering : hudPartsOver(screen, part)) {
            ADD_FAILURE() << "战场使者, " << describe(*part) << ": " << describe(covering);
        }
        const std::vector<Rect> panel = list && list->isShown() ? drawnPieces(*list) : std::vector<Rect>{};
        for (const Rect& piece : drawnPieces(*part)) {
            if (std::ranges::any_of(panel, [&piece](const Rect& each) { return each.intersects(piece); })) {
                ADD_FAILURE() << "the ranking list lies over 战场使者, " << describe(*part)
                              << fmt::format(" at ({:.0f}, {:.0f})", piece.x, piece.y);
                break;
            }
        }
    }
    EXPECT_TRUE(player.canReach(envoy));
}

TEST_P(WindowPlacement, TheFieldEnvoyStandsInSightWhereverOneComesInUnderTheStripOfALogin) {
    // Under the strip of an evening's login, with its double trade runs and the quiz's drawing, the icons
    // stand larger and further down than under the battlefield's alone; and who comes in where another
    // already stands is set down a tile aside and a row lower or higher. Coming in second, a row down and
    // west, at 1280x720, his name lay faded under 祈福's 离结束仅剩; third, a row down and east, at 800x480,
    // under the portrait's fight value, his figure under the ranking list.
    withTheStripOfALogin("19:10");
    ASSERT_NO_FATAL_FAILURE(enterTheBattlefieldAsVeteran());
    closeWhatOpensByItself(*this);
    constexpr int kField = 610;
    // The arrival, and where the next to come in are set down, beside it in the field's own order.
    const standin::ScenePlan& field = role.server.state<standin::World>().plan.scenes.at(kField);
    std::vector<TilePoint> comeIn{field.arrival};
    std::ranges::copy(field.besideTheArrival, std::back_inserter(comeIn));
    ASSERT_GE(comeIn.size(), 3U);
    for (const bool raised : {false, true}) {
        if (raised) {
            player.tap("UI_people");
        }
        for (const TilePoint at : comeIn) {
            SCOPED_TRACE(fmt::format("in at ({}, {}), the bar {}", at.x, at.y, raised ? "raised" : "folded"));
            standin::moveToScene(role, kField, at, standin::Landing::kWhereLeft);
            ASSERT_TRUE(enteredScene(kField));
            advance(2000);
            screen.shot(fmt::format("placement-{}-battlefield-envoy-{}-{}{}", GetParam().width, at.x, at.y,
                                    raised ? "-raised" : ""));
            expectTheFieldEnvoyInSight();
        }
    }
}

/// Once others stand on the arrival and on every place beside it that the field names, one who comes in
/// was set down a tile aside and a row lower, three columns east of 战场使者, where at 800x480 and 1920x1080
/// his figure lay under the ranking list and his name faded. He stays in sight of the next to come as well.
TEST_P(WindowPlacement, TheFieldEnvoyStandsInSightOfOneWhoComesInWhereEveryPlaceBesideTheArrivalIsTaken) {
    withTheStripOfALogin("19:10");
    constexpr int kField = 610;
    const standin::ScenePlan& field = role.server.state<standin::World>().plan.scenes.at(kField);
    std::vector<TilePoint> taken{field.arrival};
    std::ranges::copy(field.besideTheArrival, std::back_inserter(taken));
    constexpr std::array kOthers{"王凯冠", "李青萝", "赵飞燕", "孙不二",
                                 "周若水", "吴清风", "郑少秋", "冯远征"};
    ASSERT_LE(taken.size(), kOthers.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        standin::Role& other = addRole({.name = kOthers.at(i)});
        other.record.a_mapId = kField;
        other.record.b_x = taken.at(i).x;
        other.record.c_y = taken.at(i).y;
        addPlayer(other);
    }
    ASSERT_NO_FATAL_FAILURE(enterTheBattlefieldAsVeteran());
    closeWhatOpensByItself(*this);
    const TilePoint at = *SceneManager::getInstance().roleTilePos();
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(fmt::format("in at ({}, {}), the bar {}", at.x, at.y, raised ? "raised" : "folded"));
        if (raised) {
            player.tap("UI_people");
            advance(kSlideMs);
        }
        screen.shot(fmt::format("placement-{}-battlefield-envoy-all-taken{}", GetParam().width,
                                raised ? "-raised" : ""));
        expectTheFieldEnvoyInSight();
    }
}

TEST_P(WindowPlacement, TheChosenFightersFrameStandsOffTheOwnNameInTheBattlefield) {
    // In the battlefield the ranking list takes the left and 在线礼 the right of the frame's line under the
    // strip, so that at 800 x 480 the frame of a fighter chosen came down on the role's own name and hid it.
    // It stands at its own place in front of the strip's icons, and the name stays in sight.
    ASSERT_NO_FATAL_FAILURE(enterTheBattlefieldAsVeteran());
    const auto others = Scene::getInstance().PlayerDic();
    const auto other =
        std::ranges::find_if(others, [&](const auto& each) { return each.first != role.id(); });
    ASSERT_NE(other, others.end());
    raise(EventName::SHOW_PLAYER_PANEL, other->first);
    advance(1000);
    look("battlefield-fighter-chosen");
    const Ref<PhaseView> frame = screen.get<PhaseView>();
    const Rect box = frame->stageBounds();
    const Ref<DisplayObject> ownName = Scene::getInstance().role()->nameLayer;
    const Rect nameBox = ownName->stageBounds();
    EXPECT_FALSE(box.intersects(nameBox)) << fmt::format(
        "the frame at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies on the own name at ({:.0f}, {:.0f}) to "
        "({:.0f}, {:.0f})",
        box.x, box.y, box.right(), box.bottom(), nameBox.x, nameBox.y, nameBox.right(), nameBox.bottom());
    EXPECT_EQ(ownName->alpha(), 1) << "the own name fades";
    expectTheFrameAtItsPlace(*frame);
    for (const Covering& covering : hudPartsOver(screen, frame)) {
        ADD_FAILURE() << describe(covering);
    }
    player.tap(frame->getChildAt(0));
    ASSERT_TRUE(screen.has<CustomDownMenu>());
    EXPECT_TRUE(player.canReach(screen.within(screen.get<CustomDownMenu>()).findByText("加为好友").front()));
}

TEST_P(WindowPlacement, TheRolesNameStaysClearOfTheBattlefieldsScoreBoardOutToTheFieldsEdges) {
    // The camera rested the role just right of the middle, where its name's end reached the score board and
    // the rage bar, and where the map stops the camera at the field's south edge the role walks on down the
    // screen, so that its name came under the rage bar and the board. The role now rests left of the two, and
    // woods close the field's south-east corner, where the camera stops at two edges: as far as the role can
    // walk, along each edge, its name stays clear of the board and the bar. Along the west edge, where the
    // map stops the camera too, the role's name came under the ranking list; woods close that side as well.
    ASSERT_NO_FATAL_FAILURE(enterTheBattlefieldAsVeteran());
    SceneManager& scene = SceneManager::getInstance();
    const Ref<korivan::Player> own = Scene::getInstance().role();
    // The lowest open tile of columns across the field, and the westmost and eastmost of rows down it.
    const auto isOpen = [&](int column, int row) {
        return TileValue::isOpen(scene.checkTilePoint({column, row}));
    };
    std::vector<TilePoint> edges;
    for (const int column : {7, 8, 14, 20, 22, 23, 24, 26, 29}) {
        int row = 39;
        while (row > 0 && !isOpen(column, row)) {
            --row;
        }
        edges.push_back({column, row});
    }
    // And the highest open tile of columns across the field, where the map stops the camera at its north
    // edge and the role walked on up the screen under the strip's icons: there its figure and name stand
    // clear of the whole HUD.
    std::vector<TilePoint> northEdge;
    for (const int column : {8, 11, 14, 17, 20, 23}) {
        int row = 0;
        while (row < 39 && !isOpen(column, row)) {
            ++row;
        }
        northEdge.push_back({column, row});
    }
    edges.insert(edges.end(), northEdge.begin(), northEdge.end());
    for (const int row : {5, 15, 25, 29, 32, 37}) {
        int west = 0;
        while (west < 31 && !isOpen(west, row)) {
            ++west;
        }
        int east = 31;
        while (east > 0 && !isOpen(east, row)) {
            --east;
        }
        edges.push_back({west, row});
        edges.push_back({east, row});
    }
    for (const auto [column, row] : edges) {
        scene.setRolePos(TileUtil::centreOf({column, row}));
        advance(1500);
        look(fmt::format("battlefield-edge-{}-{}", column, row));
        const Rect name = own->nameLayer->stageBounds();
        if (std::ranges::find(northEdge, TilePoint{column, row}) != northEdge.end()) {
            EXPECT_EQ(own->nameLayer->alpha(), 1)
                << fmt::format("at ({}, {}) the own name fades", column, row);
            for (const Ref<DisplayObject>& part :
                 {Ref<DisplayObject>(own->bodyLayer), Ref<DisplayObject>(own->nameLayer)}) {
                for (const Covering& covering : hudPartsOver(screen, part)) {
                    ADD_FAILURE() << fmt::format("at ({}, {}) ", column, row) << describe(*part) << ": "
                                  << describe(covering);
                }
            }
        }
        for (const char* panel : {"scoreboard", "sportSkillBar", "sportsList"}) {
            if (!screen.has(panel)) {
                continue;
            }
            const Rect box = screen.get(panel)->stageBounds();
            EXPECT_FALSE(box.intersects(name)) << fmt::format(
                "at ({}, {}) the own name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies under {} at ({:.0f}, "
                "{:.0f}) to ({:.0f}, {:.0f})",
                column, row, name.x, name.y, name.right(), name.bottom(), panel, box.x, box.y, box.right(),
                box.bottom());
        }
    }
}

TEST_P(WindowPlacement, Dating) {
    startAsVeteran();
    const auto lookAt = [this](const std::string& shot, const char* window) {
        look(shot);
        expectOnStage(screen.get(window));
        expectMagnifiedAsTheWindows(screen.get(window));
        player.tap(std::string(window) + "/close");
    };
    const auto tapNotice = [this](const char* name) {
        advance(300);
        // Windows that other features open by themselves would cover the notice.
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            window->setIsPop(false);
        }
        player.tap(LayerManager::msgLayer()->getChildByName(name));
        advance(300);
    };
    raise(EventName::LOVE_HAVE_DATE, std::string("have_date"));
    advance(1000);
    lookAt("dating-candidates", "loveHaveDateView");
    raise(EventName::LOVE_OPEN_GIVEN_LOVER_VIEW, std::string("given_lover"));
    advance(300);
    lookAt("dating-lover", "loveGivenLoverView");
    role.push(30804, SCMD30804{.a_id = 7, .b_name = "林月如", .c_career = 2, .d_sex = 2, .e_type = 3});
    tapNotice("loveRelationNotice");
    look("dating-invitation");
    expectOnStage(screen.get("loveInvitedView"));
    expectMagnifiedAsTheWindows(screen.get("loveInvitedView"));
    player.tap("loveInvitedView/love_i_like_btn");
    role.push(30805, SCMD30805{.a_result = 1, .b_id = 7, .c_name = "林月如", .d_career = 2, .e_sex = 2});
    tapNotice("loveSweetNotice");
    look("dating-acceptance");
    expectOnStage(screen.get("loveAcceptView"));
    expectMagnifiedAsTheWindows(screen.get("loveAcceptView"));
    role.push(30812, SCMD30812{.a_id = 7, .b_name = "林月如", .c_career = 2, .d_sex = 2});
    advance(300);
    tapNotice("loveRelationNotice");
    lookAt("dating-evaluation", "loveEvaluateView");
    role.push(30813, SCMD30813{.a_end = 0, .b_num = 1, .c_time = 20});
    advance(300);
    lookAt("dating-quiz", "loveAnswerView");
    role.push(30811, SCMD30811{.a_id = 7, .b_name = "林月如", .c_career = 2, .d_sex = 2, .e_evaluate = 1});
    advance(300);
    lookAt("dating-evaluated", "loveBeEvaluatedView");
    raise(EventName::LOVE_SHOW_SHOP);
    lookAndClose("dating-charm-shop");
    role.push(15056, SCMD15056{.a_type = 1,
                               .b_id = 7,
                               .c_level = 40,
                               .d_name = "林月如",
                               .e_info = "林月如送给您999朵玫瑰：愿与君共赏这漫天花雨！",
                               .f_sex = 2,
                               .g_career = 2});
    advance(1500);
    look("dating-roses-received");
    expectOnStage(screen.get("roseReceivedDialog"));
    expectMagnifiedAsTheWindows(screen.get("roseReceivedDialog"));
    player.tap("roseReceivedDialog/thanks");
}

/// Where the role comes into a scene, the one it comes to see stands in sight beside it: the role and its
/// name, and the NPC's figure, name and quest mark, with no part of the HUD over any of them.
void expectInSightAtTheArrival(const Screen& screen, int npcType, const std::string& who) {
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const Ref<NPC> found = npcOfType(screen, npcType);
    ASSERT_TRUE(found) << who << " is not in sight";
    std::vector<Ref<DisplayObject>> parts{own, own->nameLayer};
    for (const Ref<DisplayObject>& piece : found->children()) {
        parts.push_back(piece);
    }
    for (const Ref<DisplayObject>& part : parts) {
        for (const Covering& covering : hudPartsOver(screen, part)) {
            ADD_FAILURE() << who << ", " << describe(*part) << ": " << describe(covering);
        }
    }
    const Rect box = found->stageBounds();
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= StageProxy::width() &&
                box.bottom() <= StageProxy::height())
        << fmt::format("{} stands at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), off the screen", who, box.x, box.y,
                       box.right(), box.bottom());
}

TEST_P(WindowPlacement, TheMatchmakersGardenShowsTheRoleAndHerAsTheRoleComesIn) {
    constexpr int kGarden = 214;
    constexpr int kMatchmaker = 20900;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kExit, .sceneId = kGarden});
    ASSERT_TRUE(advanceUntil(
        [&] {
            return baseSceneId(SceneManager::getInstance().currentId) == kGarden &&
                   !screen.has<SceneLoading>();
        },
        60'000));
    advance(kSlideMs);
    look("matchmaker-garden-first-sight");
    expectInSightAtTheArrival(screen, kMatchmaker, "红娘");
}

/// Between the ridge and 赤焰谷, 玄冰殿 and 牧野, both ways, the role comes out by the portal with its figure
/// and name clear of the HUD, the bottom bar folded and raised: the portraits and the quest panels at the
/// left, the presents and the icons at the right, the bar and the potions along the bottom. Back on the ridge
/// from 玄冰殿, the gate up to it stands clear of them too, to be tapped again, and so does 赤焰谷's beside
/// it: there the role stood under 在线礼 at 1280x720, the gate under 收徒, and 赤焰谷's name under the blue
/// potion with the bar raised; back from 牧野, by the ridge's east edge, the role stood under 在线礼 at
/// 1280x720.
void WindowPlacement::expectThroughTheRidgesPortalsClearOfTheHud() {
    constexpr int kValley = 107;
    constexpr int kFrozenHall = 106;
    constexpr int kPasture = 105;
    startAsVeteran(65);
    // The chat at its first size, its two lines over the bottom left.
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    // The private line with which a passer-by greets every new role waits unread, its head beside the middle
    // above the chat: in 玄冰殿 it lay over the name of the way back, and over its circle with the bar
    // raised; back on the ridge under the strip of a login, with the bar raised, on the gate up to the hall.
    FriendController::getInstance().addChatHead(
        {standin::zoneOf(role).bots.begin()->first, "白鹿书生", 4, 1});
    standin::moveToScene(role, kRidge);
    ASSERT_TRUE(advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == kRidge; }));
    advance(2000);
    ASSERT_TRUE(screen.has("minChatBar")) << "no chat's head waits";
    for (const int away : {kValley, kFrozenHall, kPasture}) {
        for (const int to : {away, kRidge}) {
            SCOPED_TRACE(fmt::format("{} from {}", to, to == kRidge ? away : kRidge));
            CustomSocket::getInstance().sendMessage(12005, CCMD12005{.a_id = to});
            ASSERT_TRUE(advanceUntil(
                [&] {
                    return baseSceneId(SceneManager::getInstance().currentId) == to &&
                           !screen.has<SceneLoading>();
                },
                60'000));
            advance(3000);
            closeWhatOpensByItself(*this);
            const Ref<korivan::Player> own = Scene::getInstance().role();
            // Nor behind the trees, where the role is drawn faded: back from 牧野 it came out in the little
            // wood by the gate.
            const SceneManager& scene = SceneManager::getInstance();
            EXPECT_NE(scene.checkTilePoint(*scene.roleTilePos()), TileValue::kCovered)
                << "the role comes out behind the trees";
            std::vector<Ref<DisplayObject>> parts{own, own->nameLayer};
            // The gate one came through, to be tapped again: in 玄冰殿 the way back lay under the quest
            // tracker, seen faded through it. Back on the ridge from the hall, any other gate a few steps off
            // as well, where 赤焰谷's name lay under the blue potion with the bar raised.
            const int back = to == kRidge ? away : kRidge;
            if ((to == kRidge && away == kFrozenHall) || to == kFrozenHall) {
                const TilePoint at = *scene.roleTilePos();
                for (const Ref<Exit>& gate : screen.findAll<Exit>()) {
                    const bool near =
                        std::abs(gate->exitVo->x - at.x) <= 4 && std::abs(gate->exitVo->y - at.y) <= 4;
                    if (gate->exitVo->id == back || (to == kRidge && near)) {
                        parts.push_back(gate);
                        parts.push_back(gate->nameLabel());
                    }
                }
                EXPECT_GE(parts.size(), 4U) << "the gate back is not in sight";
            }
            // Nor does the role's figure or name run into a gate's name, nor its name into the name of one
            // who stands there: back from 玄冰殿 the role stood on 幽冥洞窟's gate, its name and bar over the
            // gate's.
            const auto expectApart = [](const Ref<DisplayObject>& mine, const Ref<TextField>& name) {
                EXPECT_FALSE(name->isOnStage() && mine->stageBounds().intersects(name->stageBounds()))
                    << describe(*mine) << " runs into the name " << name->text();
            };
            for (const Ref<Exit>& gate : screen.findAll<Exit>()) {
                expectApart(own, gate->nameLabel());
                expectApart(own->nameLayer, gate->nameLabel());
            }
            for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
                expectApart(own->nameLayer, npc->nameLabel());
            }
            for (const bool raised : {false, true}) {
                SCOPED_TRACE(raised ? "the bar raised" : "the bar folded");
                if (raised) {
                    player.tap("barHandle");
                    advance(kSlideMs);
                }
                look(fmt::format("through-the-portal-to-{}-from-{}{}", to, to == kRidge ? away : kRidge,
                                 raised ? "-bar-raised" : ""));
                const Ref<DisplayObject> heads = screen.find("minChatBar");
                for (const Ref<DisplayObject>& part : parts) {
                    for (const Covering& covering : hudPartsOver(screen, part)) {
                        ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                    }
                    for (const Covering& covering : onlinePresentOver(screen, part)) {
                        ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                    }
                    // What it draws, not its box, whose corners are see-through.
                    const std::vector<Rect> drawn = drawnPieces(*part);
                    const bool underTheHeads =
                        (to == kFrozenHall || away == kFrozenHall) && heads && heads->isShown() &&
                        std::ranges::any_of(drawnPieces(*heads), [&](const Rect& head) {
                            return std::ranges::any_of(
                                drawn, [&](const Rect& piece) { return head.intersects(piece); });
                        });
                    const Rect box = part->stageBounds();
                    EXPECT_FALSE(underTheHeads) << "the chats' heads lie over " << describe(*part)
                                                << fmt::format(" at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                                               box.x, box.y, box.right(), box.bottom());
                }
            }
            player.tap("UI_people");
            advance(kSlideMs);
        }
    }
}

TEST_P(WindowPlacement, TheRoleComesThroughThePortalsOfTheRidgeClearOfTheHud) {
    expectThroughTheRidgesPortalsClearOfTheHud();
}

TEST_P(WindowPlacement, TheRoleComesThroughThePortalsOfTheRidgeClearOfTheHudUnderTheStripOfALogin) {
    withTheStripOfALogin();
    expectThroughTheRidgesPortalsClearOfTheHud();
}

/// 牧野's gate to 金牛岭, and 牧野守将 beside the road to it, stand clear of the HUD wherever one comes upon
/// them: back from 金牛岭, where the role comes out by the gate, and set down beside him by the map's
/// teleport, the bar folded and raised. In the pasture's last open column, where the camera stops at the east
/// edge, the gate and its name lay under the skill buttons down the right on every screen.
TEST_P(WindowPlacement, ThePasturesGateToTheGoldenHillsStandsClearOfTheHud) {
    constexpr int kPasture = 105;
    constexpr int kGoldenHills = 104;
    constexpr int kWarden = 20304;
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    const auto comeInto = [&](int to) {
        CustomSocket::getInstance().sendMessage(12005, CCMD12005{.a_id = to});
        ASSERT_TRUE(enteredScene(to));
        advance(3000);
        closeWhatOpensByItself(*this);
    };
    const auto expectClear = [&](const std::string& from) {
        const Ref<Exit> gate = [&] {
            for (const Ref<Exit>& exit : screen.findAll<Exit>()) {
                if (exit->exitVo->id == kGoldenHills) {
                    return exit;
                }
            }
            return Ref<Exit>();
        }();
        ASSERT_TRUE(gate && gate->isOnStage()) << "the gate to 金牛岭 is not in sight " << from;
        const Ref<NPC> warden = npcOfType(screen, kWarden);
        std::vector<Ref<DisplayObject>> parts{gate, gate->nameLabel()};
        if (warden && warden->isOnStage()) {
            parts.push_back(warden);
            parts.push_back(warden->nameLabel());
        }
        for (const bool raised : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, the bar {}", from, raised ? "raised" : "folded"));
            if (raised) {
                player.tap("barHandle");
                advance(kSlideMs);
            }
            look(fmt::format("pasture-gate-to-the-golden-hills-{}{}", from, raised ? "-bar-raised" : ""));
            for (const Ref<DisplayObject>& part : parts) {
                for (const Covering& covering : hudPartsOver(screen, part)) {
                    ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                }
                for (const Covering& covering : onlinePresentOver(screen, part)) {
                    ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                }
                const Rect box = part->stageBounds();
                EXPECT_TRUE(box.x >= 0 && box.right() <= StageProxy::width() && box.y >= 0 &&
                            box.bottom() <= StageProxy::height())
                    << describe(*part) << " runs off the screen";
            }
            if (raised) {
                player.tap("UI_people");
                advance(kSlideMs);
            }
        }
    };
    comeInto(kPasture);
    comeInto(kGoldenHills);
    // In 金牛岭, where one comes in from the pasture by its west edge, the quest tracker lay over the role at
    // 800x480 and 1920x1080.
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(fmt::format("into 金牛岭, the bar {}", raised ? "raised" : "folded"));
        if (raised) {
            player.tap("barHandle");
            advance(kSlideMs);
        }
        look(fmt::format("golden-hills-from-the-pasture{}", raised ? "-bar-raised" : ""));
        const Ref<korivan::Player> own = Scene::getInstance().role();
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(own), Ref<DisplayObject>(own->nameLayer)}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering);
            }
        }
        if (raised) {
            player.tap("UI_people");
            advance(kSlideMs);
        }
    }
    comeInto(kPasture);
    expectClear("back-from-the-golden-hills");
    // The daily list's teleport to him.
    role.record.zp1_vipLevel = 1;
    comeInto(kGoldenHills);
    raise(EventName::TASK_DAILY_TRANSMIT, DailyTransmit{.type = FindVo::kNpc, .id = kWarden, .moneyType = 3});
    ASSERT_TRUE(enteredScene(kPasture));
    advance(3000);
    closeWhatOpensByItself(*this);
    expectClear("beside-the-warden");
}

/// The walk to the ridge's boss (每日目标 › BOSS › 前往) ends where the role fights him, and from whichever
/// side of his lair the role comes, its figure and name stand clear of the HUD, the online present's icon
/// and its 领取 among them.
TEST_P(WindowPlacement, TheRoleFightsTheRidgesBossClearOfTheHud) {
    constexpr int kRidgeBoss = 10204;
    // Strong enough to stand two of his fights.
    role.record.e_hp = role.record.f_hp_lim = 90'000;
    startAsVeteran(45);
    role.push(30900, SCMD30900{.a_result = 1, .b_time_stamp = 0});
    player.tap("ChatAutoButton");
    const std::vector<standin::Spawn>& spawns =
        role.server.state<standin::World>().plan.scenes.at(kRidge).spawns;
    const auto lair = std::ranges::find(spawns, kRidgeBoss, &standin::Spawn::monsterType);
    ASSERT_NE(lair, spawns.end());
    // From the ridge's arrival in the west, and from the path east of the lair.
    for (const std::optional<TilePoint> from :
         {std::optional<TilePoint>(), std::optional(lair->centre + TilePoint{lair->radius + 2, 0})}) {
        SCOPED_TRACE(from ? "from the east" : "from the west");
        standin::moveToScene(role, kRidge, from);
        ASSERT_TRUE(advanceUntil([&] {
            return baseSceneId(SceneManager::getInstance().currentId) == kRidge &&
                   !screen.has<SceneLoading>() &&
                   (!from || SceneManager::getInstance().roleTilePos() == *from);
        }));
        advance(2000);
        closeWhatOpensByItself(*this);
        if (!from) {
            raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kMonster,
                                                  .sceneId = kRidge,
                                                  .npcId = kRidgeBoss,
                                                  .x = lair->centre.x,
                                                  .y = lair->centre.y});
        } else {
            // The player taps him.
            for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
                if (monster && monster->monsterVo->typeId == kRidgeBoss) {
                    Scene::getInstance().roleAttackMonsterID(id);
                }
            }
        }
        const auto fighting = [] {
            const Ref<Monster> monster = Scene::getInstance().clickTarget().as<Monster>();
            const Ref<korivan::Player> own = Scene::getInstance().role();
            return monster && own &&
                   (monster->stageBounds().center() - own->stageBounds().center()).length() < 150;
        };
        ASSERT_TRUE(advanceUntil(fighting, 40'000)) << "the walk never reaches the boss";
        ASSERT_TRUE(screen.has("onlinePresentsIcon"));
        advance(2500);
        look(from ? "ridge-boss-fight-from-the-east" : "ridge-boss-fight");
        const Ref<korivan::Player> own = Scene::getInstance().role();
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(own), Ref<DisplayObject>(own->nameLayer)}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering);
            }
        }
        Scene::getInstance().cancelClickTarget();
        MapManager::getInstance().cancelAutoPath();
    }
}

/// Whoever comes into the city is sent to 城主 first (去开天城找城主), one who leaves the demon tower comes
/// back here beside 诛魔使者, and one who leaves the hot spring beside 马招弟: from where the role comes in,
/// each stands in sight with its name neither under the HUD nor faded under the strip's icons, and far enough
/// from the others' names to be read as its own. Korivan大会负责人, 跑商商人, 冥界使者 and 月老 stand further
/// off; where they are seen, so are their names; 帮派使者, by the pond below the square, is seen whole where
/// he is seen, and so is 总管, who stood under 竞猜 at 1280x720 and under the portrait on the smaller
/// screens, and 荣誉使者, whose name lay under 战力 at 1280x720 and who stood under the portrait on the
/// others.
void WindowPlacement::expectTheSquaresNpcsInSight(const std::string& shot,
                                                  const std::vector<std::string>& neighbours,
                                                  bool atTheArrival) {
    constexpr int kCourtEnvoy = 109;
    constexpr int kWeddingMatchmaker = 21030;
    constexpr int kBorderGuard = 20210;
    constexpr int kGuildWarEnvoy = 21400;
    constexpr int kPotionSeller = 20205;
    constexpr int kFashionSeller = 20206;
    constexpr int kBattlefieldEnvoy = 21200;
    constexpr int kSteward = 20208;
    constexpr int kHonourEnvoy = 10222;
    struct SquareNpc {
        int type;
        const char* who;
        bool inSight = true;
        bool wholeWhereSeen = false;
    };
    const std::array npcs{SquareNpc{kLord, "城主"},
                          SquareNpc{kTowerKeeper, "诛魔使者"},
                          SquareNpc{kSpringKeeper, "马招弟"},
                          SquareNpc{kLeagueOfficer, "Korivan大会负责人", false},
                          SquareNpc{kTrader, "跑商商人", false},
                          SquareNpc{kCourtEnvoy, "冥界使者", false},
                          SquareNpc{kWeddingMatchmaker, "月老", false},
                          SquareNpc{kGuildEnvoy, "帮派使者", false, true},
                          SquareNpc{kBorderGuard, "边界守将", false},
                          SquareNpc{kGuildWarEnvoy, "奕风", false, true},
                          SquareNpc{kTeleporter, "传送仙官", false, true},
                          SquareNpc{kPotionSeller, "神婆", false},
                          SquareNpc{kFashionSeller, "霓裳仙子", false},
                          SquareNpc{kBattlefieldEnvoy, "破军战神", false},
                          SquareNpc{kTrialElder, "试炼长老", false},
                          SquareNpc{kSteward, "总管", false, true},
                          SquareNpc{kHonourEnvoy, "荣誉使者", false, true}};
    look(shot);
    std::vector<std::pair<const char*, Rect>> names;
    for (const SquareNpc& npc : npcs) {
        if (npc.inSight && atTheArrival) {
            expectInSightAtTheArrival(screen, npc.type, npc.who);
        }
        // Away from the arrival, those round it are looked at; the others may stand at the screen's edges.
        if (!atTheArrival && !npc.inSight) {
            continue;
        }
        for (const Ref<NPC>& seen : screen.findAll<NPC>()) {
            if (seen->npcVo->typeId != npc.type || !seen->isOnStage()) {
                continue;
            }
            const Ref<TextField>& name = seen->nameLabel();
            const Rect box = name->stageBounds();
            if (!box.intersects({0, 0, StageProxy::width(), StageProxy::height()})) {
                continue;
            }
            EXPECT_EQ(name->alpha(), 1)
                << fmt::format("{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) fades under the HUD",
                               npc.who, box.x, box.y, box.right(), box.bottom());
            if (!npc.inSight || !atTheArrival) {
                for (const Covering& covering : hudPartsOver(screen, name)) {
                    ADD_FAILURE() << npc.who << "'s name: " << describe(covering);
                }
            }
            if (npc.wholeWhereSeen) {
                for (const Ref<DisplayObject>& piece : seen->children()) {
                    for (const Covering& covering : hudPartsOver(screen, piece)) {
                        ADD_FAILURE() << npc.who << ", " << describe(*piece) << ": " << describe(covering);
                    }
                }
            }
            names.emplace_back(npc.who, box);
        }
    }
    // The role's own name, and those of the players who stand there too.
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (const auto& [id, other] : Scene::getInstance().PlayerDic()) {
        if (other && other->nameLayer && other->nameLayer->isOnStage() &&
            (other == own || (other->playerVo &&
                              std::ranges::find(neighbours, other->playerVo->name()) != neighbours.end()))) {
            names.emplace_back("a player", other->nameLayer->stageBounds());
        }
    }
    // Two names side by side keep at least a line's height between them.
    for (std::size_t one = 0; one < names.size(); ++one) {
        for (std::size_t other = one + 1; other < names.size(); ++other) {
            const auto& [who, box] = names[one];
            const auto& [otherWho, otherBox] = names[other];
            if (std::string_view(who) == "a player" && std::string_view(otherWho) == "a player") {
                continue;
            }
            const double gap = std::min(box.height, otherBox.height);
            const Rect widened{box.x - gap, box.y, box.width + 2 * gap, box.height};
            EXPECT_FALSE(widened.intersects(otherBox)) << fmt::format(
                "{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) crowds {}'s at ({:.0f}, {:.0f}) to ({:.0f}, "
                "{:.0f})",
                who, box.x, box.y, box.right(), box.bottom(), otherWho, otherBox.x, otherBox.y,
                otherBox.right(), otherBox.bottom());
        }
    }
}

void WindowPlacement::expectInSightAtTheCitysArrival(const std::string& shot) {
    startAsVeteran(45);
    // The chat from its largest back to its first size, with its lines over the bottom left, as it opens.
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    standin::moveToScene(role, kRidge);
    ASSERT_TRUE(advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == kRidge; }));
    advance(2000);
    standin::moveToScene(role, kCity);
    ASSERT_TRUE(advanceUntil([&] {
        return baseSceneId(SceneManager::getInstance().currentId) == kCity && !screen.has<SceneLoading>();
    }));
    advance(2000);
    closeWhatOpensByItself(*this);
    expectTheSquaresNpcsInSight(shot);
}

TEST_P(WindowPlacement, TheSquaresNpcsStandInSightWhereTheRoleComesIntoTheCity) {
    // The strip of every activity takes its two lines.
    expectInSightAtTheCitysArrival("city-lord-first-sight");
}

TEST_P(WindowPlacement, TheSquaresNpcsStandInSightUnderTheStripOfTheAnnouncedActivities) {
    // Fewer icons stand larger, and the camera keeps the role lower, under them: those that a login to the
    // stand-in as it is played brings, the wars', the battlefield's and the double trade run's among them.
    withTheStripOfALogin();
    expectInSightAtTheCitysArrival("city-square-first-sight");
}

// Once the player has walked up to one of those round the arrival by the map's mark, talked and taken leave,
// the camera that showed the two beside each other comes back to the role, and the square's names where the
// screen shows them stand neither under the HUD nor faded under the strip's icons and their timers.
TEST_P(WindowPlacement, TheSquaresNpcsStandInSightAfterATalkWithOneOfThem) {
    withTheStripOfALogin();
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    for (const auto& [type, who] : std::vector<std::pair<int, std::string>>{
             {kLord, "lord"}, {kTowerKeeper, "tower-keeper"}, {kSpringKeeper, "spring-keeper"}}) {
        SCOPED_TRACE(who);
        raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kNpc, .sceneId = kCity, .npcId = type});
        ASSERT_TRUE(advanceUntil([&] { return screen.shows("告辞"); }, 20'000)) << "the talk never opens";
        player.tapText("告辞");
        advance(3000);
        expectTheSquaresNpcsInSight("city-square-after-talking-to-the-" + who, {}, false);
    }
}

void WindowPlacement::expectInSightForTheThirdToLogIn(const std::string& shot) {
    // New roles all begin on the city's arrival; the third to log in, the first two still standing there,
    // sees the square as the first did, and the NPCs' names stand apart from the players' too.
    const std::vector<std::string> others{"王凯冠", "方冲山"};
    for (const std::string& name : others) {
        standin::Role& other = addRole({.name = name});
        other.record.j_level = 45;
        other.record.a_mapId = kCity;
        other.record.b_x = 16;
        other.record.c_y = 33;
        addPlayer(other);
    }
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    EXPECT_EQ(SceneManager::getInstance().roleTilePos(), (TilePoint{16, 33}));
    expectTheSquaresNpcsInSight(shot, others);
}

TEST_P(WindowPlacement, TheSquaresNpcsStandInSightForTheThirdRoleToLogIn) {
    expectInSightForTheThirdToLogIn("city-third-login");
}

TEST_P(WindowPlacement, TheSquaresNpcsStandInSightForTheThirdRoleToLogInUnderTheStripOfALogin) {
    withTheStripOfALogin();
    expectInSightForTheThirdToLogIn("city-third-login-announced");
}

/// Where one comes out of 辟地阵一层 and where a login finds the role that was left there or beside 破军战神,
/// those who wait by the stalls east of the road below the square, 破军战神, 跑商商人 and those round the
/// city's arrival stand, where they are seen, with their figures and names clear of the HUD, of 礼包 and
/// 在线礼 down the right above all, their names not faded; and the names on the screen keep a line's height
/// apart. With the way out by the stalls and 破军战神 among them, he and 跑商商人 stood under the presents
/// and the strip, and at 1280x720 his name ran into 神婆's.
void WindowPlacement::expectTheStallsNpcsClearOfTheHud(const std::string& shot) {
    // And those round the city's arrival to whom one is sent, wherever the way out shows them.
    constexpr std::array kWatched{kTrader, kTrialElder, 21200,        20205,
                                  20206,   kLord,       kTowerKeeper, kSpringKeeper};
    look(shot);
    const Rect onScreen{0, 0, StageProxy::width(), StageProxy::height()};
    std::vector<std::pair<std::string, Rect>> names;
    for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
        if (!npc->npcVo || !npc->isOnStage()) {
            continue;
        }
        const Ref<TextField>& name = npc->nameLabel();
        const Rect box = name->stageBounds();
        const Point middle = box.center();
        if (!onScreen.contains(middle)) {
            continue;
        }
        const std::string who = name->text();
        names.emplace_back(who, box);
        if (std::ranges::find(kWatched, npc->npcVo->typeId) == kWatched.end()) {
            continue;
        }
        EXPECT_EQ(name->alpha(), 1) << fmt::format("{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) fades",
                                                   who, box.x, box.y, box.right(), box.bottom());
        for (const Ref<DisplayObject>& piece : npc->children()) {
            for (const Covering& covering : hudPartsOver(screen, piece)) {
                ADD_FAILURE() << who << ", " << describe(*piece) << ": " << describe(covering);
            }
        }
        for (const Covering& covering : hudPartsOver(screen, name)) {
            ADD_FAILURE() << who << "'s name: " << describe(covering);
        }
    }
    for (std::size_t one = 0; one < names.size(); ++one) {
        for (std::size_t other = one + 1; other < names.size(); ++other) {
            const auto& [who, box] = names[one];
            const auto& [otherWho, otherBox] = names[other];
            const double gap = std::min(box.height, otherBox.height);
            EXPECT_FALSE(Rect(box.x - gap, box.y, box.width + 2 * gap, box.height).intersects(otherBox))
                << fmt::format("{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) runs into {}'s at ({:.0f}, "
                               "{:.0f}) to ({:.0f}, {:.0f})",
                               who, box.x, box.y, box.right(), box.bottom(), otherWho, otherBox.x, otherBox.y,
                               otherBox.right(), otherBox.bottom());
        }
    }
}

TEST_P(WindowPlacement, TheStallsNpcsStandClearOfTheHudAsTheRoleComesOutOfTheFirstLayer) {
    constexpr int kFirstLayer = 1001;
    withTheStripOfALogin();
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    standin::moveToScene(role, kFirstLayer);
    ASSERT_TRUE(enteredScene(kFirstLayer));
    advance(2000);
    const TilePoint out = standin::arrivalFrom(role.server.state<standin::World>(), kCity, kFirstLayer);
    standin::moveToScene(role, kCity, out);
    ASSERT_TRUE(enteredScene(kCity));
    advance(3000);
    closeWhatOpensByItself(*this);
    expectTheStallsNpcsClearOfTheHud("city-out-of-the-first-layer");
}

TEST_P(WindowPlacement, TheStallsNpcsStandClearOfTheHudAfterALoginWhereOneComesOutOfTheFirstLayer) {
    constexpr int kFirstLayer = 1001;
    withTheStripOfALogin();
    startAsVeteran(45, standin::arrivalFrom(role.server.state<standin::World>(), kCity, kFirstLayer));
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    expectTheStallsNpcsClearOfTheHud("city-login-out-of-the-first-layer");
}

// On either side of him, as a login or a walk to him leaves the role, the role and its name stand clear of
// the HUD too.
TEST_P(WindowPlacement, TheStallsNpcsStandClearOfTheHudAfterALoginBesideTheBattlefieldsEnvoy) {
    constexpr int kBattlefieldEnvoy = 21200;
    constexpr int kGarden = 214;
    withTheStripOfALogin();
    const standin::ScenePlan& city = role.server.state<standin::World>().plan.scenes.at(kCity);
    const auto envoy = std::ranges::find(city.npcs, kBattlefieldEnvoy, &NPCNode::b_typeId);
    ASSERT_NE(envoy, city.npcs.end());
    startAsVeteran(45, TilePoint{envoy->d_x - 1, envoy->e_y});
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    for (const int side : {-1, 1}) {
        SCOPED_TRACE(side < 0 ? "on his left" : "on his right");
        if (side > 0) {
            standin::moveToScene(role, kGarden);
            ASSERT_TRUE(enteredScene(kGarden));
            standin::moveToScene(role, kCity, TilePoint{envoy->d_x + 2 * side, envoy->e_y},
                                 standin::Landing::kWhereLeft);
            ASSERT_TRUE(enteredScene(kCity));
        }
        advance(2000);
        closeWhatOpensByItself(*this);
        expectTheStallsNpcsClearOfTheHud(
            fmt::format("city-login-beside-the-battlefields-envoy-{}", side < 0 ? "left" : "right"));
        const Ref<korivan::Player> own = Scene::getInstance().role();
        EXPECT_EQ(own->nameLayer->alpha(), 1) << "the role's name fades under the HUD";
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(own), Ref<DisplayObject>(own->nameLayer)}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering);
            }
        }
    }
}

// Whoever leaves 茎荒 comes back to the city beside 奕风, who stands in for the guild territory: he stands
// there in sight and whole, his name not faded, neither under the potions and the skill buttons nor under the
// strip's icons.
TEST_P(WindowPlacement, TheGuildWarsEnvoyStandsClearOfTheHudBesideTheRoleBackFromTheWar) {
    constexpr int kGuildWarEnvoy = 21400;
    constexpr TilePoint kBesideTheEnvoy{28, 47};
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    standin::moveToScene(role, kGuildWarField, TilePoint{16, 40});
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == kGuildWarField; }));
    advance(2000);
    standin::moveToScene(role, kCity, kBesideTheEnvoy);
    ASSERT_TRUE(advanceUntil([&] {
        return baseSceneId(SceneManager::getInstance().currentId) == kCity && !screen.has<SceneLoading>();
    }));
    advance(2000);
    closeWhatOpensByItself(*this);
    look("city-back-from-the-guild-war");
    Ref<NPC> envoy;
    for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
        envoy = npc->npcVo && npc->npcVo->typeId == kGuildWarEnvoy ? npc : envoy;
    }
    ASSERT_TRUE(envoy && envoy->isOnStage()) << "奕风 is not in sight";
    EXPECT_EQ(envoy->nameLabel()->alpha(), 1) << "his name fades under the HUD";
    for (const Ref<DisplayObject>& piece : envoy->children()) {
        for (const Covering& covering : hudPartsOver(screen, piece)) {
            ADD_FAILURE() << "奕风, " << describe(*piece) << ": " << describe(covering);
        }
    }
    EXPECT_TRUE(player.canReach(envoy));
}

// Whoever comes into 茎荒 finds 茎荒使者 beside the archway, who takes the role back out, in sight and whole
// under the strip of a login with the war's two icons on it, his name not faded, at the arrival and a step
// off it, where one who comes in beside others stands: east of the arrival, by the archway's right pillar,
// his name stood under 在线礼 at 800x480.
TEST_P(WindowPlacement, TheGuildWarFieldsEnvoyStandsInSightAtTheArrival) {
    constexpr int kFieldEnvoy = 21401;
    startAsVeteranUnderTheStripOfALogin(45);
    for (const TilePoint tile :
         {TilePoint{16, 40}, TilePoint{15, 41}, TilePoint{17, 39}, TilePoint{15, 39}, TilePoint{17, 41}}) {
        SCOPED_TRACE(fmt::format("come in at ({}, {})", tile.x, tile.y));
        standin::moveToScene(role, kCity);
        ASSERT_TRUE(enteredScene(kCity));
        advance(1000);
        standin::moveToScene(role, kGuildWarField, tile, standin::Landing::kWhereLeft);
        ASSERT_TRUE(enteredScene(kGuildWarField));
        role.push(39019, SCMD39019{.a_boss1 = 1, .b_boss2 = 1, .c_boss3 = 1, .h_flag1 = 1, .k_less = 600});
        role.push(39023, SCMD39023{.a_less = 900});
        advance(3000);
        closeWhatOpensByItself(*this);
        const std::string shot = fmt::format("guildwar-field-arrival-{}-{}", tile.x, tile.y);
        look(shot);
        expectInSightAtTheArrival(screen, kFieldEnvoy, "茎荒使者");
        const Ref<NPC> envoy = npcOfType(screen, kFieldEnvoy);
        ASSERT_TRUE(envoy);
        EXPECT_EQ(envoy->nameLabel()->alpha(), 1) << "his name fades under the HUD";
        EXPECT_TRUE(player.canReach(envoy));
    }
}

TEST_P(WindowPlacement, TheEscortMasterStandsInSightOnceTheCartHasWalkedUpToHim) {
    // With a cart from 总镖头, the guide's link walks to 娲皇镖师 from the west, from the village's arrival,
    // from the north and from the south: once his window is closed he stands in sight beside, below or above
    // the role, neither under the role nor under the escort's icon, the strip's timers, the chat's heads or
    // the rest of the HUD, his name not faded, that a tap on him reaches him.
    constexpr int kVillage = 101;
    constexpr int kHeadEscort = 20202;
    constexpr int kMaster = 20922;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    standin::moveToScene(role, kVillage, TilePoint{11, 31});
    ASSERT_TRUE(advanceUntil([&] {
        return baseSceneId(SceneManager::getInstance().currentId) == kVillage && !screen.has<SceneLoading>();
    }));
    advance(2000);
    closeWhatOpensByItself(*this);
    raise(EventName::SHOW_NPC_DIALOG, kHeadEscort);
    advance(kSlideMs);
    player.within("dialogView").tapText("城西运镖");
    advance(kSlideMs);
    player.within("dialogView").tapText("接受任务");
    advance(kSlideMs);
    player.tapText("确定");
    advance(kSlideMs);
    ASSERT_TRUE(screen.has("dartIcon")) << "no cart";
    for (const TilePoint from :
         {TilePoint{11, 31}, TilePoint{12, 22}, TilePoint{22, 26}, TilePoint{16, 40}}) {
        SCOPED_TRACE(fmt::format("from ({}, {})", from.x, from.y));
        standin::moveToScene(role, kVillage, from);
        ASSERT_TRUE(advanceUntil([&] {
            return !screen.has<SceneLoading>() && SceneManager::getInstance().roleTilePos() == from;
        }));
        advance(2000);
        closeWhatOpensByItself(*this);
        player.tap("dartIcon");
        advance(kSlideMs);
        player.within("dartGuider").tapText("娲皇镖师");
        ASSERT_TRUE(advanceUntil([&] { return screen.has("dartNpcView"); }, 60'000))
            << "his window never opens";
        player.within("dartNpcView").tapText("关闭");
        advance(2000);
        look(fmt::format("escort-master-from-{}-{}", from.x, from.y));
        const Ref<NPC> found = npcOfType(screen, kMaster);
        ASSERT_TRUE(found) << "娲皇镖师 is not in sight";
        for (const Ref<DisplayObject>& part : found->children()) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << "娲皇镖师, " << describe(*part) << ": " << describe(covering);
            }
        }
        EXPECT_EQ(found->nameLabel()->alpha(), 1) << "his name fades under the HUD";
        // The role behind him, its feet higher, leaves him whole; in front its figure must not stand on him.
        // The cart rides over its head, where from the south it meets his feet.
        const Ref<korivan::Player> own = Scene::getInstance().role();
        const Rect him = found->stageBounds();
        const Rect self = own->bodyLayer->stageBounds();
        const Rect both = him.intersection(self);
        if (self.bottom() > him.bottom()) {
            EXPECT_LT(both.width * both.height, him.width * him.height / 4) << fmt::format(
                "the role at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) stands over him at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f})",
                self.x, self.y, self.right(), self.bottom(), him.x, him.y, him.right(), him.bottom());
        }
    }
}

TEST_P(WindowPlacement, TheNpcsOfTheSquareStandInSightOnceTheRoleHasWalkedUpToThem) {
    // A link that walks the role to an NPC of the square ends with the two in sight, clear of the tracker and
    // the cards down the left, once the NPC's dialog is left; 诛魔使者, whom the walk from the square's upper
    // end leaves below the role's left, stands clear of the row of requests above the chat too. 月老, come up
    // to from the street below, from far or from a few rows under him, stands with his name below the strip's
    // second line and its countdowns. 帮派使者, walked down to from the arrival, stands by the pond in sight.
    // The NPC's name keeps a line's height from the name of a portal beside him, as from another NPC's:
    // 试炼长老's ran into 辟地阵一层's.
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    standin::moveToScene(role, kRidge);
    ASSERT_TRUE(advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == kRidge; }));
    advance(2000);
    const TilePoint arrival = role.server.state<standin::World>().plan.scenes.at(kCity).arrival;
    for (const auto& [type, who, from] : {std::tuple{kSpringKeeper, "马招弟", arrival},
                                          {kLeagueOfficer, "Korivan大会负责人", arrival},
                                          {kGuildEnvoy, "帮派使者", arrival},
                                          {kTowerKeeper, "诛魔使者", TilePoint{18, 29}},
                                          {MarryShow::kMatchmakerNpc, "月老", arrival},
                                          {MarryShow::kMatchmakerNpc, "月老", TilePoint{16, 60}},
                                          {MarryShow::kMatchmakerNpc, "月老", TilePoint{29, 58}},
                                          {MarryShow::kMatchmakerNpc, "月老", TilePoint{30, 37}},
                                          {MarryShow::kMatchmakerNpc, "月老", TilePoint{29, 38}},
                                          {MarryShow::kMatchmakerNpc, "月老", TilePoint{28, 39}},
                                          {kQuizTeller, "答题官", arrival},
                                          {kTrialElder, "试炼长老", arrival}}) {
        SCOPED_TRACE(fmt::format("{} from ({}, {})", who, from.x, from.y));
        standin::moveToScene(role, kCity, from);
        ASSERT_TRUE(advanceUntil([&] {
            return baseSceneId(SceneManager::getInstance().currentId) == kCity &&
                   !screen.has<SceneLoading>() && SceneManager::getInstance().roleTilePos() == from;
        }));
        advance(2000);
        closeWhatOpensByItself(*this);
        raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kNpc, .sceneId = kCity, .npcId = type});
        ASSERT_TRUE(advanceUntil([&] { return screen.shows("告辞"); }, 20'000))
            << who << "'s dialog never opens";
        // A talk whose only answer is 告辞 shows it on the answer strip.
        if (screen.has("answerStrip")) {
            player.tap("answerStrip");
        } else {
            player.tapText("告辞");
        }
        advance(2000);
        look(fmt::format("square-npc-walked-up-to-{}-from-{}-{}", type, from.x, from.y));
        const Ref<NPC> found = npcOfType(screen, type);
        ASSERT_TRUE(found) << who << " is not in sight";
        const Ref<korivan::Player> own = Scene::getInstance().role();
        for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{own, own->nameLayer}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                // The row of requests keeps to its own place above the chat, whatever walks there.
                if (!covering.hudPart.ends_with("notificationRow")) {
                    ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                }
            }
        }
        for (const Ref<DisplayObject>& part : found->children()) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << who << ", " << describe(*part) << ": " << describe(covering);
            }
        }
        const Rect box = found->stageBounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= StageProxy::width() &&
                    box.bottom() <= StageProxy::height())
            << who << " is off the screen";
        const Rect name = found->nameLabel()->stageBounds();
        for (const Ref<Exit>& portal : screen.findAll<Exit>()) {
            const Rect caption = portal->nameLabel()->stageBounds();
            const double gap = std::min(name.height, caption.height);
            EXPECT_FALSE(Rect(name.x - gap, name.y, name.width + 2 * gap, name.height).intersects(caption))
                << fmt::format("{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) runs into {}'s at ({:.0f}, "
                               "{:.0f}) to ({:.0f}, {:.0f})",
                               who, name.x, name.y, name.right(), name.bottom(), portal->exitVo->name,
                               caption.x, caption.y, caption.right(), caption.bottom());
        }
    }
}

TEST_P(WindowPlacement, TheRolesNameStaysClearOfTheHudBesideTheQuizTeller) {
    // Walked up to 答题官 from the city's arrival under the strip of a login, a private chat's head waiting
    // beside the middle: once his talk is left the two stand in sight, the role's name as clear of the
    // presents down the right and of the rest of the HUD as his.
    startAsVeteranUnderTheStripOfALogin(45);
    NotificationsManager& tray = NotificationsManager::getInstance();
    for (const auto& held : std::vector(tray.notifyList())) {
        tray.removeNotification(held);
    }
    const int sender = standin::zoneOf(role).bots.begin()->first;
    FriendController::getInstance().addChatHead({sender, "白鹿书生", 4, 1});
    advance(1000);
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kNpc, .sceneId = kCity, .npcId = kQuizTeller});
    ASSERT_TRUE(advanceUntil([&] { return screen.has("answerStrip"); }, 20'000)) << "his talk never opens";
    player.tap("answerStrip");
    advance(3000);
    look("quiz-teller-walked-up-to");
    const Ref<NPC> found = npcOfType(screen, kQuizTeller);
    ASSERT_TRUE(found) << "答题官 is not in sight";
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const auto expectTheNameClear = [&](const Ref<DisplayObject>& name) {
        for (const Covering& covering : hudPartsOver(screen, name)) {
            ADD_FAILURE() << describe(*name) << ": " << describe(covering);
        }
        EXPECT_EQ(name->alpha(), 1) << describe(*name) << " fades under the HUD";
    };
    expectTheNameClear(own->nameLayer);
    expectTheNameClear(found->nameLabel());
    // A hint comes up over his figure, reaching further to his left than to his right: the two step aside
    // from it, but never so far that the role's name goes under the presents down the right.
    Rect him;
    for (const Ref<DisplayObject>& piece : found->children()) {
        if (piece.as<ArtClip>()) {
            him = piece->stageBounds();
        }
    }
    ASSERT_FALSE(him.isEmpty()) << "答题官 has no figure";
    const double width = StageProxy::width();
    const auto hint = make<Shape>();
    hint->graphics().fillRect({him.center().x - width / 4, him.y, width / 4 + width / 6, him.height},
                              0x336699, 0.5);
    LayerManager::layer(Layer::Guide)->addChild(hint);
    advance(3000);
    screen.shot(fmt::format("placement-{}-quiz-teller-beside-a-hint", GetParam().width));
    expectTheNameClear(own->nameLayer);
    hint->removeFromParent();
}

TEST_P(WindowPlacement, AWindowOpenedFromTheHudAfterATalkLeavesTheWorldWhereItStands) {
    // Still beside 答题官 once his talk is left, the player opens a window from the HUD: the tap opens it and
    // does nothing else, the role and the world stay where they stood.
    startAsVeteran(45);
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kNpc, .sceneId = kCity, .npcId = kQuizTeller});
    ASSERT_TRUE(advanceUntil([&] { return screen.has("answerStrip"); }, 20'000)) << "his talk never opens";
    player.tap("answerStrip");
    advance(3000);
    closeWhatOpensByItself(*this);
    if (screen.has("barHandle")) {
        player.tap("barHandle");
        advance(2000);
    }
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (const char* const button : {"__btn_14_more", "__btn_2_bag", "__btn_3_skill"}) {
        SCOPED_TRACE(button);
        const std::optional<TilePoint> tile = SceneManager::getInstance().roleTilePos();
        const Rect before = own->stageBounds();
        player.tap(button);
        advance(3000);
        screen.shot(fmt::format("placement-{}-hud-window-after-a-talk-{}", GetParam().width, button));
        const Ref<Sprite> windows = LayerManager::layer(Layer::Window);
        EXPECT_TRUE(std::ranges::any_of(windows->children(), [](const Ref<DisplayObject>& window) {
            return window->isShown();
        })) << "the tap opened nothing";
        EXPECT_EQ(SceneManager::getInstance().roleTilePos(), tile) << "the role walked";
        const Rect after = own->stageBounds();
        EXPECT_EQ(after.x, before.x) << "the world moved under the window";
        EXPECT_EQ(after.y, before.y) << "the world moved under the window";
        player.key(KeyCode::ESCAPE);
        advance(2000);
    }
}

TEST_P(WindowPlacement, TheRoleStandsClearOfTheStripUpToTheCourtsFarWall) {
    // At the court's far end the map's edge stops the camera: as far up as the role can walk, along the wall
    // from one side to the other, its figure and name keep clear of the strip's two lines.
    // The strip as the court shows it, with the activities that the server announces: fewer icons than
    // every activity's, so larger, and its second line reaching further down.
    withEveryActivity = false;
    startAsVeteran(37);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kGodEvilField);
    SceneManager& scene = SceneManager::getInstance();
    standin::moveToScene(role, kGodEvilField, court.arrival);
    ASSERT_TRUE(advanceUntil([&] { return baseSceneId(scene.currentId) == kGodEvilField; }));
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (const int column : {2, 9, 16, 23, 29}) {
        int row = 0;
        while (row < court.arrival.y && !TileValue::isOpen(scene.checkTilePoint({column, row}))) {
            ++row;
        }
        ASSERT_LT(row, court.arrival.y) << "no way up the court at column " << column;
        scene.setRolePos(TileUtil::centreOf({column, row}));
        advance(1500);
        look(fmt::format("court-far-wall-{}", column));
        for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{own, own->nameLayer}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                if (covering.hudPart.find("ActivityPanel") != std::string::npos) {
                    ADD_FAILURE() << fmt::format("at ({}, {}): ", column, row) << describe(covering);
                }
            }
        }
    }
}

// At the north edge of 牧野 and 玄冰殿 the map's edge stops the camera: as far up as the role can walk, from
// the west edge to the east, its figure and name stay on the screen and clear of the strip's two lines, where
// they stood under the icons with the name above the screen's top.
void WindowPlacement::expectClearOfTheStripUpToTheNorthEdges() {
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    SceneManager& scene = SceneManager::getInstance();
    for (const int sceneId : {105, 106}) {
        const standin::ScenePlan& plan = role.server.state<standin::World>().plan.scenes.at(sceneId);
        standin::moveToScene(role, sceneId, plan.arrival);
        ASSERT_TRUE(advanceUntil([&] { return enteredScene(sceneId); }));
        advance(2000);
        closeWhatOpensByItself(*this);
        const Ref<korivan::Player> own = Scene::getInstance().role();
        ASSERT_TRUE(own->nameLayer->isOnStage()) << "the role's name is not shown at the arrival";
        for (int column = 1; column < 31; ++column) {
            int row = 0;
            while (row < plan.arrival.y && !TileValue::isOpen(scene.checkTilePoint({column, row}))) {
                ++row;
            }
            if (row >= plan.arrival.y) {
                continue;
            }
            scene.setRolePos(TileUtil::centreOf({column, row}));
            advance(1500);
            for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{own, own->nameLayer}) {
                const Rect box = part->stageBounds();
                if (!part->isOnStage() || box.y < 0 || ActivityController::stripMeets(box)) {
                    look(fmt::format("north-edge-{}-{}", sceneId, column));
                    ADD_FAILURE() << fmt::format(
                        "in {} at ({}, {}): {} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) is under the strip or "
                        "above the screen",
                        sceneId, column, row, describe(*part), box.x, box.y, box.right(), box.bottom());
                    break;
                }
            }
        }
        look(fmt::format("north-edge-{}", sceneId));
    }
}

TEST_P(WindowPlacement, TheRoleStandsClearOfTheStripUpToThePasturesAndTheFrozenHallsNorthEdge) {
    expectClearOfTheStripUpToTheNorthEdges();
}

TEST_P(WindowPlacement, TheRoleStandsClearOfTheStripOfALoginUpToThePasturesAndTheFrozenHallsNorthEdge) {
    withTheStripOfALogin();
    expectClearOfTheStripUpToTheNorthEdges();
}

// Along the east edge of 玄冰殿 the map's edge stops the camera, and 收徒, the presents and the bar's skill
// column stand at the screen's right: as far east as the role can walk, from the north edge to the south, its
// figure and name stay clear of them, where they stood under 收徒 on every row at 800x480 and 1920x1080, and
// under the skill buttons at 1280x720.
TEST_P(WindowPlacement, TheRoleStandsClearOfTheHudAlongTheFrozenHallsEastEdge) {
    constexpr int kFrozenHall = 106;
    withTheStripOfALogin();
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    SceneManager& scene = SceneManager::getInstance();
    const standin::ScenePlan& plan = role.server.state<standin::World>().plan.scenes.at(kFrozenHall);
    standin::moveToScene(role, kFrozenHall, plan.arrival);
    ASSERT_TRUE(advanceUntil([&] { return enteredScene(kFrozenHall); }));
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const int columns = number::floor(scene.width() / TileUtil::tileWidth);
    const int rows = number::floor(scene.height() / TileUtil::tileHeight);
    for (int row = 0; row < rows; ++row) {
        int column = columns - 1;
        while (column > 0 && !TileValue::isOpen(scene.checkTilePoint({column, row}))) {
            --column;
        }
        if (column == 0) {
            continue;
        }
        scene.setRolePos(TileUtil::centreOf({column, row}));
        advance(1500);
        for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{own, own->nameLayer}) {
            std::vector<Covering> over = hudPartsOver(screen, part);
            std::ranges::copy(onlinePresentOver(screen, part), std::back_inserter(over));
            if (!over.empty()) {
                look(fmt::format("east-edge-{}-{}", kFrozenHall, row));
                ADD_FAILURE() << fmt::format("at ({}, {}): ", column, row) << describe(over.front());
                break;
            }
        }
    }
    look(fmt::format("east-edge-{}", kFrozenHall));
}

TEST_P(WindowPlacement, TheRoleStandsClearOfTheExitUpToTheDragonPoolsFarEnd) {
    // At 神龙潭's far end, under the pool, the map's edge stops the camera and 退出副本 stands at the top of
    // the screen: as far up as the role can walk, along the pool from one side to the other and below the
    // flood dragon it fights, its name and figure keep clear of the button.
    constexpr int kDragonPool = 930;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& pool = role.server.state<standin::World>().plan.scenes.at(kDragonPool);
    SceneManager& scene = SceneManager::getInstance();
    standin::moveToScene(role, kDragonPool, pool.arrival);
    ASSERT_TRUE(advanceUntil([&] { return baseSceneId(scene.currentId) == kDragonPool; }));
    advance(2000);
    closeWhatOpensByItself(*this);
    ASSERT_TRUE(screen.has("__exitFBbtn")) << "no 退出副本";
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (int column = 3; column <= 28; column += 1) {
        int row = 0;
        while (row < pool.arrival.y && !TileValue::isOpen(scene.checkTilePoint({column, row}))) {
            ++row;
        }
        if (row >= pool.arrival.y) {
            continue;
        }
        scene.setRolePos(TileUtil::centreOf({column, row}));
        advance(1500);
        for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{own, own->nameLayer}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                if (covering.hudPart.find("__exitFBbtn") != std::string::npos) {
                    look(fmt::format("dragon-pool-far-end-{}", column));
                    ADD_FAILURE() << fmt::format("at ({}, {}): ", column, row) << describe(covering);
                }
            }
        }
    }
    look("dragon-pool-far-end");
}

TEST_P(WindowPlacement, TheFairyAtTheVillagesEastEdgeStandsInSightOnceANewRoleHasWalkedUpToHer) {
    // 桃花仙子 stands by the village's east edge, where the camera can go no further across: the two come out
    // from under the icons on the right rather than stand over each other's names among them, and the walk
    // up to her ends beside her rather than under her feet.
    constexpr int kVillage = 101;
    constexpr int kFairy = 10106;
    start();
    closeWhatOpensByItself(*this);
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kNpc, .sceneId = kVillage, .npcId = kFairy});
    ASSERT_TRUE(advanceUntil([&] { return screen.shows("告辞"); }, 20'000)) << "her dialog never opens";
    player.tapText("告辞");
    advance(2000);
    look("village-fairy-walked-up-to");
    const Ref<NPC> found = npcOfType(screen, kFairy);
    ASSERT_TRUE(found) << "桃花仙子 is not in sight";
    const Ref<korivan::Player> own = Scene::getInstance().role();
    std::vector<Ref<DisplayObject>> parts{own, own->nameLayer};
    for (const Ref<DisplayObject>& piece : found->children()) {
        parts.push_back(piece);
    }
    for (const Ref<DisplayObject>& part : parts) {
        for (const Covering& covering : hudPartsOver(screen, part)) {
            if (!covering.hudPart.ends_with("notificationRow")) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering);
            }
        }
    }
    const Rect box = found->stageBounds();
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= StageProxy::width() &&
                box.bottom() <= StageProxy::height())
        << "桃花仙子 is off the screen";
    EXPECT_EQ(found->nameLabel()->alpha(), 1) << "桃花仙子's name fades under the icons";
    EXPECT_FALSE(box.intersects(own->nameLayer->stageBounds())) << "桃花仙子 stands over the role's name";
}

/// The court's bosses wait at its far end, above whoever comes up to fight them, where the strip's two lines
/// stand; as the role takes one on, the camera lets both be seen.
void WindowPlacement::expectInSightAsTheRoleTakesOn(int boss, bool besideTheTracker) {
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kGodEvilField);
    const auto spawn = std::ranges::find(court.spawns, boss, &standin::Spawn::monsterType);
    ASSERT_NE(spawn, court.spawns.end());
    SceneManager& scene = SceneManager::getInstance();
    standin::moveToScene(role, kGodEvilField, court.arrival);
    ASSERT_TRUE(advanceUntil([&] { return baseSceneId(scene.currentId) == kGodEvilField; }));
    advance(2000);
    closeWhatOpensByItself(*this);
    // Come up the court to him.
    const TilePoint below{spawn->centre.x, spawn->centre.y + 4};
    standin::moveToScene(role, kGodEvilField, below);
    ASSERT_TRUE(advanceUntil([&] { return scene.rolePos() && scene.roleTilePos() == below; }));
    advance(2000);
    Ref<Monster> found;
    for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
        if (monster->monsterVo->typeId == boss) {
            found = monster;
        }
    }
    ASSERT_TRUE(found) << boss << " is not in sight";
    player.tap(Ref<DisplayObject>(found));
    advance(3000);
    look(fmt::format("court-boss-{}-taken-on", boss));
    // Through the fight, not at one moment of it: the camera that let go of him now and then came back for
    // a few frames to where the role stood before.
    const Ref<korivan::Player> own = Scene::getInstance().role();
    std::vector<Ref<DisplayObject>> parts{own, own->nameLayer, found->bodyLayer, found->nameLayer};
    constexpr int kTenths = 30;
    for (int tenth = 0; tenth <= kTenths && found->isOnStage() && found->pose() != PoseState::DEAD; ++tenth) {
        // A hard blow shakes the world 30 px aside and back for 0.4 s, the way the screen stands or not.
        if (tenth > 0 && Scene::getInstance().isQuake()) {
            advance(100);
            continue;
        }
        for (const Ref<DisplayObject>& part : parts) {
            const bool his = part == found->bodyLayer || part == found->nameLayer;
            for (const Covering& covering : hudPartsOver(screen, part)) {
                if (!(his && besideTheTracker &&
                      covering.hudPart.find("newTaskFollow") != std::string::npos)) {
                    ADD_FAILURE() << tenth * 100 << " ms on, " << describe(*part) << ": "
                                  << describe(covering);
                }
            }
        }
        if (HasFailure()) {
            look(fmt::format("court-boss-{}-taken-on-{}", boss, tenth * 100));
            break;
        }
        advance(100);
    }
}

TEST_P(WindowPlacement, TheCourtsLordStandsInSightAsTheRoleTakesHimOn) {
    expectInSightAsTheRoleTakesOn(43104);
}

// 冥王护法 is a head taller than the role: the camera takes the role down only as far as shows his figure and
// his name clear of the strip's icons and their timers, the role's own figure above the buttons of the bar.
TEST_P(WindowPlacement, TheCourtsGuardianStandsInSightAsTheRoleTakesHimOn) {
    expectInSightAsTheRoleTakesOn(43105);
}

// The strip of a login stands larger and lower: between it and the requests' row the two have no room one
// over the other in the middle, and the screen goes aside, where his hand may reach the quest tracker's edge.
TEST_P(WindowPlacement, TheCourtsBossesStandInSightAsTheRoleTakesThemOnUnderTheStripOfALogin) {
    withTheStripOfALogin();
    expectInSightAsTheRoleTakesOn(43105, true);
}

TEST_P(WindowPlacement, TheCourtsBossesStandOutOfTheStripAndTheBannerWhereTheRoleGoesFirst) {
    // Where one who comes into the court goes first, to the coins about its arrival and to the ghouls, and
    // while the banner of the soul that each entry shows stands at the top, 冥王 and 冥王护法 keep out of the
    // strip's icons and the banner's words: they stood a few rows above the ghouls, in both.
    constexpr std::array kBosses{43104, 43105};
    constexpr int kGhoul = 40971;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kGodEvilField);
    SceneManager& scene = SceneManager::getInstance();
    standin::moveToScene(role, kGodEvilField, court.arrival);
    ASSERT_TRUE(advanceUntil([&] { return baseSceneId(scene.currentId) == kGodEvilField; }));
    advance(2000);
    closeWhatOpensByItself(*this);
    std::vector<TilePoint> places{court.arrival};
    ASSERT_TRUE(GodEvilGoldModel::getInstance().allGolds());
    for (const GodEvilGoldForSCMD& coin : *GodEvilGoldModel::getInstance().allGolds()) {
        places.push_back({coin.b_goldX, coin.c_goldY});
    }
    const auto ghouls = std::ranges::find(court.spawns, kGhoul, &standin::Spawn::monsterType);
    ASSERT_NE(ghouls, court.spawns.end());
    for (const int across : {-ghouls->radius, 0, ghouls->radius}) {
        for (const int down : {-ghouls->radius, 0, ghouls->radius}) {
            places.push_back({ghouls->centre.x + across, ghouls->centre.y + down});
        }
    }
    for (const TilePoint place : places) {
        // Each entry brings the banner again.
        standin::moveToScene(role, kGodEvilField, place);
        ASSERT_TRUE(advanceUntil([&] { return scene.rolePos() && scene.roleTilePos() == place; }));
        advance(1500);
        ASSERT_FALSE(BigMessage::getInstance().drawnArea().isEmpty()) << "no banner";
        const Rect words = BigMessage::getInstance().drawnArea();
        bool looked = false;
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            if (std::ranges::find(kBosses, monster->monsterVo->typeId) == kBosses.end()) {
                continue;
            }
            for (const Ref<DisplayObject>& part :
                 std::vector<Ref<DisplayObject>>{monster->bodyLayer, monster->nameLayer}) {
                if (!part->isShown()) {
                    continue;
                }
                const std::string where =
                    fmt::format("{} with the role at ({}, {})", monster->monsterVo->name(), place.x, place.y);
                for (const Covering& covering : hudPartsOver(screen, part)) {
                    if (covering.hudPart.find("ActivityPanel") != std::string::npos) {
                        ADD_FAILURE() << where << ": " << describe(covering);
                    }
                }
                for (const Rect& piece : drawnPieces(*part)) {
                    if (piece.intersects(words)) {
                        ADD_FAILURE() << where << ": the banner's words cross it";
                        break;
                    }
                }
                if (!looked && HasFailure()) {
                    screen.shot(fmt::format("placement-{}-court-boss-seen-from-{}-{}", GetParam().width,
                                            place.x, place.y));
                    looked = true;
                }
            }
        }
    }
    // The ghouls fight the role here, and each kill slides the damage list's rows in anew from its right.
    screen.shot(fmt::format("placement-{}-court-bosses-from-the-ghouls", GetParam().width));
}

TEST_P(WindowPlacement, TheKeepersStandClearOfTheStripWhereTheTransferSetsTheRoleDown) {
    // 传送 from the daily list set the role down on the tile beside 巡山道人 and 牧野守将, where each one's
    // name rose over the role's own, up under the strip's lines, and faded there.
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    role.record.zp1_vipLevel = 1;
    for (const auto& [keeper, sceneId] : {std::pair{20220, 102}, {20304, 105}, {20108, 102}}) {
        raise(EventName::TASK_DAILY_TRANSMIT,
              DailyTransmit{.type = FindVo::kNpc, .id = keeper, .moneyType = 3});
        ASSERT_TRUE(advanceUntil(
            [&] { return SceneManager::getInstance().currentId == sceneId && !screen.has<SceneLoading>(); }));
        advance(3000);
        closeWhatOpensByItself(*this);
        look(fmt::format("keeper-transferred-to-{}", keeper));
        const Ref<NPC> found = npcOfType(screen, keeper);
        ASSERT_TRUE(found) << keeper << " is not in sight";
        for (const Ref<DisplayObject>& part : found->children()) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                if (covering.hudPart.find("ActivityPanel") != std::string::npos) {
                    ADD_FAILURE() << keeper << ": " << describe(*part) << ": " << describe(covering);
                }
            }
        }
        EXPECT_EQ(found->nameLabel()->alpha(), 1) << keeper << "'s name fades";
        const Ref<korivan::Player> own = Scene::getInstance().role();
        EXPECT_FALSE(found->nameLabel()->stageBounds().intersects(own->nameLayer->stageBounds()))
            << keeper << "'s name runs into the role's";
        // Nor does the role's own name go under the HUD beside him, as under 在线礼 by the ridge's east edge.
        for (const Covering& covering : hudPartsOver(screen, own->nameLayer)) {
            ADD_FAILURE() << keeper << ": the role's name: " << describe(covering);
        }
    }
}

/// Wherever a herd of the scene may roam, a monster of it that stands in sight from where the role stands
/// now, and its name, lie under no part of the HUD: one of the herd is set down on each tile of its ground in
/// turn. Whether one of the herd was in sight to be moved.
bool WindowPlacement::expectHerdInTheClear(int monsterType, const std::string& from) {
    const standin::ScenePlan& plan = role.server.state<standin::World>().plan.scenes.at(
        baseSceneId(SceneManager::getInstance().currentId));
    const auto spawn = std::ranges::find(plan.spawns, monsterType, &standin::Spawn::monsterType);
    if (spawn == plan.spawns.end()) {
        ADD_FAILURE() << "no herd of " << monsterType;
        return false;
    }
    Ref<Monster> one;
    for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
        if (monster->monsterVo && monster->monsterVo->typeId == monsterType && monster->isOnStage()) {
            one = monster;
        }
    }
    if (!one) {
        return false;
    }
    const Point home = one->position();
    const SceneManager& scene = SceneManager::getInstance();
    for (int y = spawn->centre.y - spawn->radius; y <= spawn->centre.y + spawn->radius; ++y) {
        for (int x = spawn->centre.x - spawn->radius; x <= spawn->centre.x + spawn->radius; ++x) {
            if (!TileValue::isOpen(scene.checkTilePoint({x, y}))) {
                continue;
            }
            const Point at = TileUtil::centreOf({x, y});
            one->move(at.x, at.y);
            // One whose middle the screen shows is one to tap; one further out is met as the role walks on.
            const Rect body = one->stageBounds();
            const Point middle(body.x + body.width / 2, body.y + body.height / 2);
            if (middle.x < 0 || middle.y < 0 || middle.x > StageProxy::width() ||
                middle.y > StageProxy::height()) {
                continue;
            }
            const std::string what = fmt::format("{} at ({}, {}) seen from {}", monsterType, x, y, from);
            for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{one, one->nameLayer}) {
                if (const std::vector<Covering> over = hudPartsOver(screen, part); !over.empty()) {
                    look(fmt::format("herd-{}-{}-{}", monsterType, x, y));
                    ADD_FAILURE() << what << (part == one ? "" : ", its name") << ": "
                                  << describe(over.front());
                }
            }
        }
    }
    one->move(home.x, home.y);
    return true;
}

TEST_P(WindowPlacement, TheGoldenPoolsWolvesStandClearOfTheExitWhereOneComesIn) {
    // At 金鳞池's arrival its wolves roamed up to under 退出副本, where a tap meant for one asked to leave.
    constexpr int kGoldenPool = 950;
    constexpr int kPoolWolf = 95001;
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& pool = role.server.state<standin::World>().plan.scenes.at(kGoldenPool);
    standin::moveToScene(role, kGoldenPool, pool.arrival);
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == kGoldenPool; }));
    advance(3000);
    closeWhatOpensByItself(*this);
    ASSERT_TRUE(screen.has("__exitFBbtn")) << "no 退出副本";
    look("golden-pool-arrival");
    EXPECT_TRUE(expectHerdInTheClear(kPoolWolf, "the arrival")) << "no wolf in sight";
}

/// Where one comes into 玄冰殿, from its arrival and by the ridge's gate, the role, 玄冰殿主 beside it and
/// the way back down, figures and names, stand clear of the HUD and of the heads of the private chats that
/// wait, the bottom bar folded and raised, and so do the role and 玄冰镖师 once it has walked up to him. At
/// the arrival the role stood half under the quest tracker and 玄冰殿主's name under the strip.
void WindowPlacement::expectTheFrozenHallClear() {
    const auto expectClear = [&](const Ref<DisplayObject>& thing, const std::string& what) {
        if (const std::vector<Covering> over = hudPartsOver(screen, thing); !over.empty()) {
            ADD_FAILURE() << what << ": " << describe(over.front());
        }
        const Ref<DisplayObject> heads = screen.find("minChatBar");
        if (heads && heads->isShown() && thing->isShown()) {
            const std::vector<Rect> drawn = drawnPieces(*thing);
            const bool under = std::ranges::any_of(drawnPieces(*heads), [&](const Rect& head) {
                return std::ranges::any_of(drawn, [&](const Rect& piece) { return head.intersects(piece); });
            });
            EXPECT_FALSE(under) << "the chats' heads lie over " << what;
        }
    };
    // The private line with which a passer-by greets every new role waits unread, its head beside the middle
    // above the chat.
    FriendController::getInstance().addChatHead(
        {standin::zoneOf(role).bots.begin()->first, "白鹿书生", 4, 1});
    // With the bottom bar raised, the requests' round buttons rise with the chat: at the arrival they lay
    // over 玄冰镖师 and 玄冰殿主 below it, figures and names, at every size.
    constexpr int kFrozenHall = 106;
    const auto expectTheHallClear = [&](const std::string& how) {
        ASSERT_TRUE(enteredScene(kFrozenHall)) << how;
        advance(3000);
        closeWhatOpensByItself(*this);
        ASSERT_GT(screen.get<DisplayObjectContainer>("notificationRow")->numChildren(), 0)
            << "no requests wait in the tray";
        for (const bool raised : {false, true}) {
            const std::string when = how + (raised ? ", the bar raised" : "");
            if (raised) {
                player.tap("barHandle");
                advance(kSlideMs);
            }
            look("frozen-hall-" + how + (withEveryActivity ? "" : "-login") + (raised ? "-bar-raised" : ""));
            const Ref<korivan::Player> arrived = Scene::getInstance().role();
            expectClear(arrived, "the role " + when);
            expectClear(arrived->nameLayer, "the role's name " + when);
            for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
                expectClear(npc, npc->nameLabel()->text() + " " + when);
                expectClear(npc->nameLabel(), npc->nameLabel()->text() + "'s name " + when);
            }
            for (const Ref<Exit>& gate : screen.findAll<Exit>()) {
                expectClear(gate, "the way back " + when);
                expectClear(gate->nameLabel(), "the way back's name " + when);
            }
        }
        player.tap("UI_people");
        advance(kSlideMs);
    };
    standin::World& world = role.server.state<standin::World>();
    standin::moveToScene(role, kFrozenHall, world.plan.scenes.at(kFrozenHall).arrival);
    expectTheHallClear("at-the-arrival");
    // Up the ridge's northern path and through its gate, as a player comes: three steps off the gate, at the
    // hall's west edge, the role stood under the quest tracker and the notices on the left.
    standin::moveToScene(role, kRidge, standin::arrivalFrom(world, kRidge, kFrozenHall));
    ASSERT_TRUE(enteredScene(kRidge));
    advance(2000);
    Scene::getInstance().roleToExitById(kFrozenHall);
    expectTheHallClear("by-the-ridges-gate");
    // 玄冰镖师 waits out of sight of the arrival, at the east end below the road: walked up to by the map's
    // mark, as the escort's guide walks there, he and the role stand clear of the HUD while they talk.
    constexpr int kEscortAgent = 20353;
    raise(EventName::FIND_ELEMENT,
          FindVo{.type = FindVo::kNpc, .sceneId = kFrozenHall, .npcId = kEscortAgent});
    ASSERT_TRUE(advanceUntil([&] { return screen.shows("告辞"); }, 30'000)) << "the talk never opens";
    for (const bool raised : {false, true}) {
        const std::string when = raised ? " in the talk, the bar raised" : " in the talk";
        if (raised) {
            player.tap("barHandle");
            advance(kSlideMs);
        }
        look(std::string("frozen-hall-escort-agent") + (withEveryActivity ? "" : "-login") +
             (raised ? "-bar-raised" : ""));
        const Ref<korivan::Player> own = Scene::getInstance().role();
        expectClear(own, "the role" + when);
        expectClear(own->nameLayer, "the role's name" + when);
        const Ref<NPC> agent = npcOfType(screen, kEscortAgent);
        ASSERT_TRUE(agent && agent->isShown()) << "玄冰镖师 is not in sight";
        expectClear(agent, "玄冰镖师" + when);
        expectClear(agent->nameLabel(), "玄冰镖师's name" + when);
    }
}

TEST_P(WindowPlacement, ThePastureAndTheFrozenHallKeepWhatOneTapsClearOfTheHudWhereOneComesIn) {
    // Set down beside 牧野守将, the wolves stood under the presents at the screen's top right, where a tap
    // meant for one opened a present; and in the pasture's north-east corner the role stood under 礼包 and
    // 在线礼.
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    role.record.zp1_vipLevel = 1;
    const auto expectClear = [&](const Ref<DisplayObject>& thing, const std::string& what) {
        if (const std::vector<Covering> over = hudPartsOver(screen, thing); !over.empty()) {
            ADD_FAILURE() << what << ": " << describe(over.front());
        }
    };
    raise(EventName::TASK_DAILY_TRANSMIT, DailyTransmit{.type = FindVo::kNpc, .id = 20304, .moneyType = 3});
    ASSERT_TRUE(advanceUntil(
        [&] { return SceneManager::getInstance().currentId == 105 && !screen.has<SceneLoading>(); }));
    advance(3000);
    closeWhatOpensByItself(*this);
    look("pasture-beside-its-keeper");
    // The bulls of his daily quest, 牧野蛮牛, stood under the chat.
    expectHerdInTheClear(10502, "beside 牧野守将");
    SceneManager& scene = SceneManager::getInstance();
    const TilePoint beside = *scene.roleTilePos();
    // The wolves roam; each place they take while the role stands there is looked at.
    for (int waited = 0; waited <= 12000 && !HasFailure(); waited += 1000) {
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            // The wolves, 草原狼; a herd seen at the screen's edge is met as the role walks up to it.
            if (!monster->monsterVo || monster->monsterVo->typeId != 10501) {
                continue;
            }
            const Rect body = monster->stageBounds();
            if (body.x < 0 || body.y < 0 || body.right() > StageProxy::width() ||
                body.bottom() > StageProxy::height()) {
                continue;
            }
            const TilePoint at = TileUtil::tileOf(monster->position());
            const std::string what = fmt::format("a monster at ({}, {}) seen from ({}, {}) after {} ms", at.x,
                                                 at.y, beside.x, beside.y, waited);
            expectClear(monster, what);
            expectClear(monster->nameLayer, what + ", its name");
        }
        advance(1000);
    }
    // Wherever the role walks in the pasture's north-east corner, it and its name stay in sight.
    const Ref<korivan::Player> own = Scene::getInstance().role();
    for (int y = 3; y <= 10; ++y) {
        for (int x = 25; x <= 31; ++x) {
            if (!TileValue::isOpen(scene.checkTilePoint({x, y}))) {
                continue;
            }
            scene.setRolePos(TileUtil::centreOf({x, y}));
            advance(600);
            const std::string where = fmt::format("the role at ({}, {})", x, y);
            expectClear(own, where);
            expectClear(own->nameLayer, where + ", its name");
        }
    }
    screen.shot(fmt::format("placement-{}-pasture-north-east", GetParam().width));
    // And where one comes in from the ridge.
    const standin::ScenePlan& pasture = role.server.state<standin::World>().plan.scenes.at(105);
    standin::moveToScene(role, 105, pasture.arrival);
    ASSERT_TRUE(advanceUntil([&] { return scene.roleTilePos() == pasture.arrival; }));
    advance(3000);
    look("pasture-arrival");
    expectHerdInTheClear(10502, "the pasture's arrival");
    expectTheFrozenHallClear();
}

TEST_P(WindowPlacement, TheFrozenHallKeepsWhatOneTapsClearOfTheHudWhereOneComesInUnderTheStripOfALogin) {
    withTheStripOfALogin();
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    expectTheFrozenHallClear();
}

// A newcomer in the village takes the world map's teleport to 桃花仙子 while another still stands where the
// same teleport set that one down: the newcomer stands a little way off her too, not in front of her, and her
// figure and her name stand clear of the HUD and unfaded. Set down beside the first, on the tile beside her,
// the newcomer's figure stood in front of hers, her name raised over its own and faded under 祈福's
// 离结束仅剩 at 800x480 and 1920x1080, as the camera, which shows an NPC clear for the daily list's teleport,
// knew nothing of the map's.
TEST_P(WindowPlacement, TheMapsTeleportToTheFairySetsANewcomerDownInSightOfHerBesideAnother) {
    constexpr int kVillage = 101;
    constexpr int kFairy = 10106;
    withTheStripOfALogin();
    standin::World& world = role.server.state<standin::World>();
    const standin::ScenePlan& village = world.plan.scenes.at(kVillage);
    const auto fairy = std::ranges::find(village.npcs, kFairy, &NPCNode::b_typeId);
    ASSERT_NE(fairy, village.npcs.end());
    const TilePoint her{fairy->d_x, fairy->e_y};
    const TilePoint first = standin::besideTheNpc(world.zone(kVillage), her);
    standin::Role& other = addRole({.name = "王凯冠"});
    other.record.a_mapId = kVillage;
    other.record.b_x = first.x;
    other.record.c_y = first.y;
    addPlayer(other);
    start();
    player.tap("ChatAutoButton");
    advance(1000);
    closeWhatOpensByItself(*this);
    constexpr int kPaidByStone = 3;
    raise(EventName::WORLD_TRANSFER,
          WorldTransfer{.type = FindVo::kNpc, .id = kFairy, .moneyType = kPaidByStone, .sceneId = kVillage});
    ASSERT_TRUE(advanceUntil([&] {
        const std::optional<TilePoint> at = SceneManager::getInstance().roleTilePos();
        return at && (at->x != 12 || at->y != 22) && !screen.has<SceneLoading>();
    }));
    advance(3000);
    closeWhatOpensByItself(*this);
    look("village-teleport-to-the-fairy-beside-another");
    const TilePoint at = *SceneManager::getInstance().roleTilePos();
    EXPECT_NE(at, first) << "set down on the other";
    EXPECT_FALSE(at.y == her.y && std::abs(at.x - her.x) <= 1)
        << "set down in front of her, at " << at.x << ", " << at.y;
    const Ref<NPC> shown = npcOfType(screen, kFairy);
    ASSERT_TRUE(shown && shown->isOnStage()) << "桃花仙子 is not in sight";
    EXPECT_EQ(shown->nameLabel()->alpha(), 1) << "桃花仙子's name fades under the HUD";
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(shown), Ref<DisplayObject>(shown->nameLabel())}) {
        for (const Covering& covering : hudPartsOver(screen, part)) {
            ADD_FAILURE() << "桃花仙子, " << describe(*part) << ": " << describe(covering);
        }
    }
}

// Wherever one comes into the village or the pasture, those who stand there keep their names clear of the
// strip of a login and the presents, where the camera stops at the map's edge or the strip takes the screen's
// top, and the role keeps clear of the HUD itself: from the arrival, from the way in of each portal and each
// dungeon, and beside each of them, as a login finds the role where it was left after a talk. Right after a
// login at the village's arrival, 礼包 and 功能预告 lay over 药师青萝's name at 1280x720, and the minimap's
// on the smaller screens; in the pasture the strip's icons lay over 牧野守将's from the ridge's way in, where
// the quest tracker lay over the role, the portrait from 金牛岭's and the strip out of 金鳞池; the strip's
// timers lay over 牧野镖站's name there, and 在线礼 and the presents over 牧野老镖师's. By the map's teleport
// to 桃花仙子, 在线礼 lay over her name at 1280x720.
TEST_P(WindowPlacement, TheNamesAboveWhereOneComesInStandClearOfTheIcons) {
    withTheStripOfALogin();
    startAsVeteran(65);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    advance(2000);
    closeWhatOpensByItself(*this);
    constexpr int kVillage = 101;
    constexpr int kPasture = 105;
    constexpr int kGarden = 214;
    struct Watched {
        int scene;
        int type;
        const char* who;
        // The escort's two stations wait by the pasture's way in, a few tiles apart, where the carts come:
        // beside one of them, its own name is the one looked at, as the other's, a row higher or lower,
        // would stand under the strip or the presents of a small screen from any tile near it.
        bool aStation = false;
    };
    const std::array watched{
        Watched{kVillage, 10106, "桃花仙子"},       Watched{kVillage, 10102, "药师青萝"},
        Watched{kVillage, 10103, "铁匠石坚"},       Watched{kPasture, 20304, "牧野守将"},
        Watched{kPasture, 20309, "牧野镖站", true}, Watched{kPasture, 20308, "牧野老镖师", true}};
    standin::World& world = role.server.state<standin::World>();
    // The pasture comes first, at one moment of the run however many landings the village has: at its
    // arrival the idle role's figure reaches the edge of 牧野镖站's name at some moments of its pose and not
    // at others.
    for (const int id : {kPasture, kVillage}) {
        const standin::ScenePlan& plan = world.plan.scenes.at(id);
        struct Landing {
            std::string how;
            TilePoint tile;
            // A station's type, whose name alone is looked at there.
            int only = 0;
        };
        std::vector<Landing> landings{{"its arrival", plan.arrival}};
        for (const auto& [other, from] : world.plan.scenes) {
            const bool leadsHere = from.dungeonOf == id ||
                                   std::ranges::find(from.portals, id, &ExitNode::b_id) != from.portals.end();
            if (other != id && leadsHere) {
                landings.push_back(
                    {fmt::format("from {}", from.name), standin::arrivalFrom(world, id, other)});
            }
        }
        for (const Watched& npc : watched) {
            const auto node = std::ranges::find(plan.npcs, npc.type, &NPCNode::b_typeId);
            if (npc.scene == id && node != plan.npcs.end()) {
                // On his left, or on his right where the left is no ground, as by 桃花仙子 on the river bank.
                const TilePoint left{node->d_x - 1, node->e_y};
                landings.push_back({fmt::format("beside {}", npc.who),
                                    world.zone(id).isOpen(left) ? left : TilePoint{node->d_x + 1, node->e_y},
                                    npc.aStation ? npc.type : 0});
                // The daily list's and the map's teleports set the role down a little way off him.
                landings.push_back({fmt::format("by the teleport to {}", npc.who),
                                    standin::besideTheNpc(world.zone(id), {node->d_x, node->e_y}),
                                    npc.aStation ? npc.type : 0});
            }
        }
        std::set<std::pair<int, int>> seen;
        for (const auto& [how, tile, only] : landings) {
            if (!seen.insert({tile.x, tile.y}).second) {
                continue;
            }
            SCOPED_TRACE(fmt::format("{} at ({}, {}) {}", plan.name, tile.x, tile.y, how));
            standin::moveToScene(role, kGarden);
            ASSERT_TRUE(enteredScene(kGarden));
            standin::moveToScene(role, id, tile, standin::Landing::kWhereLeft);
            ASSERT_TRUE(enteredScene(id));
            advance(3000);
            closeWhatOpensByItself(*this);
            look(fmt::format("come-in-{}-{}-{}", id, tile.x, tile.y));
            const Ref<korivan::Player> own = Scene::getInstance().role();
            for (const Ref<DisplayObject>& part :
                 {Ref<DisplayObject>(own), Ref<DisplayObject>(own->nameLayer)}) {
                for (const Covering& covering : hudPartsOver(screen, part)) {
                    ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                }
            }
            for (const Ref<NPC>& shown : screen.findAll<NPC>()) {
                const auto npc = std::ranges::find_if(watched, [&](const Watched& each) {
                    return shown->npcVo && each.type == shown->npcVo->typeId;
                });
                if (npc == watched.end() || !shown->isOnStage() || (only != 0 && npc->type != only)) {
                    continue;
                }
                const Ref<TextField>& name = shown->nameLabel();
                const Rect box = name->stageBounds();
                // A name whose middle lies past the screen's edge is of one out of sight, as 药师青萝's at
                // the left edge where the camera stops at the village's east end: its tail cannot be read.
                // In the pasture a name's tail at the screen's edge is looked at as well: beside 牧野守将 the
                // mail icon's buff lay over the end of 牧野镖站's.
                const Point middle = box.center();
                const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
                if (id == kPasture ? !stage.intersects(box)
                                   : middle.x < 0 || middle.x > StageProxy::width() || middle.y < 0 ||
                                         middle.y > StageProxy::height()) {
                    continue;
                }
                EXPECT_EQ(name->alpha(), 1)
                    << fmt::format("{}'s name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) fades", npc->who, box.x,
                                   box.y, box.right(), box.bottom());
                // In the pasture the figure is looked at too: beside 牧野守将 the quest tracker lay over the
                // stations by the archway.
                for (const Ref<DisplayObject>& piece : shown->children()) {
                    if (id != kPasture || !piece.as<ArtClip>()) {
                        continue;
                    }
                    std::vector<Covering> coverings = hudPartsOver(screen, piece);
                    std::ranges::move(onlinePresentOver(screen, piece), std::back_inserter(coverings));
                    for (const Covering& covering : coverings) {
                        ADD_FAILURE() << npc->who << ": " << describe(covering);
                    }
                }
                for (const Covering& covering : hudPartsOver(screen, name)) {
                    ADD_FAILURE() << npc->who << "'s name: " << describe(covering);
                }
                for (const Covering& covering : onlinePresentOver(screen, name)) {
                    ADD_FAILURE() << npc->who << "'s name: " << describe(covering);
                }
                // One who comes into the pasture stands off those who wait there, whose names keep over their
                // heads: out of 金鳞池 the role stood on 牧野守将's figure, and his name went under his feet.
                if (id == kPasture && !how.starts_with("beside")) {
                    EXPECT_LT(shown->nameSpot(), 0) << npc->who << "'s name is moved off the head";
                }
            }
        }
    }
}

TEST_P(WindowPlacement, TheDatesFlowerCountdownStandsClearOfTheStrip) {
    startAsVeteran();
    player.tap("ChatAutoButton");
    role.push(30807, SCMD30807{.a_time = 300});
    advance(2000);
    look("dating-flower-countdown");
    const Ref<DisplayObject> countdown = screen.get("loveFlowerCountdown");
    EXPECT_TRUE(screen.shows("鲜花绽放倒计时：00:04:5"));
    EXPECT_FALSE(ActivityController::stripMeets(countdown->stageBounds()));
    const Ref<DisplayObject> blessing = screen.get("rechargeBlessTime");
    EXPECT_FALSE(blessing->stageBounds().intersects(countdown->stageBounds()));

    // It reads as the strip's countdowns do: yellow letters edged in black, whatever the ground.
    const Rect box = countdown->stageBounds();
    const Ref<BitmapData> picture = screen.picture();
    int yellow = 0;
    int edge = 0;
    for (double y = box.y; y < box.bottom(); ++y) {
        for (double x = box.x; x < box.right(); ++x) {
            const Point pixel = screen.stage().stageToWindow({x, y});
            const std::uint32_t colour = picture->getPixel(number::floor(pixel.x), number::floor(pixel.y));
            const int red = static_cast<int>(colour >> 16 & 0xFF);
            const int green = static_cast<int>(colour >> 8 & 0xFF);
            const int blue = static_cast<int>(colour & 0xFF);
            yellow += red > 220 && green > 200 && blue < 100 ? 1 : 0;
            edge += std::max({red, green, blue}) < 50 ? 1 : 0;
        }
    }
    const double letters = box.width * box.height;
    EXPECT_GT(yellow / letters, 0.04) << "the letters are not drawn in the countdown yellow";
    EXPECT_GT(edge / letters, 0.08) << "the letters have no firm dark edge";

    // Nor across the own role's name or figure, which the camera keeps just under the icons, in the city or
    // in the garden where the flowers of a date bloom.
    const auto expectClearOfTheRole = [&](const std::string& where) {
        const Ref<korivan::Player> own = Scene::getInstance().role();
        const Rect line = screen.get("loveFlowerCountdown")->stageBounds();
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(own), Ref<DisplayObject>(own->nameLayer)}) {
            EXPECT_FALSE(line.intersects(part->stageBounds()))
                << where << ": the countdown runs across "
                << (part == own ? "the own figure" : "the own name")
                << fmt::format(" ({:.0f}, {:.0f}, {:.0f}, {:.0f} against {:.0f}, {:.0f}, {:.0f}, {:.0f})",
                               line.x, line.y, line.right(), line.bottom(), part->stageBounds().x,
                               part->stageBounds().y, part->stageBounds().right(),
                               part->stageBounds().bottom());
        }
    };
    expectClearOfTheRole("the city");
    constexpr int kGarden = 214;
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kExit, .sceneId = kGarden});
    ASSERT_TRUE(advanceUntil(
        [&] {
            return baseSceneId(SceneManager::getInstance().currentId) == kGarden &&
                   !screen.has<SceneLoading>();
        },
        60'000));
    role.push(30807, SCMD30807{.a_time = 300});
    advance(kSlideMs);
    look("dating-flower-countdown-garden");
    expectClearOfTheRole("the garden");
}

TEST_P(WindowPlacement, TheGuildWarsWindows) {
    startAsVeteran();
    BattlegroundController::getInstance().openSignupView();
    lookAndClose("guildwar-signup");
    raise(EventName::BATTLEGROUND_DESC);
    lookAndClose("guildwar-rules");
    raise(EventName::BATTLEGROUND_REVIEW);
    settle();
    EXPECT_TRUE(player.canReach("battlegroundListView/closeBtn"));
    lookAndClose("guildwar-sign-ups");
    raise(EventName::BATTLEGROUND_RANK);
    settle();
    lookAndClose("guildwar-ranks");
}

TEST_P(WindowPlacement, GodEvilAndSiege) {
    startAsVeteran();
    GodEvilFightingController::getInstance().setEnterPagePop(true);
    lookAndClose("godevil-enter");
    raise(EventName::GOD_EVIL_RELIVE);
    lookAndClose("godevil-revive");
    raise(EventName::SIEGEBATTLE_SHOW_ENTRANCE);
    lookAndClose("siege-intro");
    raise(EventName::SIEGEBATTLE_DESC);
    advance(kSlideMs);
    EXPECT_TRUE(player.canReach("siegeDescView/closeBtn"));
    lookAndClose("siege-rules");
    raise(EventName::SIEGEBATTLE_REVIEW);
    settle();
    EXPECT_TRUE(player.canReach("siegeReviewListView/closeBtn"));
    lookAndClose("siege-sign-ups");
    raise(EventName::SIEGEBATTLE_RANK_VIEW);
    settle();
    lookAndClose("siege-ranks");
    raise(EventName::SIEGEBATTLE_DEAD);
    lookAndClose("siege-death");
}

TEST_P(WindowPlacement, TheGuildWarField) {
    startOn(kGuildWarField, 16, 40);
    role.push(39019, SCMD39019{.a_boss1 = 1, .b_boss2 = 0, .c_boss3 = 1, .h_flag1 = 4, .k_less = 600});
    role.push(39023, SCMD39023{.a_less = 900});
    advance(3000);
    role.push(39007, SCMD39007{.a_type = 0,
                               .b_records = {{.a_type = 0, .b_bp = 80, .c_name = "天道"},
                                             {.a_type = 0, .b_bp = 50, .c_name = "逍遥"}}});
    advance(3000);
    look("guildwar-field");
    EXPECT_TRUE(screen.has("battlegroundRecordsPanel"));
    // The bosses' panel, and once they are down the strongholds' panel in its place, stand clear of the
    // chat's lines at its first size, the bottom bar folded or unfolded, where unfolded they lay over its
    // lines.
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    const auto lines = chatLinesAtFirstSize;
    for (const bool strongholds : {false, true}) {
        if (strongholds) {
            role.push(39020);
            advance(3000);
        }
        for (const bool raised : {true, false}) {
            player.tap(raised ? "barHandle" : "UI_people");
            advance(kSlideMs);
            look(fmt::format("guildwar-field-{}{}", strongholds ? "strongholds" : "bosses",
                             raised ? "-bar-raised" : ""));
            const Rect panel =
                screen.get(strongholds ? "battlegroundInfoPanel" : "battlegroundBossPanel")->stageBounds();
            EXPECT_FALSE(panel.intersects(lines())) << fmt::format(
                "the {} panel at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) lies on the chat, whose top "
                "is at {:.0f}{}",
                strongholds ? "strongholds'" : "bosses'", panel.x, panel.y, panel.right(), panel.bottom(),
                lines().y, raised ? " with the bar unfolded" : "");
            // Nor does it meet the role's own name in the middle of the screen, which it reached at 800 x 480
            // standing aside with the bar unfolded.
            const Rect name = Scene::getInstance().role()->nameLayer->stageBounds();
            EXPECT_FALSE(panel.intersects(name)) << fmt::format(
                "the panel at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meets the role's name at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f}){}",
                panel.x, panel.y, panel.right(), panel.bottom(), name.x, name.y, name.right(), name.bottom(),
                raised ? " with the bar unfolded" : "");
            if (raised) {
                // Standing aside, it leaves the records whole; where that would take it to the role, the
                // records stand aside to their show button instead, which stays in reach.
                if (const Ref<DisplayObject> shown = screen.find("battlegroundRecordsPanel")) {
                    const Rect records = shown->stageBounds();
                    EXPECT_FALSE(panel.intersects(records)) << fmt::format(
                        "the panel at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meets the records at ({:.0f}, {:.0f}) "
                        "to ({:.0f}, {:.0f})",
                        panel.x, panel.y, panel.right(), panel.bottom(), records.x, records.y,
                        records.right(), records.bottom());
                } else {
                    EXPECT_TRUE(player.canReach("battlegroundRecordsShow"));
                    EXPECT_FALSE(panel.intersects(screen.get("battlegroundRecordsShow")->stageBounds()));
                    // Opened again there by the player, they have their place back and the panel makes room.
                    player.tap("battlegroundRecordsShow");
                    advance(kSlideMs);
                    const Rect records = screen.get("battlegroundRecordsPanel")->stageBounds();
                    const Rect moved =
                        screen.get(strongholds ? "battlegroundInfoPanel" : "battlegroundBossPanel")
                            ->stageBounds();
                    EXPECT_FALSE(moved.intersects(records)) << fmt::format(
                        "opened again, the records at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meet the panel at "
                        "({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                        records.x, records.y, records.right(), records.bottom(), moved.x, moved.y,
                        moved.right(), moved.bottom());
                }
            } else {
                EXPECT_TRUE(screen.has("battlegroundRecordsPanel")) << "the records do not come back";
            }
        }
    }
}

/// 茎荒鬼将 stands at the map's left, where, seen from the arrival, his name came under the bosses' panel and
/// stood drawn through it: names beneath the war's panels fade, as under the HUD.
TEST_P(WindowPlacement, NamesUnderTheGuildWarsPanelsFade) {
    constexpr int kGhostGeneral = 52003;
    startOn(kGuildWarField, 16, 40);
    role.push(39019, SCMD39019{.a_boss1 = 1, .b_boss2 = 1, .c_boss3 = 1, .h_flag1 = 4, .k_less = 600});
    role.push(39023, SCMD39023{.a_less = 900});
    advance(3000);
    player.tap("ChatAutoButton");
    const auto general = [&] {
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            if (monster->monsterVo && monster->monsterVo->typeId == kGhostGeneral) {
                return monster;
            }
        }
        return Ref<Monster>();
    };
    // A few steps west of the arrival he comes into sight, then the role steps aside so that the world brings
    // his name under the panel's middle.
    ASSERT_TRUE(Scene::getInstance().roleMove(TileUtil::centreOf({12, 40})));
    ASSERT_TRUE(advanceUntil([] { return !Scene::getInstance().role()->isMoving(); }, 30'000));
    advance(2000);
    ASSERT_TRUE(general()) << "茎荒鬼将 is not in sight";
    const Rect panel = screen.get("battlegroundBossPanel")->stageBounds();
    const Point step = general()->nameLayer->stageBounds().center() - panel.center();
    if (std::abs(step.x) > TileUtil::tileWidth / 2.0 || std::abs(step.y) > TileUtil::tileHeight / 2.0) {
        ASSERT_TRUE(Scene::getInstance().roleMove(*SceneManager::getInstance().rolePos() + step))
            << "the role cannot step " << step.x << ", " << step.y;
        ASSERT_TRUE(advanceUntil([] { return !Scene::getInstance().role()->isMoving(); }, 30'000));
    }
    advance(3000);
    look("guildwar-field-general-under-the-panel");
    const Ref<Monster> shown = general();
    ASSERT_TRUE(shown && shown->nameLayer->isOnStage());
    const Rect name = shown->nameLayer->stageBounds();
    ASSERT_TRUE(name.intersects(panel)) << fmt::format(
        "his name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) is not under the panel at ({:.0f}, {:.0f}) to ({:.0f}, "
        "{:.0f})",
        name.x, name.y, name.right(), name.bottom(), panel.x, panel.y, panel.right(), panel.bottom());
    EXPECT_LT(shown->nameLayer->alpha(), 0.5) << "his name is drawn through the panel";
}

TEST_P(WindowPlacement, TheGodEvilField) {
    startOn(kGodEvilField, 16, 30);
    SCMD39105 damage{.a_base = 300};
    for (int i = 1; i <= 6; ++i) {
        damage.b_list.push_back({.a_attack = i * 10, .b_name = fmt::format("侠客{}", i)});
    }
    role.push(39105, damage);
    role.push(39103, SCMD39103{.a_limitTime = 120, .b_allPlayerName = {"侠客6", "侠客5"}});
    role.push(39111, SCMD39111{.a_type = SCMD39111::kShow, .b_currentCopper = 1200});
    advance(2000);
    look("godevil-field");
    EXPECT_TRUE(screen.has("attackOrderPanel"));
    // The counter of coppers stands beside the row of requests and clear of the damage list at its right.
    const Rect counter = screen.get("godEvilGoldNumbers")->stageBounds();
    const Rect list = screen.get("attackOrderPanel")->stageBounds();
    EXPECT_FALSE(counter.intersects(list)) << fmt::format(
        "the counter at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meets the damage list at ({:.0f}, {:.0f}) to ({:.0f}, "
        "{:.0f})",
        counter.x, counter.y, counter.right(), counter.bottom(), list.x, list.y, list.right(), list.bottom());
    EXPECT_FALSE(counter.intersects(NotificationsManager::getInstance().requestRow()));
    // The online presents' counter stands where the damage list does, and waits while the list shows.
    EXPECT_FALSE(player.canReach("onlinePresentsIcon"));
}

TEST_P(WindowPlacement, TheSiegeField) {
    constexpr int kPillar = 80001;
    startOn(kSiegeField, 20, 50);
    advance(6000);
    look("siege-field");
    EXPECT_TRUE(screen.has("siegeRecordView"));
    // The records stand where the online presents' counter does, which waits while the records show.
    EXPECT_FALSE(player.canReach("onlinePresentsIcon"));
    player.tap("siegeRecordView/hide");
    EXPECT_TRUE(player.canReach("onlinePresentsIcon"));
    player.tap("siegeRecordShow");
    EXPECT_FALSE(player.canReach("onlinePresentsIcon"));

    // The rage bar with 鼓舞 and the records keep off the skill buttons and the potions, the bottom bar
    // folded or unfolded, where unfolded, with the buttons raised, they lay over them; the bar keeps off the
    // chat's lines at its first size too.
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    const auto lines = chatLinesAtFirstSize;
    const std::map<std::string, Ref<DisplayObject>> panels{
        {"encourageSkillBar", screen.get("encourageSkillBar")},
        {"siegeRecordView", screen.get("siegeRecordView")}};
    const Ref<DisplayObject> records = panels.at("siegeRecordView");
    for (const bool raised : {true, false}) {
        player.tap(raised ? "barHandle" : "UI_people");
        advance(kSlideMs);
        look(raised ? "siege-field-bar-raised" : "siege-field-bar-folded");
        const std::string how = raised ? " with the bottom bar unfolded" : "";
        const Rect bar = panels.at("encourageSkillBar")->stageBounds();
        // Unfolded, the records stand aside to their button; folded, they are back.
        EXPECT_EQ(records->isShown(), !raised);
        for (const auto& [name, shown] : panels) {
            if (!shown->isShown()) {
                continue;
            }
            const Rect panel = shown->stageBounds();
            for (int slot = 1; slot <= ShortCutView::kSlotsOnPage; ++slot) {
                const Ref<DisplayObject> shortcut = screen.find(fmt::format("__short_{}", slot));
                if (shortcut && shortcut->isShown() && shortcut->stageBounds().intersects(panel)) {
                    const Rect button = shortcut->stageBounds();
                    ADD_FAILURE() << fmt::format(
                        "{} at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) covers __short_{} at ({:.0f}, {:.0f}) to "
                        "({:.0f}, {:.0f}){}",
                        name, panel.x, panel.y, panel.right(), panel.bottom(), slot, button.x, button.y,
                        button.right(), button.bottom(), how);
                }
            }
        }
        EXPECT_FALSE(bar.intersects(lines())) << "the rage bar lies on the chat's lines" << how;
        EXPECT_FALSE(records->isShown() && bar.intersects(records->stageBounds()))
            << "the rage bar meets the records" << how;
    }

    // The pillar's icon walks the role up to the pillar, where the pillar's name stands clear of the role's.
    player.tap("dragonTowerIcon/art");
    player.moveTo(Point(StageProxy::width() / 40, StageProxy::height() * 0.6));
    ASSERT_TRUE(advanceUntil([] { return !Scene::getInstance().role()->isMoving(); }, 30'000));
    advance(2000);
    look("siege-field-at-the-pillar");
    Ref<Monster> pillar;
    for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
        if (monster->monsterVo && monster->monsterVo->typeId == kPillar) {
            pillar = monster;
        }
    }
    ASSERT_TRUE(pillar) << "the pillar is not in sight";
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const Rect pillarsName = pillar->nameLayer->stageBounds();
    const Rect rolesName = own->nameLayer->stageBounds();
    EXPECT_FALSE(pillarsName.intersects(rolesName)) << fmt::format(
        "the pillar's name at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) meets the role's at ({:.0f}, {:.0f}) to "
        "({:.0f}, {:.0f})",
        pillarsName.x, pillarsName.y, pillarsName.right(), pillarsName.bottom(), rolesName.x, rolesName.y,
        rolesName.right(), rolesName.bottom());
    // Raised over the role's name, it stays clear of the strip's icons and timers, where it faded unread: the
    // camera takes the role down the screen for the pillar it fights, as for a figure it faces above it.
    for (const Covering& covering : hudPartsOver(screen, pillar->nameLayer)) {
        ADD_FAILURE() << "the pillar's name lies under the HUD: " << describe(covering);
    }
    EXPECT_EQ(pillar->nameLayer->alpha(), 1) << "the pillar's name fades";
}

TEST_P(WindowPlacement, TheStoryDungeon) {
    startOn(kStoryDungeon, 20, 40);
    advance(4000);
    look("story-dungeon");
    expectOnStage(screen.get("exitGenmaButton"));
    // Kills in a row: the count and its bar stand clear of the chat's lines at its first size, the bottom bar
    // folded or raised.
    player.tap("ChatAutoButton");
    for (const bool raised : {false, true}) {
        if (raised) {
            player.tap("barHandle");
            advance(kSlideMs);
        }
        role.push(35015, SCMD35015{.a_count = 12});
        advance(300);
        look(raised ? "story-dungeon-combo-bar-raised" : "story-dungeon-combo");
        const Rect count = screen.get("singleCopyCount")->stageBounds();
        EXPECT_LE(count.bottom(), ChatController::getInstance().stripFloor())
            << "the count reaches down to " << count.bottom() << " over the chat's top line at "
            << ChatController::getInstance().stripFloor();
    }
}

TEST_P(WindowPlacement, TheTrial) {
    startOn(kTrial, 20, 40);
    advance(4000);
    look("trial");
    expectOnStage(screen.get("trialTime"));
    expectOnStage(screen.get("exitTrialButton"));
    // The time stands where the online presents' counter does, which waits while the trial lasts.
    EXPECT_FALSE(player.canReach("onlinePresentsIcon"));
}

/// 试炼守卫 waits at the top of the trial's court: the role that came up the court to fight him stood near
/// the top of the screen at 800 x 480, where the camera keeps a role that walks up, and his figure and name
/// stood above the screen's top edge.
TEST_P(WindowPlacement, TheTrialsGuardStandsInSightAsTheRoleTakesHimOn) {
    constexpr int kTrialsGuard = 90102;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    const auto spawn = std::ranges::find(court.spawns, kTrialsGuard, &standin::Spawn::monsterType);
    ASSERT_NE(spawn, court.spawns.end());
    SceneManager& scene = SceneManager::getInstance();
    // Up the court towards him from the waves' ground, as a player taps his way there, and then on him.
    const TilePoint below{spawn->centre.x, spawn->centre.y + 5};
    standin::moveToScene(role, kTrial, TilePoint{below.x, below.y + 8});
    ASSERT_TRUE(enteredScene(kTrial));
    advance(2000);
    closeWhatOpensByItself(*this);
    Scene::getInstance().roleMoveAndCancel(TileUtil::centreOf(below));
    ASSERT_TRUE(advanceUntil([&] { return scene.rolePos() && scene.roleTilePos() == below; }, 30'000));
    advance(2000);
    Ref<Monster> found;
    for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
        found = monster->monsterVo && monster->monsterVo->typeId == kTrialsGuard ? monster : found;
    }
    ASSERT_TRUE(found) << "the guard is not in sight";
    Scene::getInstance().roleAttackMonsterID(found->monsterVo->id);
    advance(3000);
    look("trial-guard-taken-on");
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const Ref<DisplayObject>& part :
         std::vector<Ref<DisplayObject>>{own, own->nameLayer, found->bodyLayer, found->nameLayer}) {
        const Rect drawn = part->stageBounds();
        EXPECT_EQ(stage.intersection(drawn), drawn)
            << describe(*part) << " stands off the screen at " << drawn.x << ", " << drawn.y;
        for (const Covering& covering : hudPartsOver(screen, part)) {
            ADD_FAILURE() << describe(*part) << ": " << describe(covering);
        }
    }
    Scene::getInstance().cancelClickTarget();
}

/// Where one comes into the trial, 试炼长老 waits to see the role out again: beside the arrival, 下一波 and
/// its time stood over his name at 800 x 480 and 1920 x 1080. He, his figure and his name, and the role stand
/// clear of the trial's buttons and of the HUD, the bottom bar folded or raised.
TEST_P(WindowPlacement, TheTrialsElderStandsClearOfItsButtonsWhereOneComesIn) {
    constexpr int kTrialsElder = 20211;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    standin::moveToScene(role, kTrial, court.arrival);
    ASSERT_TRUE(enteredScene(kTrial));
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const Ref<NPC> elder = npcOfType(screen, kTrialsElder);
    ASSERT_TRUE(elder) << "试炼长老 is not in sight where one comes in";
    for (const bool raised : {false, true}) {
        if (raised) {
            player.tap("barHandle");
            advance(kSlideMs);
        }
        look(raised ? "trial-arrival-bar-raised" : "trial-arrival");
        for (const Ref<DisplayObject>& part :
             std::vector<Ref<DisplayObject>>{elder, elder->nameLabel(), own->bodyLayer, own->nameLayer}) {
            const Rect drawn = part->stageBounds();
            for (const std::string_view button : {"trialNextWave", "trialTime", "exitTrialButton"}) {
                EXPECT_FALSE(screen.get(button)->stageBounds().intersects(drawn))
                    << button << " lies over " << describe(*part) << (raised ? ", the bar raised" : "");
            }
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering)
                              << (raised ? ", the bar raised" : "");
            }
        }
    }
}

/// Where one comes into the trial, the camera stands at the court's bottom edge: with the bottom bar raised
/// and the chat at its first size, its two lines lay over the hem of a robe at 1280 x 720. The role, its
/// figure and its name, stands clear of the HUD there, the chat at its first size and the bar folded or
/// raised.
TEST_P(WindowPlacement, TheRoleStandsClearOfTheChatWhereOneComesIntoTheTrial) {
    // A woman of the fourth career, whose robe reaches lowest under her feet.
    role.record.m_career = 4;
    role.record.i_sex = 2;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    standin::moveToScene(role, kTrial, court.arrival);
    ASSERT_TRUE(enteredScene(kTrial));
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    ASSERT_TRUE(own);
    for (const bool raised : {false, true}) {
        if (raised) {
            player.tap("barHandle");
            advance(kSlideMs);
        }
        look(raised ? "trial-arrival-chat-bar-raised" : "trial-arrival-chat");
        for (const Ref<DisplayObject>& part :
             std::vector<Ref<DisplayObject>>{own->bodyLayer, own->nameLayer}) {
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering)
                              << (raised ? ", the bar raised" : "");
            }
        }
    }
}

/// The soldiers of a wave that come down on the role where one comes into the trial stand right of it, where
/// 下一波 and its time stand over the world: at 800 x 480 they lay over the soldiers' names. A name under
/// them fades, as under the HUD's icons, so that neither is lost in the other.
TEST_P(WindowPlacement, TheNamesUnderTheTrialsNextWaveFade) {
    constexpr int kTrialsSoldier = 90101;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    standin::moveToScene(role, kTrial, court.arrival);
    ASSERT_TRUE(enteredScene(kTrial));
    advance(2000);
    closeWhatOpensByItself(*this);
    // Soldiers that come for the role from beside it, down and right, up and right. A monster keeps the
    // address of its spawn for as long as it lives, so the spawns outlive the test's zone.
    static std::array<standin::Spawn, 3> spawns;
    const std::array<TilePoint, 3> besides{TilePoint{2, 1}, TilePoint{3, 0}, TilePoint{1, 1}};
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        spawns.at(i) = {
            .monsterType = kTrialsSoldier, .centre = court.arrival + besides.at(i), .count = 1, .radius = 0};
        standin::zoneOf(role).addMob(spawns.at(i));
    }
    int met = 0;
    for (int frame = 0; frame < 60; ++frame) {
        advance(100);
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            if (!monster->nameLayer->isShown()) {
                continue;
            }
            const Rect name = monster->nameLayer->stageBounds();
            for (const std::string_view button : {"trialNextWave", "trialTime"}) {
                if (!screen.get(button)->stageBounds().intersects(name)) {
                    continue;
                }
                if (++met == 1) {
                    look("trial-name-under-next-wave");
                }
                EXPECT_LT(monster->nameLayer->alpha(), 0.5)
                    << button << " lies over a name that shows " << frame * 100 << " ms after they came";
            }
        }
    }
    // At 1280 x 720, where the world is drawn smaller, they stand clear of it.
    if (GetParam().width != 1280) {
        EXPECT_GT(met, 0) << "no name came under 下一波";
    }
}

/// The role that walks up the court by taps to 试炼守卫, before it strikes him: walking up, it stood near the
/// top of the screen, where the camera keeps a role that walks up, and his head and name stood above the
/// screen's top edge until the fight began.
TEST_P(WindowPlacement, TheTrialsGuardStandsInSightAsTheRoleWalksUpToHim) {
    constexpr int kTrialsGuard = 90102;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    const auto spawn = std::ranges::find(court.spawns, kTrialsGuard, &standin::Spawn::monsterType);
    ASSERT_NE(spawn, court.spawns.end());
    standin::moveToScene(role, kTrial, TilePoint{spawn->centre.x, spawn->centre.y + 12});
    ASSERT_TRUE(enteredScene(kTrial));
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    const auto guardInSight = [this] {
        Ref<Monster> guard;
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            guard = monster->monsterVo && monster->monsterVo->typeId == kTrialsGuard ? monster : guard;
        }
        return guard;
    };
    // Up the court in two walks, as a player taps his way there, the second to where he sees the role.
    for (const int rows : {6, 3}) {
        Scene::getInstance().roleMoveAndCancel(TileUtil::centreOf({spawn->centre.x, spawn->centre.y + rows}));
        int frame = 0;
        for (; frame < 600 && (frame <= 5 || own->isMoving()); ++frame) {
            advance(33);
            // Once the role is within a few rows of him, he stands wholly in sight as it walks.
            const Ref<Monster> guard = guardInSight();
            if (!guard || own->stageBounds().bottom() - guard->stageBounds().bottom() > 150) {
                continue;
            }
            for (const Ref<Sprite>& part : {guard->bodyLayer, guard->nameLayer}) {
                EXPECT_GE(part->stageBounds().y, 0)
                    << describe(*part) << " above the screen's top edge " << 33 * frame
                    << " ms into the walk to " << rows << " rows below him";
            }
        }
        ASSERT_LT(frame, 600) << "the walk to " << rows << " rows below him never ends";
        advance(1000);
    }
    look("trial-guard-walked-up-to");
    const Ref<Monster> guard = guardInSight();
    ASSERT_TRUE(guard) << "the guard is not in sight";
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const Ref<Sprite>& part : {own->bodyLayer, own->nameLayer, guard->bodyLayer, guard->nameLayer}) {
        const Rect drawn = part->stageBounds();
        EXPECT_EQ(stage.intersection(drawn), drawn)
            << describe(*part) << " stands off the screen at " << drawn.x << ", " << drawn.y;
    }
}

/// Up the court from where one comes in, a soldier fought on the way: the camera had taken the role down
/// the screen for him, and where the role then stood, many rows below 试炼守卫 and aside of him, his head,
/// his horns and his name stayed over the screen's top edge for as long as it stood there. Wherever he waits
/// above the role within what the screen can show of the two, he stands in sight, once the camera has come
/// to rest, as the role stands or walks on.
TEST_P(WindowPlacement, TheTrialsGuardStandsInSightOfTheRoleThatFoughtItsWayUp) {
    constexpr int kTrialsSoldier = 90101;
    constexpr int kTrialsGuard = 90102;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    role.record.e_hp = role.record.f_hp_lim = 10'000'000;
    standin::sendHealthAndMoney(role);
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    const auto spawn = std::ranges::find(court.spawns, kTrialsGuard, &standin::Spawn::monsterType);
    ASSERT_NE(spawn, court.spawns.end());
    standin::moveToScene(role, kTrial, court.arrival);
    ASSERT_TRUE(enteredScene(kTrial));
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    ASSERT_TRUE(own);
    const auto ofType = [](int type) {
        Ref<Monster> found;
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            if (monster && monster->monsterVo && monster->monsterVo->typeId == type &&
                monster->pose() != PoseState::DEAD) {
                found = monster;
            }
        }
        return found;
    };
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    // Rows below him and columns right of him where the role stops, as a player taps his way up. Where he
    // stands above it, he stands clear of the portrait, its bars and the buttons at the top as well, but
    // four columns or more aside, where on a small screen nothing shows him clear of the portrait unless
    // the role goes down among the round buttons that the bar opens over the left.
    struct Stop {
        TilePoint from;
        bool clear = true;
    };
    for (const Stop& each : {Stop{{3, 7}}, Stop{{4, 6}, false}, Stop{{6, 7}, false}}) {
        const TilePoint from = each.from;
        const TilePoint stop{spawn->centre.x + from.x, spawn->centre.y + from.y};
        SCOPED_TRACE(fmt::format("stopped at ({}, {})", stop.x, stop.y));
        // The soldiers of the wave on the way, fought until they fall.
        for (int fought = 0; fought < 8; ++fought) {
            const Ref<Monster> soldier = ofType(kTrialsSoldier);
            if (!soldier) {
                break;
            }
            Scene::getInstance().roleAttackMonsterID(soldier->monsterVo->id);
            ASSERT_TRUE(advanceUntil([&] { return soldier->pose() == PoseState::DEAD; }, 60'000))
                << "the soldier never falls";
        }
        Scene::getInstance().cancelClickTarget();
        advance(1000);
        Scene::getInstance().roleMoveAndCancel(TileUtil::centreOf(stop));
        ASSERT_TRUE(advanceUntil([&] { return SceneManager::getInstance().roleTilePos() == stop; }, 30'000));
        // The cards of the achievements that the fights completed come by themselves and go again.
        ASSERT_TRUE(advanceUntil([this] { return screen.findAll<AchievementFrame>().empty(); }, 120'000));
        // Standing there, once the camera has come to rest.
        for (int second = 0; second < 20; ++second) {
            advance(1000);
            const Ref<Monster> him = ofType(kTrialsGuard);
            ASSERT_TRUE(him && him->isOnStage())
                << "the guard is not in sight " << second << " s after the walk";
            if (second < 4) {
                continue;
            }
            for (const Ref<Sprite>& part : {him->bodyLayer, him->nameLayer}) {
                const Rect drawn = part->stageBounds();
                EXPECT_EQ(stage.intersection(drawn), drawn)
                    << describe(*part) << " stands off the screen at " << drawn.x << ", " << drawn.y << ", "
                    << second << " s after the walk";
                if (each.clear && him->bodyLayer->stageBounds().bottom() < own->nameLayer->stageBounds().y) {
                    for (const Covering& covering : hudPartsOver(screen, part)) {
                        ADD_FAILURE() << describe(*part) << ": " << describe(covering) << ", " << second
                                      << " s after the walk";
                    }
                }
            }
            if (HasFailure()) {
                look(fmt::format("trial-guard-after-a-fight-{}-{}", stop.x, stop.y));
                return;
            }
        }
        look(fmt::format("trial-guard-after-a-fight-{}-{}", stop.x, stop.y));
    }
}

/// Three columns right of 试炼守卫 and seven or eight rows below him, where the role stops on its way up the
/// court: his figure stood whole under the screen's top edge, but his name lay under the portrait and its
/// bars at the top left, only 卫(35级) read. Eight rows below him the role already stood low at the right end
/// of its room, beside 下一波 and its time, at 800 x 480 and 1920 x 1080. He stands clear of the HUD there,
/// his figure and his name, and so does the role, below 下一波 where it stands further right.
TEST_P(WindowPlacement, TheTrialsGuardsNameStandsClearOfThePortraitBelowAndRightOfHim) {
    constexpr int kTrialsGuard = 90102;
    // A woman of the fourth career, the figure first offered to a new player.
    role.record.m_career = 4;
    role.record.i_sex = 2;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    const auto spawn = std::ranges::find(court.spawns, kTrialsGuard, &standin::Spawn::monsterType);
    ASSERT_NE(spawn, court.spawns.end());
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    for (const int below : {7, 8}) {
        const TilePoint at{spawn->centre.x + 3, spawn->centre.y + below};
        SCOPED_TRACE(fmt::format("at ({}, {})", at.x, at.y));
        standin::moveToScene(role, kTrial, at);
        ASSERT_TRUE(enteredScene(kTrial));
        advance(2000);
        closeWhatOpensByItself(*this);
        // The cards of the achievements that a veteran completes come by themselves and go again.
        ASSERT_TRUE(advanceUntil([this] { return screen.findAll<AchievementFrame>().empty(); }, 120'000));
        advance(3000);
        look(fmt::format("trial-guard-below-and-right-{}", below));
        Ref<Monster> guard;
        for (const Ref<Monster>& monster : screen.findAll<Monster>()) {
            guard = monster->monsterVo && monster->monsterVo->typeId == kTrialsGuard ? monster : guard;
        }
        ASSERT_TRUE(guard) << "the guard is not in sight";
        const Ref<korivan::Player> own = Scene::getInstance().role();
        for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{
                 guard->bodyLayer, guard->nameLayer, own->bodyLayer, own->nameLayer}) {
            const Rect drawn = part->stageBounds();
            EXPECT_EQ(stage.intersection(drawn), drawn)
                << describe(*part) << " stands off the screen at " << drawn.x << ", " << drawn.y;
            for (const Covering& covering : hudPartsOver(screen, part)) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering);
            }
        }
        EXPECT_EQ(own->nameLayer->alpha(), 1) << "the role's name fades";
    }
}

/// Straight up the court from where one comes in, by taps of a few rows, a soldier of the wave fought where
/// it comes: as 试炼守卫 came into sight up and left of the role, his figure stood whole under the screen's
/// top edge, but his name lay under the portrait at the top left; and in the fight a line he said stood over
/// the edge. Once the camera has come to him, his figure, his name and his words stand in sight, clear of the
/// HUD, as the role walks on, stands and fights him.
TEST_P(WindowPlacement, TheTrialsGuardComesIntoSightWithHisNameAsTheRoleTapsItsWayUp) {
    constexpr int kTrialsSoldier = 90101;
    constexpr int kTrialsGuard = 90102;
    startAsVeteran(45);
    player.tap("ChatAutoButton");
    role.record.e_hp = role.record.f_hp_lim = 10'000'000;
    standin::sendHealthAndMoney(role);
    const standin::ScenePlan& court = role.server.state<standin::World>().plan.scenes.at(kTrial);
    standin::moveToScene(role, kTrial, court.arrival);
    ASSERT_TRUE(enteredScene(kTrial));
    advance(2000);
    closeWhatOpensByItself(*this);
    const Ref<korivan::Player> own = Scene::getInstance().role();
    ASSERT_TRUE(own);
    SceneManager& scene = SceneManager::getInstance();
    const auto ofType = [](int type) {
        Ref<Monster> found;
        for (const auto& [id, monster] : Scene::getInstance().MonsterDic()) {
            if (monster && monster->monsterVo && monster->monsterVo->typeId == type &&
                monster->pose() != PoseState::DEAD) {
                found = monster;
            }
        }
        return found;
    };
    const Rect stage{0, 0, StageProxy::width(), StageProxy::height()};
    // Since when the guard has stood in sight, his figure whole on the screen; his pieces are looked at a
    // second after that, once the camera has come to him.
    std::optional<int> seenAt;
    bool everSeen = false;
    int now = 0;
    bool shot = false;
    const auto watch = [&](const std::string& when) {
        const Ref<Monster> him = ofType(kTrialsGuard);
        if (!him || !him->isOnStage()) {
            return;
        }
        // The card of an achievement that a level gained completes stands in the screen's middle for a few
        // seconds: the camera does not take him in under it, and comes to him once it has gone.
        const Rect figure = him->bodyLayer->stageBounds();
        everSeen = everSeen || stage.intersection(figure) == figure;
        if (!screen.findAll<AchievementFrame>().empty()) {
            seenAt.reset();
            return;
        }
        if (!seenAt && stage.intersection(figure) != figure) {
            return;
        }
        if (!seenAt) {
            seenAt = now;
        }
        if (now - *seenAt < 1000) {
            return;
        }
        std::vector<Ref<DisplayObject>> pieces{him->bodyLayer, him->nameLayer};
        if (him->chatLayer->numChildren() > 0 && him->chatLayer->isShown()) {
            pieces.emplace_back(him->chatLayer);
        }
        // Above the role, under what the HUD shows at the top; beside it he may come down under a card down
        // the screen's side as any monster that walks up to it.
        const bool above = him->bodyLayer->stageBounds().bottom() < own->nameLayer->stageBounds().y;
        bool failed = false;
        for (const Ref<DisplayObject>& part : pieces) {
            const Rect drawn = part->stageBounds();
            if (stage.intersection(drawn) != drawn) {
                ADD_FAILURE() << describe(*part) << " stands off the screen at " << drawn.x << ", " << drawn.y
                              << " " << when;
                failed = true;
            }
            for (const Covering& covering : above ? hudPartsOver(screen, part) : std::vector<Covering>{}) {
                ADD_FAILURE() << describe(*part) << ": " << describe(covering) << " " << when;
                failed = true;
            }
        }
        if (failed && !shot) {
            shot = true;
            screen.shot(fmt::format("placement-{}-trial-guard-tapped-up-to", GetParam().width));
        }
    };
    const auto wait = [&](int milliseconds, const std::string& when) {
        for (int spent = 0; spent < milliseconds && !shot; spent += 100) {
            advance(100);
            now += 100;
            watch(when);
        }
    };
    // Up by taps of four rows, fighting the soldiers that come for the role on the way.
    for (int row = court.arrival.y - 4; row >= 14 && !shot; row -= 4) {
        const TilePoint to{court.arrival.x, row};
        Scene::getInstance().roleMoveAndCancel(TileUtil::centreOf(to));
        const std::string when = fmt::format("on the walk to ({}, {})", to.x, to.y);
        for (int spent = 0; spent < 20'000 && !shot && (spent < 300 || own->isMoving()); spent += 100) {
            wait(100, when);
        }
        for (int fought = 0; fought < 8 && !shot; ++fought) {
            const Ref<Monster> soldier = ofType(kTrialsSoldier);
            const std::optional<TilePoint> at = scene.roleTilePos();
            const TilePoint there = soldier ? TileUtil::tileOf({soldier->x(), soldier->y()}) : TilePoint{};
            if (!soldier || !at || std::abs(there.x - at->x) > 5 || std::abs(there.y - at->y) > 5) {
                break;
            }
            // The camera shows the soldier fought; it comes back to the guard once the soldier falls.
            Scene::getInstance().roleAttackMonsterID(soldier->monsterVo->id);
            ASSERT_TRUE(advanceUntil([&] { return soldier->pose() == PoseState::DEAD; }, 60'000))
                << "the soldier never falls";
            seenAt.reset();
        }
        Scene::getInstance().cancelClickTarget();
        wait(1000, fmt::format("standing at ({}, {})", to.x, to.y));
    }
    ASSERT_TRUE(everSeen) << "the guard never came into sight";
    // He comes for the role; it takes him on, and he says a line as it strikes him.
    wait(3000, "as he comes");
    const Ref<Monster> him = ofType(kTrialsGuard);
    ASSERT_TRUE(him);
    Scene::getInstance().roleAttackMonsterID(him->monsterVo->id);
    wait(2000, "in the fight");
    him->say("有本事，脱了装备、别吃红蓝药包咱们再打！");
    advance(1000);
    now += 1000;
    wait(3000, "in the fight, as he says a line");
    if (!shot) {
        screen.shot(fmt::format("placement-{}-trial-guard-tapped-up-to", GetParam().width));
    }
    Scene::getInstance().cancelClickTarget();
}

TEST_P(WindowPlacement, ThePickUpNoticesKeepOffTheTrialsWayOutAndTheSkillButtons) {
    startOn(kTrial, 20, 40);
    advance(4000);
    // The notices step aside from 下一波 under the finger that has just tapped it.
    player.tap("trialNextWave");
    std::vector<Ref<DisplayObject>> buttons{screen.get("exitTrialButton")};
    for (const Ref<ShortCutItem>& slot : screen.findAll<ShortCutItem>()) {
        if (slot->visible()) {
            buttons.push_back(slot);
        }
    }
    for (const int count : {1, 2}) {
        Message::show("拾取成功，您获得：<font color='#FFFFFF'>白色经商令</font>");
        advance(400);
        look("trial-pick-ups-" + std::to_string(count));
        for (const Ref<DisplayObject>& notice : screen.findByText("拾取成功，您获得：白色经商令")) {
            for (const Ref<DisplayObject>& button : buttons) {
                EXPECT_FALSE(notice->stageBounds().intersects(button->stageBounds()))
                    << count << " notices: one lies over " << describe(*button);
            }
        }
    }
}

/// Two pick-ups that come together, with no tap before them: the second notice, stacked under the first,
/// keeps off 下一波 and its time as the first does, and off the way out and the skill buttons.
TEST_P(WindowPlacement, StackedPickUpNoticesKeepOffTheTrialsButtons) {
    startOn(kTrial, 20, 40);
    advance(4000);
    std::vector<Ref<DisplayObject>> covered{screen.get("trialNextWave"), screen.get("trialTime"),
                                            screen.get("exitTrialButton")};
    for (const Ref<ShortCutItem>& slot : screen.findAll<ShortCutItem>()) {
        if (slot->visible()) {
            covered.push_back(slot);
        }
    }
    for (const std::string_view goods : {"中级武器灵石", "白色经商令"}) {
        Message::show(fmt::format("拾取成功，您获得：<font color='#FFFFFF'>{}</font>", goods));
        advance(100);
    }
    advance(400);
    look("trial-stacked-pick-ups");
    for (const std::string_view goods : {"中级武器灵石", "白色经商令"}) {
        for (const Ref<DisplayObject>& notice :
             screen.findByText(fmt::format("拾取成功，您获得：{}", goods))) {
            const Rect shown = notice->stageBounds();
            EXPECT_GE(shown.y, 0) << goods << " stands above the screen";
            EXPECT_LE(shown.bottom(), StageProxy::stageHeight()) << goods << " stands below the screen";
            for (const Ref<DisplayObject>& object : covered) {
                EXPECT_FALSE(shown.intersects(object->stageBounds()))
                    << goods << " lies over " << describe(*object);
            }
        }
    }
}

TEST_P(WindowPlacement, TheSoloStorysChapters) {
    startAsVeteran();
    raise(EventName::SHOW_UI_SINGLECOPY);
    lookAndClose("solo-story");
}

TEST_P(WindowPlacement, TheRankingsWithTheirCardAndTheDemonTower) {
    startAsVeteran();
    raise(EventName::SHOW_UI_RANK, std::nullopt);
    advance(kSlideMs);
    player.within("rankView/rankList").tapText("慕容紫嫣");
    EXPECT_TRUE(screen.has("individualView"));
    lookAndClose("rankings");
    raise(EventName::SHOW_NPC_DIALOG, kTowerKeeper);
    advance(kSlideMs);
    player.within("dialogView").tapText("单人诛魔阵");
    lookAndClose("demon-tower-start");
}

TEST_P(WindowPlacement, TheDemonTowersAndTheSoloStorysPanels) {
    constexpr int kSoloTower = 998;
    constexpr int kSoloTowersRope = 46917;
    constexpr int kFirstChapter = 1101;
    const auto awaitScene = [this](int baseId) {
        return advanceUntil(
            [&] {
                return baseSceneId(SceneManager::getInstance().currentId) == baseId &&
                       !screen.has<SceneLoading>();
            },
            60'000);
    };
    startAsVeteran();
    raise(EventName::SHOW_NPC_DIALOG, kTowerKeeper);
    advance(kSlideMs);
    player.within("dialogView").tapText("单人诛魔阵");
    advance(kSlideMs);
    player.tap("demonTowerSelectPage/oneBoBtn");
    ASSERT_TRUE(awaitScene(kSoloTower));
    advance(kSlideMs);
    player.tap("demonTowerCountdown/ok");
    player.tap("demonTowerPanel/tab1");
    look("demon-tower-panel");
    expectOnStage(screen.get("demonTowerPanel"));
    // The rope, and the first wave as it comes to the rope, stand in sight above the bottom bar, raised, and
    // the rope clear of the chat at its first size (from its large size, by the hidden one). The camera shows
    // the rope above the chat where the role comes in, and the waves come into sight over the screen's top
    // edge as they come down the court.
    player.tap("ChatAutoButton");
    player.tap("ChatAutoButton");
    player.tap("UI_people");
    advance(30'000 + kSlideMs);
    const auto atTheRope = [this] {
        const auto shown = screen.findAll<Monster>();
        return shown.size() >= 5U &&
               std::ranges::none_of(shown, [](const Ref<Monster>& monster) { return monster->isMoving(); });
    };
    ASSERT_TRUE(advanceUntil(atTheRope, 20'000)) << "the first wave never stands at the rope";
    const Rect bar = screen.get("UI_buttom")->stageBounds();
    const auto monsters = screen.findAll<Monster>();
    ASSERT_GE(monsters.size(), 2U) << "the rope and a wave";
    for (const Ref<Monster>& monster : monsters) {
        const Rect drawn = monster->stageBounds();
        EXPECT_LE(drawn.bottom(), bar.y)
            << "a monster under the bottom bar at " << drawn.x << ", " << drawn.y;
        EXPECT_GE(drawn.y, 0) << "a monster above the screen";
        // Nor does the chat, or any other standing part of the HUD, lie over the rope that the waves besiege.
        if (monster->monsterVo->typeId == kSoloTowersRope) {
            for (const Ref<DisplayObject>& part :
                 std::vector<Ref<DisplayObject>>{monster, monster->nameLayer}) {
                for (const Covering& covering : hudPartsOver(screen, part)) {
                    ADD_FAILURE() << describe(*part) << ": " << describe(covering);
                }
            }
        }
    }
    look("demon-tower-wave");
    player.tap("UI_people");
    advance(kSlideMs);
    role.push(43003, SCMD43003{.a_total = 12, .b_exp = 3000, .c_sprite = 500, .d_point = 40});
    advance(kSlideMs);
    look("demon-tower-result");
    expectOnStage(screen.get("demonTowerFinished"));
    player.tap("demonTowerFinished/leave");
    ASSERT_TRUE(awaitScene(kCity));

    raise(EventName::SHOW_UI_SINGLECOPY);
    advance(kSlideMs);
    player.within("singleCopyView").tap("__sgstart");
    ASSERT_TRUE(awaitScene(kFirstChapter));
    advance(4000);
    look("solo-story-dialogue");
    expectOnStage(screen.get("singleCopyDialog"));
    for (int line = 0; line < 6 && screen.has("singleCopyDialog"); ++line) {
        player.tap("singleCopyDialogButton");
        advance(300);
    }
    advance(kSlideMs);
    look("solo-story-notice");
    expectOnStage(screen.get("singleNotice"));
    EXPECT_FALSE(screen.has("taskFollowView")) << "an empty box stands where the quest tracker was";
    // The online presents' counter stands where the notice does, and waits while the notice shows.
    EXPECT_FALSE(player.canReach("onlinePresentsIcon"));
    player.tap("singleNoticeHide");
    EXPECT_TRUE(player.canReach("onlinePresentsIcon"));
    // Later than the second tap of a double tap, which the hide button that went would keep.
    advance(kSlideMs);
    player.tap("singleNoticeShow");
    EXPECT_FALSE(player.canReach("onlinePresentsIcon"));
    role.push(35013, SCMD35013{.a_num = 30,
                               .b_time = 95,
                               .c_timePoint = 300,
                               .d_hp = 1200,
                               .e_hpPoint = 200,
                               .f_totalPoint = 500,
                               .g_grade = 5});
    role.push(35016, SCMD35016{.a_num = 30, .b_state = 4});
    ASSERT_TRUE(advanceUntil([&] { return screen.has("singleCopyResult"); }, 5000));
    advance(1100);
    for (int tap = 0; tap < 3; ++tap) {
        player.tap("singleCopyResult");
    }
    advance(1100);
    look("solo-story-result");
    expectOnStage(screen.get("singleResultGrade"));
    // The card hides what lies under it: the chapter's notice does not show through.
    const Ref<DisplayObject> notice = screen.get("singleNotice");
    const Rect card = screen.get("singleResultPanel")->stageBounds();
    const Rect under = card.intersection(notice->stageBounds());
    ASSERT_FALSE(under.isEmpty());
    std::vector<std::uint32_t> withNotice;
    for (double y = under.y; y < under.bottom(); y += 4) {
        for (double x = under.x; x < under.right(); x += 4) {
            withNotice.push_back(screen.colorAt({x, y}));
        }
    }
    notice->setVisible(false);
    std::size_t changed = 0;
    std::size_t at = 0;
    for (double y = under.y; y < under.bottom(); y += 4) {
        for (double x = under.x; x < under.right(); x += 4) {
            changed += screen.colorAt({x, y}) != withNotice[at++] ? 1 : 0;
        }
    }
    notice->setVisible(true);
    EXPECT_EQ(changed, 0U) << "the chapter's notice shows through the score card";
}

TEST_P(WindowPlacement, TheTextPopsWaitUnderTheDemonTowersPanelWhereItReachesThem) {
    // At 800 x 480 the 提示 of a text pop lay over the tower panel's lower lines and its 升级 buttons: where
    // the panel reaches down to where the pops rest, they wait unseen until it is hidden or the tower is
    // left.
    constexpr int kSoloTower = 998;
    startAsVeteran();
    player.tap("ChatAutoButton");
    NotificationsManager::getInstance().addPopNotify(
        make<PopNotification>("双倍跑商已经开启，请前往跑商吧！"));
    advance(kSlideMs);
    const auto popShown = [this] {
        return std::ranges::any_of(screen.findAll<PopNotification>(),
                                   [](const Ref<PopNotification>& pop) { return pop->isShown(); });
    };
    ASSERT_TRUE(popShown());
    raise(EventName::SHOW_NPC_DIALOG, kTowerKeeper);
    advance(kSlideMs);
    player.within("dialogView").tapText("单人诛魔阵");
    advance(kSlideMs);
    player.tap("demonTowerSelectPage/oneBoBtn");
    ASSERT_TRUE(enteredScene(kSoloTower));
    advance(kSlideMs);
    player.tap("demonTowerCountdown/ok");
    player.tap("demonTowerPanel/tab1");
    advance(kSlideMs);
    look("demon-tower-panel-and-pops");
    const Ref<DisplayObject> panel = screen.get("demonTowerPanel");
    const Rect column = NotificationsManager::getInstance().popColumn();
    const bool reaches = panel->stageBounds().intersects(column);
    for (const Covering& covering : hudPartsOver(screen, panel)) {
        EXPECT_EQ(covering.hudPart.find("PopNotification"), std::string::npos) << describe(covering);
    }
    EXPECT_EQ(popShown(), !reaches) << "the pop where the panel does not reach it";
    // Hidden, the panel leaves the pops their place; shown again, they wait again.
    player.tap("demonTowerPanel/hideButton");
    EXPECT_TRUE(popShown());
    player.tap("demonTowerShowButton");
    EXPECT_EQ(popShown(), !reaches);
    player.tap("ExitDemonTower");
    player.tapText("是");
    ASSERT_TRUE(advanceUntil([&] { return SceneManager::getInstance().currentId == kCity; }, 60'000));
    advance(kSlideMs);
    EXPECT_TRUE(popShown()) << "the pop after the tower";
}

TEST_P(WindowPlacement, TheLayeredDungeonsPanelAndStatues) {
    constexpr int kSecondLayer = 1002;
    role.record.z1_jin = 1000;
    startAsVeteran(45); // of 辟地阵
    raise(EventName::SHOW_NPC_DIALOG, kTeleporter);
    advance(kSlideMs);
    player.within("dialogView").tapText("花费元宝进入辟地阵二层");
    advance(kSlideMs);
    player.tapText("是");
    ASSERT_TRUE(enteredScene(kSecondLayer));
    advance(2000);
    look("layered-dungeon");
    expectOnStage(screen.get("dungenoNextLayer"));
    expectOnStage(screen.get("exitDungenoButton"));
}

TEST_P(WindowPlacement, TheQuizWithItsCountsAndItsBoard) {
    withEveryActivity = false;
    constexpr int kLongestPhaseMs = 150'000;
    standIn.settings.quizMinutes = 10;
    startAsVeteran();
    advance(8'000);
    player.tapText("是");
    const auto waitFor = [this](std::string_view text) {
        for (int waited = 0; waited < kLongestPhaseMs; waited += 100) {
            if (screen.has("answerView") && screen.within("answerView").shows(text)) {
                return true;
            }
            advance(100);
        }
        return false;
    };
    ASSERT_TRUE(waitFor("答题倒计时："));
    player.tap("answerView/answerA");
    ASSERT_TRUE(waitFor("出题倒计时："));
    lookAndClose("quiz");
}

/// The cave's bandits drop 小还丹 at the feet of the role that strikes them down, below it on the screen: at
/// 800 x 480 a name fell under the end of 提示 down the screen's left side, over a chest between it and the
/// bottom bar's buttons, and only 小 read. Each drop's name reads whole, clear of the HUD.
TEST_P(WindowPlacement, TheNamesOfWhatTheCavesBanditsDropReadClearOfTheHud) {
    constexpr int kBandit = 92001;
    enterTheCaveAsVeteran();
    advance(2000);
    closeWhatOpensByItself(*this);
    standin::Zone& cave = standin::zoneOf(role);
    std::vector<int> bandits;
    for (const auto& [id, mob] : cave.mobs) {
        if (mob.record.c_typeId == kBandit) {
            bandits.push_back(id);
        }
    }
    ASSERT_FALSE(bandits.empty()) << "no bandit in the cave";
    // Every drop of theirs falls, where the role fought them.
    standin::MonsterKind generous = *cave.mobs.at(bandits.front()).kind;
    for (standin::DropChance& chance : generous.drops) {
        chance.percent = 100;
    }
    int round = 0;
    for (const int id : bandits) {
        const auto bandit = cave.mobs.find(id);
        if (bandit == cave.mobs.end()) {
            continue;
        }
        bandit->second.kind = &generous;
        const TilePoint at = bandit->second.tile();
        Scene::getInstance().roleAttackMonsterID(id);
        ASSERT_TRUE(advanceUntil(
            [&] {
                const std::optional<TilePoint> own = SceneManager::getInstance().roleTilePos();
                return own && std::abs(own->x - at.x) <= 2 && std::abs(own->y - at.y) <= 2;
            },
            30'000))
            << "the walk never reaches bandit " << id;
        advance(800);
        Scene::getInstance().cancelClickTarget();
        standin::killMonster(role, id);
        advance(2500);
        look("cave-bandit-drops-" + std::to_string(++round));
        for (const Ref<Item>& item : screen.findAll<Item>()) {
            ASSERT_TRUE(item->nameLabel());
            for (const Covering& covering : hudPartsOver(screen, item->nameLabel())) {
                ADD_FAILURE() << "bandit " << round << "'s " << item->goodId() << ": " << describe(covering);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacement,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& screen) { return std::to_string(screen.param.width); });

} // namespace
} // namespace korivan::test
