/*
 * Drives the shared scene manager through builds, role moves, element changes and removals, then
 * checks what it announces and what it still holds. Heard recorders are set up before the action
 * and keep the payloads, listening to the manager for scene events and to the bus for game-wide
 * ones such as toasts and entry messages. Tests that move the role build a map first. Focus and
 * banner positions also depend on the screen size held in StageProxy.
 */
#include "game/map/SceneManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/BitmapData.hpp"
#include "game/guide/events.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SpecialEffectController.hpp"
#include "game/map/events.hpp"
#include "game/role/ownRole.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

template <class Vo>
Ref<Vo> element(int id, int typeId) {
    auto vo = make<Vo>();
    vo->id = id;
    vo->typeId = typeId;
    return vo;
}

class SceneModel : public ClientTest {
protected:
    // The expected focus and banner numbers in the tests are worked out from this 800 by 480
    // screen.
    SceneModel() { resizeScreen(800, 480); }

    void resizeScreen(double width, double height) {
        StageProxy::setWidth(width);
        StageProxy::setHeight(height);
        // Both sizes are stored before the event goes out, so a listener that reads StageProxy
        // never sees a new width with an old height.
        bus.dispatchEvent(EventName::SCREENSIZE_CHANGE, false);
    }

    /// An open field of 100 x 150 tiles with a wall on tile (10, 10).
    void build(int mapId, int kind = 0) {
        auto map = make<SceneInfoVo>();
        map->id = std::to_string(mapId);
        map->type = kind;
        map->name = "桃源村";
        map->width = 6000;
        map->height = 4500;
        // Rows come first, so a tile is maskData[y][x]. 6000 / 100 columns and 4500 / 150 rows
        // give tiles of 60 by 30 pixels.
        map->maskData.assign(150, std::vector<int>(100));
        map->maskData[10][10] = TileValue::kBlocked;
        scene.buildScene(map);
    }

    GameDispatcher& bus = GameDispatcher::getInstance();
    SceneManager& scene = SceneManager::getInstance();
};

TEST_F(SceneModel, BuildingSetsTheFlagsBeforeItAnnouncesTheScene) {
    // Map 920 counts as a team scene with kind 2 and with kind 0, so that flag goes by the map id.
    // For map 110 the kind alone switches the safe and tower flags.
    const struct {
        int mapId;
        int kind;
        bool safe, tower, team;
    } cases[] = {{110, 0, true, false, false},  {110, 12, true, false, false}, {110, 22, false, false, false},
                 {110, 21, false, true, false}, {920, 2, false, false, true},  {920, 0, true, false, true}};
    Heard entered(bus, EventName::ENTER_FUBEN);
    Heard built(scene, SceneManager::BUILD);
    scene.buildScene(nullptr);
    EXPECT_EQ(built.count(), 0);
    for (const auto& each : cases) {
        build(each.mapId, each.kind);
        const SceneCommon& flags = SceneCommon::getInstance();
        // The entry event carries the safe flag as its payload, and taking it on each round checks
        // that one build sends it exactly once.
        EXPECT_THAT(entered.take(), ElementsAre(each.safe));
        EXPECT_EQ(std::tie(flags.isSafeScene, flags.isTowerScene, flags.isTeamScene),
                  std::tie(each.safe, each.tower, each.team));
    }
    build(110);
    // Map 110 loads its pictures from folder 100, so the root cannot be derived by pasting in the
    // map id.
    EXPECT_EQ(scene.sceneRoot(), "assets/mapAssets/scene/100");
    // Six cases plus the last build make seven; the null build is ignored and announces nothing.
    EXPECT_EQ(built.count(), 7);
}

TEST_F(SceneModel, TheEntryTextNamesTheSceneOrTheDungeon) {
    Heard lines(bus, EventName::MESSAGE);
    build(101);
    EXPECT_EQ(lines.last().content, "<font color='#ffffff'>您进入了桃源村</font>");
    // A sceneName that is set wins over the name stored in the map, which served as the fallback
    // in the build above.
    scene.sceneName = "青丘";
    build(101);
    EXPECT_EQ(lines.last().content, "<font color='#ffffff'>您进入了青丘</font>");
    // The dungeon text uses neither the map's name nor sceneName, so currentId has to be in place
    // before the build.
    scene.currentId = 30910;
    build(910, SceneKind::kDungeon);
    EXPECT_EQ(lines.last().content,
              "<font color='#ffffff'>您进入了副本<font color='#00FF00'>【法宝试炼副本】</font></font>");
}

TEST_F(SceneModel, NothingIsWalkableBeforeTheFirstBuild) {
    // This test relies on a scene without a map. Queries then answer -1, empty or false instead of
    // reading a grid.
    EXPECT_EQ(scene.checkPixsPoint({0, 0}), -1);
    EXPECT_FALSE(scene.findPath({0, 0}, {1, 0}));
    EXPECT_FALSE(scene.findPoint({0, 0}));
    EXPECT_FALSE(scene.findSideCanMovePoint({0, 0}));
    EXPECT_FALSE(scene.findFlyEndPoint({0, 0}, 5));
    EXPECT_FALSE(scene.checkInScreen(0, 0));

    build(101);
    EXPECT_EQ(scene.findPath({0, 0}, {1, 0}), (TileRoute{{0, 0}, {1, 0}}));
    PlayerBaseVo& role = ownRole();
    // The role's position is in tiles here, not pixels. 10.5 falls in the wall tile (10, 10), and
    // the correction writes back the whole-numbered neighbour (11, 10).
    role.x = role.y = 10.5;
    scene.correctPoint(role);
    EXPECT_EQ(Point(role.x, role.y), Point(11, 10));
}

TEST_F(SceneModel, TheFocusFollowsAfterThePositionIsAnnounced) {
    build(101);
    std::vector<std::optional<Point>> focusSeen;
    // Reading the focus inside the callback pins the order: the listener still gets the focus from
    // before the move, which is empty the first time.
    scene.addEventListener(SceneManager::ROLE_POS_CHANGE, &scene,
                           [&] { focusSeen.push_back(scene.focusPos()); });
    Heard focusMoves(scene, SceneManager::FOCUS_POS_CHANGE);
    for (const double x : {1000, 1000, 1010, 1100}) {
        scene.setRolePos(Point(x, 700));
    }
    // Four calls give three entries because repeating the same position is not announced. The
    // first focus is 1000 - 400 and 700 - 240.
    EXPECT_THAT(focusSeen, ElementsAre(std::nullopt, Point(600, 460), Point(600, 460)));
    // The focus moves on the first placement and at x 1100; the step to 1010 stays inside the dead
    // band.
    EXPECT_EQ(focusMoves.count(), 2);
    // The focus is now (633, 460), and the test for being in screen adds 100 pixels around the
    // view with the edges left out: 633 - 100 = 533 is already outside, as is 460 + 480 + 100 =
    // 1040.
    EXPECT_TRUE(scene.checkInScreen(534, 1039));
    EXPECT_FALSE(scene.checkInScreen(533, 700));
    EXPECT_FALSE(scene.checkInScreen(1000, 1040));

    resizeScreen(1001, 600);
    // A resize centres the role again instead of applying the band: 700 - 600 / 2 = 400. The band
    // would have left x at 633, since the role stands only 33 pixels from the new middle.
    EXPECT_EQ(scene.focusPos(), Point(600, 400));
    EXPECT_EQ(scene.lastScenePIC()->width(), 1001);
}

TEST_F(SceneModel, TheRolesRoomTakesTheFocusOnWhereTheBandWouldNotAsFarAsTheMapGoes) {
    build(101);
    scene.setRolePos(Point(1000, 700));
    scene.setRolePos(Point(1060, 670));
    EXPECT_EQ(scene.focusPos(), Point(600, 460)) << "within the band";
    // The feet kept left of the middle and below it, as the HUD over the world asks: the focus follows at
    // once.
    scene.setRoleRoom(Rect{0, 240, 400, 240});
    // The role at (1060, 670) was at (460, 210) on screen, right of and above the room. The focus
    // moves just enough to bring it to the room's edge: 1060 - 400 = 660 and 670 - 240 = 430.
    EXPECT_EQ(scene.focusPos(), Point(660, 430));
    scene.setRolePos(Point(1000, 700));
    EXPECT_EQ(scene.focusPos(), Point(660, 430)) << "back within the band and the room";
    scene.setRolePos(Point(30, 30));
    EXPECT_EQ(scene.focusPos(), Point(0, 0)) << "the map's corner";
    // The map's limits win over the room: keeping the role at y 30 inside it would need a focus of
    // 30 - 240 = -210, which is held at 0.
    EXPECT_EQ(scene.keepRoleInRoom({-100, 500}), Point(0, 0));
}

TEST_F(SceneModel, CrossingTheCultivationZoneIsAnnouncedEvenThroughAPortal) {
    Heard toasts(bus, EventName::SYSTEM_MESSAGE);
    build(300);
    // The first tile lies in the zone, yet placing the role there is silent; a toast needs a
    // change from a known earlier state.
    for (const TilePoint tile : {TilePoint{62, 114}, {62, 115}, {5, 5}, {62, 114}}) {
        scene.setRolePos(SceneManager::changeToPixsPoint(tile));
    }
    scene.dispose();
    build(101);
    // Map 101 has no zone, so arriving there counts as leaving. Resetting the inside state without
    // a toast on dispose would lose this third message.
    scene.setRolePos(SceneManager::changeToPixsPoint({62, 114}));
    ASSERT_EQ(toasts.count(), 3);
    EXPECT_EQ(toasts.all[0].content, "离开修炼区！");
    EXPECT_EQ(toasts.all[1].content, "进入修炼区！");
    EXPECT_EQ(toasts.all[2].content, "离开修炼区！");
}

TEST_F(SceneModel, ClearingKeepsThePositionAndLeavingKeepsOnlyTheRolesState) {
    build(101);
    scene.setRolePos(Point(1000, 700));
    scene.addMonster(element<MonsterVo>(1, 7));
    EXPECT_EQ(scene.getMonsterVoByTypeid(7), scene.getMonster(1));
    scene.clearElement();
    EXPECT_FALSE(scene.getMonster(1));
    EXPECT_TRUE(scene.focusPos());

    scene.addNPC(element<NPCVo>(1, 7));
    scene.setIsFighting(true);
    scene.setIsAutoFight(true);
    scene.setSceneRestrict({1, 3, 1});
    scene.dispose();
    EXPECT_FALSE(scene.getNPCVoByTypeId(7) || scene.rolePos() || scene.focusPos() || scene.isFighting());
    EXPECT_TRUE(scene.isAutoFight());
    scene.removeRestrict(2);
    // Removing 2, which is not listed, changes nothing. Removing 1 drops only its first
    // occurrence, so {1, 3, 1} becomes {3, 1}.
    scene.removeRestrict(1);
    EXPECT_THAT(scene.sceneRestrict(), ElementsAre(3, 1));
}

TEST_F(SceneModel, RemovalsFollowTheRuleOfTheirKind) {
    Heard npcs(scene, SceneManager::REMOVENPC);
    Heard monsters(scene, SceneManager::REMOVEMONSTER);
    Heard players(scene, SceneManager::REMOVEPLAYER);
    Heard exits(scene, SceneManager::REMOVEEXIT);
    Heard lessons(bus, EventName::TASK_GUIDER_FOR_HANG);
    PlayerBaseVo& role = ownRole();
    role.id = 9;
    role.setHp(50);
    scene.addMonster(element<MonsterVo>(2, 41044));
    for (const int index : {4, 5}) {
        auto exit = make<ExitVo>();
        exit->index = index;
        scene.addExit(exit);
    }

    scene.removeNPC(1);
    scene.removeMonster(1);
    scene.removeMonster(2);
    scene.removePlayer(1);
    scene.removePlayer(9);
    scene.removeAllExit();
    // NPC 1 was never added and its removal is still announced, whereas the unknown monster 1
    // stays silent.
    EXPECT_THAT(npcs.all, ElementsAre(1));
    EXPECT_THAT(monsters.all, ElementsAre(2));
    // The lesson event carries the monster's id, 2, and not its type id.
    EXPECT_THAT(lessons.all, ElementsAre(2));
    EXPECT_THAT(players.all, ElementsAre(1));
    EXPECT_THAT(exits.all, ElementsAre(4, 5));
    // Removing the own role, id 9, sends no player event but sets its health to zero.
    EXPECT_EQ(role.hp(), 0);
}

TEST_F(SceneModel, TheMysteriousShopkeeperAppearsOnlyWhenCalledInHisScenes) {
    Heard shown(scene, SceneManager::ADDNPC);
    scene.addNPC(element<NPCVo>(1, 21048));
    scene.addNPC(element<NPCVo>(2, 21051));
    scene.currentId = 1007;
    scene.showMysteriousShopNPC();
    // Adding these two types stores them without an announcement, and the call in scene 1007 shows
    // neither.
    EXPECT_EQ(shown.count(), 0);
    scene.currentId = 51012;
    scene.showMysteriousShopNPC();
    EXPECT_THAT(shown.all, ElementsAre(scene.getNPC(2)));
}

TEST_F(SceneModel, TheFirstLevelRangeThatFitsIsPreloaded) {
    scene.xml = Xml::parse("<map><lev range='1-10'><source id='110'/><source id='5'/></lev>"
                           "<lev range='10-20'><source id='6'/></lev></map>");
    // Both ends of a range are inclusive, so level 10 fits both entries and document order
    // decides.
    EXPECT_THAT(scene.mapsToPreload(10), ElementsAre(110, 5));
    EXPECT_THAT(scene.mapsToPreload(21), ElementsAre());
    scene.perLoadMapSource({110});
    settle();
    EXPECT_EQ(http.requests("scene/110/map.xx").size(), 1U);
    EXPECT_EQ(http.requests("scene/110/front/small.jpg").size(), 1U);
}

TEST_F(SceneModel, TheBannerShowsCentredWhileTheRoleWalksByItself) {
    const auto layer = make<Sprite>();
    LayerManager::setLayer(Layer::Guide, layer);
    // The controller is created before walking starts, so that it exists when the banner is called
    // for.
    SpecialEffectController::getInstance();
    MapManager::getInstance().contiueAutoPath();
    // A repeated call must not stack a second banner.
    MapManager::getInstance().contiueAutoPath();
    ASSERT_EQ(layer->numChildren(), 1);
    const auto banner = layer->getChildAt(0);
    EXPECT_EQ(Point(banner->x(), banner->y()), Point(290, 100));
    resizeScreen(1001, 600);
    // The banner is 220 wide by these numbers: (800 - 220) / 2 = 290, and (1001 - 220) / 2 = 390.5
    // comes out as 390.
    EXPECT_EQ(banner->x(), 390);
    MapManager::getInstance().cancelAutoPath();
    EXPECT_EQ(layer->numChildren(), 0);
}

} // namespace
} // namespace korivan::test
