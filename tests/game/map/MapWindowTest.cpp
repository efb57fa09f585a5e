#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "game/actors/NPC.hpp"
#include "game/daily/records.hpp"
#include "game/dialog/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneInfoVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/view/FlagElement.hpp"
#include "game/map/view/IconTree.hpp"
#include "game/map/view/SmallElement.hpp"
#include "game/map/view/SmallMap.hpp"
#include "game/quests/events.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/TeamModel.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/everyActivity.hpp"
#include "harness/sceneActors.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "ui/tree/TreeDataProvider.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include "formats/Xml.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <set>

namespace korivan::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> rowsOf(const Screen& screen, std::string_view listName) {
    std::vector<std::string> rows;
    for (const ListItem& item : screen.get<IconTree>(listName)->dataProvider()->items()) {
        rows.push_back(*TreeDataProvider::nodeOf(item)->field("name"));
    }
    return rows;
}

/// A point of a row, that far from the list's left edge.
Point onRow(const Screen& screen, std::string_view listName, int row, double x) {
    return screen.get(listName)->localToGlobal({x, 46.0 * row + 25});
}
constexpr double kOnIcon = 50;

class MapWindowTest : public InWorld {
protected:
    MapWindowTest() {
        contents.d_npcList = {{1, 11, "村长", 20, 30, 2001, ""},
                              {2, 12, "青萝", 18, 17, 2002, "药商"},
                              {3, 13, "石坚", 6, 18, 2003, "铁匠"}};
        contents.a_exitList = {{1, 102, "落霞岭", 32, 29}, {2, 125, "禁地", 14, 53}};
    }
    void SetUp() override {
        InWorld::SetUp();
        player.tap("mapBtn");
    }

    static SceneManager& model() { return SceneManager::getInstance(); }
    template <class Record>
    std::vector<Ref<SmallElement>> marks() {
        auto found = screen.findAll<SmallElement>();
        std::erase_if(found, [](const Ref<SmallElement>& mark) {
            return !mark->dataAs<Record>() || mark->name() == "roleMark";
        });
        return found;
    }
};

TEST_F(MapWindowTest, TheListAndTheMarksFollowTheScene) {
    EXPECT_EQ(screen.textOf("position"), "(12,22)");
    model().addNPC(npcOf({1, 11, "村长", 20, 30, 2001, ""}));
    EXPECT_THAT(rowsOf(screen, "currentList"),
                ElementsAre("地图出口", "落霞岭", "禁地", "NPC", "铁匠石坚", "药商青萝", "村长"));
    ASSERT_EQ(marks<NPCVo>().size(), 3U);
    EXPECT_DOUBLE_EQ(marks<NPCVo>().back()->x(), 240);
    EXPECT_DOUBLE_EQ(marks<NPCVo>().back()->y(), 900 / (1700.0 / 380));

    model().removeNPC(2);
    model().removeExit(1);
    EXPECT_THAT(rowsOf(screen, "currentList"), ElementsAre("地图出口", "禁地", "NPC", "铁匠石坚", "村长"));
    EXPECT_EQ(marks<ExitVo>().size(), 1U);
    EXPECT_EQ(marks<NPCVo>().size(), 2U);
}

TEST_F(MapWindowTest, TheMKeyTogglesItWhileTheRoleLives) {
    player.key('M');
    EXPECT_FALSE(screen.has("mapView"));
    player.key('M');
    EXPECT_TRUE(screen.has("mapView"));
    ownRole().setHp(0);
    player.key('M');
    EXPECT_TRUE(screen.has("mapView"));
}

TEST_F(MapWindowTest, ATapWalksThereBehindAFlagAndADashedPath) {
    player.tap(screen.get("smallMap")->localToGlobal({200, 290}));
    advance(500);
    EXPECT_TRUE(screen.has<FlagElement>());
    EXPECT_FALSE(screen.get<Shape>("path")->graphics().empty());

    advance(15000);
    EXPECT_EQ(screen.textOf("position"), "(16,43)");
    EXPECT_FALSE(screen.has<FlagElement>());
    EXPECT_TRUE(screen.get<Shape>("path")->graphics().empty());
}

TEST_F(MapWindowTest, MonstersShowOnlyInDungeonsAndTeamMatesOnlyInTheSameScene) {
    server.push(12007, monsterAt(50, {14, 22}));
    server.push(12003, playerAt(60, {13, 22}));
    EXPECT_TRUE(marks<MonsterVo>().empty());
    EXPECT_TRUE(marks<PlayerBaseVo>().empty());

    const auto mate = make<TeamUserVO>();
    mate->id = 61;
    TeamModel::getInstance().addUser(mate);
    for (const auto& [id, scene, shown] :
         {std::tuple(62, 101, 0U), {61, 101, 1U}, {61, 102, 0U}, {61, 101, 1U}}) {
        model().teamMateMove(id, scene, 10, 10);
        EXPECT_EQ(marks<TeamUserVO>().size(), shown);
    }
    TeamModel::getInstance().removeAllUsers();
    EXPECT_TRUE(marks<TeamUserVO>().empty());

    contents = {};
    enterScene(920, {5, 31});
    if (!screen.has("mapView")) {
        player.tap("mapBtn");
    }
    server.push(12007, monsterAt(51, {8, 31}));
    EXPECT_EQ(marks<MonsterVo>().size(), 1U);
    EXPECT_TRUE(rowsOf(screen, "currentList").empty());
}

TEST_F(MapWindowTest, OtherPlayersAreMarkedOnlyWhereTheKindOfSceneShowsThem) {
    const auto playerOf = [](int id, int isDart, const char* guild) {
        auto player = make<PlayerBaseVo>();
        player->id = id;
        player->isDart = isDart;
        player->setBangName(guild);
        player->x = 600;
        player->y = 300;
        return player;
    };
    const struct {
        const char* what;
        int sceneId;
        int kind;
        const char* ownGuild;
        Ref<PlayerBaseVo> player;
        bool marked;
    } cases[] = {
        {"an ordinary scene", 300, 1, "", playerOf(70, 0, ""), false},
        {"a battlefield", 300, 6, "", playerOf(71, 0, ""), true},
        {"scene 760 never", 10760, 6, "", playerOf(72, 0, ""), false},
        {"a guild war, another guild", 300, 9, "青云", playerOf(73, 0, "天音"), false},
        {"a guild war, a flag carrier", 300, 9, "青云", playerOf(74, 10, "天音"), true},
        {"a guild war, the own guild", 300, 9, "青云", playerOf(75, 0, "青云"), true},
        {"a guild war, neither in a guild", 300, 9, "", playerOf(76, 0, ""), true},
        {"never the own role", 300, 6, "", RoleManager::getInstance().roleBaseInfo, false},
    };
    for (const auto& each : cases) {
        auto map = make<SceneInfoVo>();
        map->id = std::to_string(each.sceneId % 10000);
        map->type = each.kind;
        map->width = 1980;
        map->height = 1980;
        map->maskData.assign(66, std::vector<int>(33));
        model().currentId = each.sceneId;
        model().buildScene(map);
        ownRole().setBangName(each.ownGuild);
        model().addPlayer(each.player);
        EXPECT_EQ(marks<PlayerBaseVo>().size(), each.marked ? 1U : 0U) << each.what;
        model().removePlayer(each.player->id);
        EXPECT_TRUE(marks<PlayerBaseVo>().empty()) << each.what;
    }
}

TEST_F(MapWindowTest, TheIconTeleportsAfterAQuestionUnlessTheRoleIsAVip) {
    player.tap(onRow(screen, "currentList", 2, kOnIcon));
    EXPECT_TRUE(screen.shows("该出入口不可传送"));
    player.tap(onRow(screen, "currentList", 4, 75));
    EXPECT_FALSE(screen.has<Alert>());
    server.expectNone(30091);

    player.tap(onRow(screen, "currentList", 1, kOnIcon)).tapText("是");
    EXPECT_EQ(server.expect(30091).body(), (Bytes{0, 3, 0, 0, 0, 102, 0, 3}));
    server.push(30091, SCMD30091{7});
    EXPECT_TRUE(screen.shows("无传送石"));

    ownRole().setVipType(1);
    player.tap(onRow(screen, "currentList", 5, kOnIcon));
    EXPECT_EQ(server.expect(30091).body(), (Bytes{0, 1, 0, 0, 0, 12, 0, 3}));
}

TEST_F(MapWindowTest, OnlyThePlacesOfThisWorldCanBeChosen) {
    std::set<std::string> scenes;
    const Xml world = Xml::parse(AppFolder(appFolder()).read("standin/world.xml").value_or(Bytes()));
    for (const Xml& scene : world.children("scene")) {
        scenes.insert("m" + scene.attr("id"));
    }
    player.tapText("世界");
    const Ref<DisplayObjectContainer> map = screen.get("m300")->parent();
    for (int index = 1; index < map->numChildren(); ++index) {
        const std::string name = map->getChildAt(index)->name();
        EXPECT_TRUE(scenes.contains(name)) << name << " is drawn as a place that can be reached";
    }
    for (const char* beyond : {"far250", "far100"}) {
        player.tap(beyond);
        server.expectNone(12023);
        EXPECT_TRUE(screen.get("worldOverview")->visible()) << beyond;
        EXPECT_FALSE(screen.has("otherList")) << beyond;
    }
}

// The scroll lays the places out as one walks between them: the village's door to the ridge is on its east
// edge and its door to the city on its south edge, and the ridge's to 牧野 on its east edge.
TEST_F(MapWindowTest, TheWorldMapLaysThePlacesOutAsTheDoorsBetweenThemLie) {
    struct Road {
        const char* from;
        const char* to;
        Point way;
    };
    const Point east{1, 0};
    const Point west{-1, 0};
    const Point south{0, 1};
    player.tapText("世界");
    const auto centreOf = [this](const char* symbol) {
        const Ref<DisplayObject> place = screen.get(symbol);
        const Rect bounds = place->localBounds();
        return place->localToGlobal({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    };
    for (const Road& road : {Road{"m101", "m102", east}, Road{"m101", "m300", south},
                             Road{"m102", "m101", west}, Road{"m102", "m105", east}}) {
        const Point from = centreOf(road.from);
        const Point to = centreOf(road.to);
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double along = dx * road.way.x + dy * road.way.y;
        EXPECT_GT(along, std::hypot(dx, dy) * std::cos(std::numbers::pi / 4))
            << road.to << " lies the other way from " << road.from << ": " << dx << ", " << dy;
    }
}

TEST_F(MapWindowTest, TheSceneUnderThePointerGlowsAndAnEmptyCornerLetsItsNeighbourThrough) {
    player.tapText("世界");
    const auto glows = [this](const char* symbol) { return !screen.get(symbol)->filters().empty(); };
    player.moveTo("m300");
    EXPECT_TRUE(glows("m300"));
    player.moveTo("m102");
    EXPECT_TRUE(glows("m102"));
    EXPECT_FALSE(glows("m300"));
    player.moveTo("m102");
    EXPECT_TRUE(glows("m102")) << "it keeps its glow";

    const Ref<DisplayObject> symbol = screen.get("m300");
    const Rect bounds = symbol->localBounds();
    player.moveTo(symbol->localToGlobal({bounds.x + 1, bounds.y + 1}));
    EXPECT_FALSE(glows("m300"));
    EXPECT_FALSE(glows("m102"));
    EXPECT_EQ(symbol->parent()->getChildIndex(symbol), 2);
}

TEST_F(MapWindowTest, ALateDescriptionOnlyFillsTheCacheAndARepeatedIdStopsNothing) {
    player.tapText("世界").tap("far100").tap("m102").tapText("返回").tap("m300");
    EXPECT_EQ(server.count(12023), 2);
    server.clear();
    server.push(12023, SCMD12023{102,
                                 {{1, 21, "猎户", 7, 18, 0, ""},
                                  {1, 21, "猎户", 7, 18, 0, ""},
                                  {2, 22, "道人", 9, 9, 0, ""}},
                                 {}});
    EXPECT_EQ(screen.textOf("otherName"), "开天城");
    EXPECT_TRUE(rowsOf(screen, "otherList").empty());

    player.tapText("世界").tap("m102");
    server.expectNone(12023);
    EXPECT_THAT(rowsOf(screen, "otherList"), ElementsAre("NPC", "猎户", "道人"));
    EXPECT_EQ(marks<NPCVo>().size(), 2U);

    player.tap(onRow(screen, "otherList", 2, kOnIcon)).tapText("是");
    EXPECT_EQ(server.expect(30092).body(),
              (Bytes{0, 1, 0, 0, 0, 22, 0, 3, 0, 0, 0, 102, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(MapWindowTest, TapsOnAnotherSceneStartTheWalkAcrossScenes) {
    Heard walks(GameDispatcher::getInstance(), EventName::FIND_ELEMENT);
    player.tapText("世界").tap("m300");
    server.push(12023, SCMD12023{300, {{1, 21, "城主", 11, 19, 0, ""}}, {{1, 102, "落霞岭", 16, 60}}});
    const auto tapAt = [&](Point stagePoint) {
        player.tap(stagePoint);
        return std::get<FindVo>(walks.last());
    };
    EXPECT_EQ(tapAt(marks<NPCVo>().front()->localToGlobal()), (FindVo{1, 300, 21}));
    EXPECT_EQ(tapAt(marks<ExitVo>().front()->localToGlobal()), (FindVo{3, 102, 0, -1000, -1000}));
    EXPECT_EQ(tapAt(screen.get("smallWorld")->localToGlobal({210, 193})), (FindVo{3, 300, 0, 16, 33}));

    model().walkComplete();
    EXPECT_TRUE(screen.has<FlagElement>());
}

class MapOnStandIn : public WithStandIn {};

TEST_F(MapOnStandIn, AStoneTakesTheRoleToAnNpcOfAnotherScene) {
    constexpr int kTransferStone = 28201;
    const int stones = GoodsListManage::getInstance().getGoodsNumByTypeId(kTransferStone);
    player.tap("mapBtn").tap(screen.get("smallMap")->localToGlobal({200, 290}));
    advance(500);
    screen.shot("map_current");
    player.tapText("世界").moveTo("m300");
    screen.shot("map_world");
    player.tap("m300");
    advance(500);
    screen.shot("map_other");

    // With the city's exits folded away its first NPC stands under the NPCs' branch.
    player.within("otherList").tapText("地图出口");
    player.tap(onRow(screen, "otherList", 2, kOnIcon)).tapText("是");
    advance(3000);
    EXPECT_EQ(SceneManager::getInstance().currentId, 300);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kTransferStone), stones - 1);
}

class MapOfTheCity : public WithStandIn {
protected:
    MapOfTheCity() {
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }
    /// On the world page's list of the city, the teleport icon of the NPC of that type, and 是.
    void teleportToTheCitys(int typeId) {
        player.tap("mapBtn").tapText("世界").tap("m300");
        advance(500);
        teleportByTheList("otherList", typeId);
    }
    /// On the open map's list of that name, the teleport icon of the NPC of that type, and 是.
    void teleportByTheList(const std::string& listName, int typeId) {
        const Ref<IconTree> list = screen.get<IconTree>(listName);
        const int row = list->showNode(list->exposeNode("typeId", std::to_string(typeId)));
        ASSERT_GE(row, 0);
        list->scrollToIndex(row);
        advance(100);
        player.tap(list->localToGlobal({kOnIcon, 46.0 * row - list->verticalScrollPosition() + 25}));
        player.within(screen.find<Alert>()).tapText("是");
        advance(2000);
    }
};

TEST_F(MapOfTheCity, NamesTheMarksWithoutPilingThemUpAndListsEachNpcsTitleApart) {
    player.tap("mapBtn");
    advance(500);
    std::vector<Rect> shown;
    int hidden = 0;
    for (const Ref<DisplayObject>& name : screen.within("smallMap").findAll("markName")) {
        if (!name->visible()) {
            ++hidden;
            continue;
        }
        const Rect bounds = name->getBounds(*screen.get("smallMap"));
        for (const Rect& other : shown) {
            EXPECT_FALSE(bounds.intersects(other)) << name.as<CustomTextfield>()->text();
        }
        shown.push_back(bounds);
    }
    EXPECT_GT(shown.size(), 12U) << hidden << " hidden";
    // The latest NPC with a shop title stands at the top of the list.
    EXPECT_TRUE(screen.within("currentList").shows("丁香（杂货商人）"));
    EXPECT_FALSE(screen.shows("杂货商人丁香"));
    screen.shot("map-city");
    screen.shot("map-city-1920", {1920, 1080});
}

TEST_F(MapOfTheCity, ATapOnANameTakesNoOtherMark) {
    // 月老's name, put where it fitted beside the mark of 跑商商人, whose own name had no room, read as his:
    // a tap on it walked the role to the trader and opened his talk.
    player.tap("mapBtn");
    advance(500);
    const std::vector<Ref<SmallElement>> marks = screen.within("smallMap").findAll<SmallElement>();
    int names = 0;
    for (const Ref<SmallElement>& mark : marks) {
        const Ref<DisplayObject> name = mark->findChild("markName");
        if (!name || !name->visible()) {
            continue;
        }
        ++names;
        const Rect box = name->stageBounds();
        for (const Point at :
             {box.topLeft(), Point(box.x, box.center().y), box.center(),
              Point(box.right() - 1, box.center().y), Point(box.right() - 1, box.bottom() - 1),
              Point(box.x, box.bottom() - 1), Point(box.right() - 1, box.y)}) {
            player.moveTo(at);
            for (const Ref<SmallElement>& other : marks) {
                // The role's own arrow walks over the names, and a tap never goes to it.
                if (other->name() == "roleMark") {
                    continue;
                }
                const Ref<NPCVo> npc = other->dataAs<NPCVo>();
                EXPECT_TRUE(other == mark || !other->isHit())
                    << name.as<CustomTextfield>()->text() << " takes the mark of " << (npc ? npc->name : "?");
            }
        }
    }
    EXPECT_GT(names, 12);
    screen.shot("map-city-names");
}

// The stone's teleport to an NPC chosen on the world page closes the map once the role stands beside him, in
// the scene it is in as from another: the map stayed open over the city, hiding him. 诛仙使者 stands apart
// before the gate of 开天阵, and a tap on him opens his own talk, where beside 荣誉使者 it reached the other.
TEST_F(MapOfTheCity, AStoneToAnNpcClosesTheMapBesideHim) {
    constexpr int kZhuXianEnvoy = 20912;
    for (const int from : {300, 101}) {
        SCOPED_TRACE(from);
        standin::moveToScene(role, from, TilePoint{12, 22});
        advance(3000);
        teleportToTheCitys(kZhuXianEnvoy);
        ASSERT_EQ(SceneManager::getInstance().currentId, 300);
        EXPECT_FALSE(screen.has("mapView"));
        const TilePoint at = standin::tileOf(role);
        EXPECT_LE(std::abs(at.x - 26) + std::abs(at.y - 58), 3) << at.x << ", " << at.y;
    }
    Heard talks(bus(), EventName::SHOW_NPC_DIALOG);
    const std::vector<Ref<NPC>> npcs = screen.findAll<NPC>();
    const auto envoy = std::ranges::find_if(
        npcs, [](const Ref<NPC>& npc) { return npc->npcVo && npc->npcVo->typeId == kZhuXianEnvoy; });
    ASSERT_NE(envoy, npcs.end());
    player.tap(*envoy);
    ASSERT_TRUE(advanceUntil([&] { return !talks.all.empty(); }, 5000));
    EXPECT_THAT(talks.all, testing::Each(kZhuXianEnvoy));
    screen.shot("map-stone-to-the-zhuxian-envoy");
}

// A tap on a near NPC's mark walks the role to him, and the map goes by itself as his talk opens: the player
// who reached for its ✕ 0.8 s after the tap on the mark came down on the 地图 button that the ✕ had stood
// over, and the map came back over the talk, as if the ✕ had taken nothing.
TEST_F(MapOfTheCity, TheCloseButtonOfTheMapThatWentWithTheTalkOpensItNotAgain) {
    constexpr int kTowerKeeper = 21100;
    deviceWindow.resize({1920, 1080});
    advance(1000);
    Heard<int> talks(bus(), EventName::SHOW_NPC_DIALOG);
    player.tap("mapBtn");
    advance(500);
    const Point close = player.locate("mapView/closeBtn");
    for (const Ref<SmallElement>& mark : screen.within("smallMap").findAll<SmallElement>()) {
        if (const Ref<NPCVo> npc = mark->dataAs<NPCVo>(); npc && npc->typeId == kTowerKeeper) {
            player.tap(mark);
        }
    }
    advance(800);
    ASSERT_FALSE(talks.all.empty()) << "no talk";
    ASSERT_FALSE(screen.has("mapView"));
    ASSERT_EQ(screen.stage().targetAt(close)->name(), "mapBtn") << "the ✕ stood over the map's button";
    player.tap(close);
    advance(500);
    EXPECT_FALSE(screen.has("mapView")) << "the map came back over the talk";
    EXPECT_TRUE(screen.shows("单人诛魔阵"));
    player.tap("mapBtn");
    advance(500);
    EXPECT_TRUE(screen.has("mapView")) << "a later tap on 地图 is the player's own";
}

// An NPC who stands in two scenes is gone to in the one chosen on the map: the city's 月老 took the role into
// the wedding hall, where the other stands.
TEST_F(MapOfTheCity, AStoneToAnNpcGoesToTheSceneChosenOnTheMap) {
    constexpr int kMatchmaker = 21030;
    teleportToTheCitys(kMatchmaker);
    EXPECT_EQ(SceneManager::getInstance().currentId, 300);
    const TilePoint at = standin::tileOf(role);
    EXPECT_LE(std::abs(at.x - 30) + std::abs(at.y - 35), 3) << at.x << ", " << at.y;
}

TEST_F(MapOfTheCity, AStoneToAnNpcOnTheCurrentPageGoesToTheOneOfThisScene) {
    constexpr int kMatchmaker = 21030;
    player.tap("mapBtn");
    advance(500);
    teleportByTheList("currentList", kMatchmaker);
    EXPECT_EQ(SceneManager::getInstance().currentId, 300) << "the wedding hall's 月老 took the stone";
    const TilePoint at = standin::tileOf(role);
    EXPECT_LE(std::abs(at.x - 30) + std::abs(at.y - 35), 3) << at.x << ", " << at.y;
}

TEST_F(MapOfTheCity, AnExitChosenInTheListIsTakenByARoleInAutoFight) {
    player.tap("UI_pkAutoBtn");
    advance(500);
    player.tapText("开始挂机");
    advance(1000);
    ASSERT_TRUE(SceneManager::getInstance().isAutoFight());
    player.tap("mapBtn");
    advance(500);
    player.within("currentList").tapText("开天阵一层");
    advance(20'000);
    EXPECT_EQ(SceneManager::getInstance().currentId % 10000, 1046) << "the role stopped on the gate";
    EXPECT_FALSE(SceneManager::getInstance().isAutoFight());
}

/// A role by 月老 in the city, on a screen of each size, where the window's close button lies over the HUD's
/// map button.
class MapOverItsButton : public BeforeStandIn, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        role.record.a_mapId = 300;
        role.record.b_x = 19;
        role.record.c_y = 28;
        deviceWindow.resize(GetParam());
        enterWorld();
        advance(2000);
        closeWhatOpensByItself(*this);
        player.tap("mapBtn");
        advance(500);
        ASSERT_TRUE(screen.has("mapView"));
    }

    Point onClose() { return player.locate("mapView/closeBtn"); }
};

// A second tap on the close button, or one on it as the window goes by itself, reaches nothing under it: the
// map button there would open the map again, and the close button would seem to have done nothing.
TEST_P(MapOverItsButton, ATapOnTheCloseButtonJustAfterTheWindowWentLeavesItClosed) {
    const Point close = onClose();
    ASSERT_TRUE(screen.get("mapBtn")->stageBounds().contains(close)) << "the map button lies elsewhere";
    player.tap(close);
    advance(150);
    player.tap(close);
    advance(300);
    EXPECT_FALSE(screen.has("mapView")) << "a double tap on the close button opened the map again";
    screen.shot(fmt::format("map-closed-by-a-double-tap-{}", GetParam().width));

    // 月老's talk, from a tap on his mark, closes the map as the player's finger goes for the close button.
    player.tap("mapBtn");
    advance(500);
    for (const Ref<SmallElement>& mark : screen.findAll<SmallElement>()) {
        if (const auto npc = mark->dataAs<NPCVo>(); npc && npc->name == "月老") {
            // On the mark itself, wherever its name stands.
            player.tap(mark->localToGlobal({0, 0}));
        }
    }
    ASSERT_TRUE(advanceUntil([this] { return screen.has("dialogView"); }));
    EXPECT_FALSE(screen.has("mapView"));
    advance(100);
    player.tap(close);
    advance(300);
    EXPECT_FALSE(screen.has("mapView")) << "the tap meant for the close button opened the map again";
    EXPECT_TRUE(screen.has("dialogView"));

    // Later, the map button opens the map as ever.
    advance(1000);
    player.tap("mapBtn");
    advance(500);
    EXPECT_TRUE(screen.has("mapView"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapOverItsButton,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720},
                                         WindowSize{1920, 1080}));

} // namespace
} // namespace korivan::test
