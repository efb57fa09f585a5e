/*
 * Drives automatic walking through the whole client: a raised event or a server push sets a goal,
 * virtual time passes, and the tests read where the role stands, what was sent and which window
 * event was heard. Goals live in singletons, with MapManager holding the goal and the running
 * flag, TaskController a monster target and TaskDataModel the hunt flag, so what one step leaves
 * there is visible to the next. The fixture lays out a small world in which the server's part,
 * such as a scene change, is played by the test after the client has asked for it.
 */
#include "game/arena/events.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/records.hpp"
#include "game/bag/events.hpp"
#include "game/daily/events.hpp"
#include "game/dating/events.hpp"
#include "game/dialog/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/festivals/events.hpp"
#include "game/friends/events.hpp"
#include "game/guild/events.hpp"
#include "game/items/events.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/mentoring/events.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/monsterHunt.hpp"
#include "game/quests/questFixtures.hpp"
#include "game/scene/FlyGuide.hpp"
#include "game/scene/Scene.hpp"
#include "game/sealing/events.hpp"
#include "game/shops/events.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/sync/records.hpp"
#include "game/workshop/events.hpp"
#include "harness/Heard.hpp"
#include "harness/hex.hpp"
#include "platform/Random.hpp"

#include <functional>

namespace korivan::test {
namespace {

// The tile in scene 101 on which the role starts, so finding the role here again means that no
// walk has moved it.
constexpr TilePoint kVillage{12, 22};
constexpr TilePoint kValley{5, 22};

class AutoWalkTest : public WithQuestLists {
protected:
    AutoWalkTest() {
        // Scenes 102 and 300 are joined only through 101, and any other number, such as 999, has
        // no route.
        worldGraph.list = {{101, {102, 300}}, {102, {101}}, {300, {101}}};
        contents.a_exitList = {{1, 102, "落霞岭", 16, 25}};
        // The NPC has two numbers: goals and links name its type, 10101, while the dialog event
        // carries its id in the scene, 501.
        contents.d_npcList = {{501, 10101, "村长", 12, 17, 2001, ""}};
    }

    // Puts a monster of type 7 on row 22, the role's own row, so that x alone decides its
    // distance. The second that passes lets it appear before the caller goes on.
    void addWolf(int id, int x) {
        server.push(
            12007,
            SCMD12007{
                .a_x = x, .b_y = 22, .c_id = id, .c_typeId = 7, .d_hp = 9, .f_hp_lim = 9, .i_name = "灰狼"});
        advance(1000);
    }

    static const std::optional<FindVo>& goal() { return MapManager::getInstance().findVo(); }
    static TilePoint roleTile() { return SceneManager::getInstance().roleTilePos().value(); }

    // Needs the role in 101 with the exit still in place. The goal makes the role walk to the
    // exit, where the client asks for scene 102 by 12005; the helper then answers by entering the
    // scene at kValley. A failed ASSERT_TRUE leaves just this helper, and the calling test runs
    // on.
    void walkIntoValley(const FindVo& target) {
        raise(EventName::FIND_ELEMENT, target);
        ASSERT_TRUE(advanceUntil([this] { return server.count(12005) > 0; }));
        EXPECT_EQ(server.expect<CCMD12005>().a_id, 102);
        // Cleared before the entry, so that the village's exit and NPC are not laid out in the
        // valley as well.
        contents = {};
        enterScene(102, kValley);
    }
};

TEST_F(AutoWalkTest, SomeSceneIdsStandForOthers) {
    // Each row is target, current scene, scene meant. The same target can depend on where the role
    // stands: 190 means 191 when asked from 191, but 101 when asked from 300.
    const std::array<int, 3> cases[] = {
        {100, 300, 300}, {190, 191, 191}, {190, 300, 101}, {102, 190, 102}, {-100, 101, 300}};
    for (const auto& [target, current, meant] : cases) {
        EXPECT_EQ(TaskController::redressFindSceneId(target, current), meant) << target;
    }
    EXPECT_TRUE(TaskController::checkFindSceneId(101, 191));
    EXPECT_FALSE(TaskController::checkFindSceneId(100, 110));

    // The monster goal in 930 is turned into a walk to an NPC in 102, and its tile 3, 4 is carried
    // over unchanged.
    raise(EventName::FIND_ELEMENT,
          FindVo{.type = FindVo::kMonster, .sceneId = 930, .npcId = 7, .x = 3, .y = 4});
    // The sample world's 巡山道人 keeps 神龙潭 on the ridge itself.
    EXPECT_EQ(goal(), (FindVo{FindVo::kNpc, 102, 20220, 3, 4}));
    // Scene 999 is not in the world graph, so this link must leave no walk running, although a
    // goal was set just before.
    raise(EventName::WAYFINDING, "1,999,5");
    EXPECT_FALSE(MapManager::getInstance().isAutoFindPath());
}

TEST_F(AutoWalkTest, AReachedTileIsForgottenAndALeftOverMonsterDoesNotMoveIt) {
    // A monster target in another scene is left standing on purpose: following it from 102 would
    // lead back through 101, away from the tile asked for below.
    TaskController::setAutoFindMonster(
        {.type = FindVo::kMonster, .sceneId = 300, .npcId = 7, .x = 7, .y = 19});
    walkIntoValley({.type = FindVo::kExactTile, .sceneId = 102, .x = 10, .y = 22});
    advance(5000);
    EXPECT_EQ(roleTile(), (TilePoint{10, 22}));
    EXPECT_FALSE(MapManager::getInstance().isAutoFindPath());

    // The scene changes right after this four-tile walk is asked for. Its goal belongs to 102, so
    // in 101 the role has to stay on the tile where it came in.
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kExactTile, .sceneId = 102, .x = 14, .y = 22});
    enterScene(101, kVillage);
    advance(5000);
    EXPECT_EQ(roleTile(), kVillage);
}

TEST_F(AutoWalkTest, AWalkToASceneEndsOnArrival) {
    // With no element or tile named, entering the scene is the whole goal, so both the goal and
    // the running flag must be gone at once.
    walkIntoValley({.sceneId = 102});
    EXPECT_FALSE(goal() || MapManager::getInstance().isAutoFindPath());
}

/// A seated role that is sent somewhere first gets up, and then walks on, or says why it stays.
TEST_F(AutoWalkTest, ASeatedRoleGetsUpAndWalksOnAndTheBannerLastsOnlyAsLongAsAWalk) {
    const auto sitDown = [this] {
        server.push(13015, SCMD13015{.a_id = role.d_id, .b_code = SCMD13015::kSat});
        advance(500);
        ASSERT_EQ(Scene::getInstance().getRolePose(), PoseState::SIT);
    };
    // The client has to have asked to stand up before this is called, since expect() takes that
    // request and answers it. A walk begun while still seated would fail here.
    const auto standUp = [this] {
        server.expect(13015).reply(SCMD13015{.a_id = role.d_id, .b_code = SCMD13015::kStood});
    };
    MapManager& walk = MapManager::getInstance();
    Heard talks(bus(), EventName::SHOW_NPC_DIALOG);

    sitDown();
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kNpc, .sceneId = 101, .npcId = 10101});
    standUp();
    ASSERT_TRUE(advanceUntil([&] { return talks.count() > 0; })) << "the role got up and went to the NPC";
    EXPECT_EQ(talks.last(), 501);
    EXPECT_FALSE(walk.isAutoFindPath());

    sitDown();
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kExactTile, .sceneId = 101, .x = 16, .y = 22});
    standUp();
    ASSERT_TRUE(advanceUntil([] { return roleTile() == TilePoint{16, 22}; }));
    // The role's tile can match before the walk has been wound up, so a little more time passes
    // before the flag is read.
    advance(500);
    EXPECT_FALSE(walk.isAutoFindPath());

    // Refused to get up: no walk runs, and the banner says none does.
    sitDown();
    raise(EventName::FIND_ELEMENT, FindVo{.type = FindVo::kExactTile, .sceneId = 101, .x = 12, .y = 22});
    server.expect(13015).reply(SCMD13015{.a_id = role.d_id, .b_code = 2});
    advance(500);
    EXPECT_FALSE(walk.isAutoFindPath());
    // Still the tile of the walk before, not 12, 22, which shows that the refused goal was not
    // walked later either.
    EXPECT_EQ(roleTile(), (TilePoint{16, 22}));
}

TEST_F(AutoWalkTest, AMonsterIsPickedAtRandomUnlessTheRoleIsFighting) {
    addWolf(601, 16);
    addWolf(602, 12);
    addWolf(603, 14);
    // With the role at x 12, the wolves are 4, 0 and 2 tiles away. The high draw picks 601, the
    // farthest, which a choice by distance could not give; once isEnterFight is set, 602 on the
    // role's own tile is taken and no draw is needed.
    Random::getInstance().queue({0.99});
    EXPECT_EQ(getNearestMonsterId(Scene::getInstance(), 7), 601);
    SceneController::getInstance().isEnterFight = true;
    EXPECT_EQ(getNearestMonsterId(Scene::getInstance(), 7), 602);
    // No monster of type 8 is in the scene, and 0 stands for none.
    EXPECT_EQ(getNearestMonsterId(Scene::getInstance(), 8), 0);
}

TEST_F(AutoWalkTest, FromLevelThirtyAMonsterThatComesIntoSightIsLeftToAutoFight) {
    Heard handOvers(bus(), EventName::AOTO_FIGHT);
    // The link names scene 101 and monster type 7 while no such monster is in sight, so the hunt
    // flag stays up until the wolf arrives. Then the hand-over event is raised, 26001 goes out for
    // the same scene, and the flag drops.
    raise(EventName::WAYFINDING, "2,101,7,18,27");
    EXPECT_TRUE(TaskDataModel::getInstance().findMonster());
    addWolf(601, 16);
    ASSERT_TRUE(advanceUntil([&] { return handOvers.count() > 0; }));
    EXPECT_EQ(server.expect<CCMD26001>().sceneId, 101);
    EXPECT_FALSE(TaskDataModel::getInstance().findMonster());
}

TEST_F(AutoWalkTest, OnlyTheLastOfTwoLandingsIsActedOn) {
    Heard talks(bus(), EventName::SHOW_NPC_DIALOG);
    server.push(30027, SCMD30027{FindVo::kExit, 102});
    advance(1000);
    server.push(30027, SCMD30027{FindVo::kNpc, 10101});
    // By now 2400 ms have passed since the first landing and 1400 ms since the second, and the
    // role has not moved. The first is therefore no longer pending, and the walk that follows goes
    // to the NPC instead of the exit.
    advance(1400);
    EXPECT_EQ(roleTile(), kVillage);
    ASSERT_TRUE(advanceUntil([&] { return talks.count() > 0; }));
    EXPECT_EQ(talks.last(), 501);
}

TEST_F(AutoWalkTest, OnlyAYoungRoleIsWalkedByItsMainQuestAndTheFlightGuideHoldsItBack) {
    // At the fixture's own level even a completed main quest sets no goal; the same quest is
    // listed again below once the role is at 29.
    const TaskList flight = questOf(20304, {{.isComplete = true}}, QuestType::kMain);
    list({flight});
    EXPECT_FALSE(goal());

    role.j_level = 29;
    pushRole();
    // Level 29 is not enough by itself: neither an open main quest, nor quest 5, nor a completed
    // main quest in the second list, of quests not yet taken, starts a walk.
    list({questOf(40109, {{}}, QuestType::kMain), questOf(5)},
         {questOf(6, {{.isComplete = true}}, QuestType::kMain)});
    EXPECT_FALSE(goal());
    list({flight});
    advance(2000);
    EXPECT_EQ(roleTile(), kVillage);

    Heard talks(bus(), EventName::SHOW_NPC_DIALOG);
    // No new list is sent here. Removing the guide is enough to let the walk that was held back
    // begin.
    FlyGuide::getInstance().removeQingGong();
    EXPECT_TRUE(advanceUntil([&] { return talks.count() > 0; }));
}

TEST_F(AutoWalkTest, ALinkOfAWindowsKindOpensItAndWalksNowhere) {
    Heard bag(bus(), EventName::SHOW_UI_BAG);
    Heard pet(bus(), EventName::SHOW_UI_PET_FROM_TASK);
    Heard friends(bus(), EventName::OPEN_ADD_FRIEND);
    Heard guild(bus(), EventName::SHOW_UI_FACTION);
    Heard mentors(bus(), EventName::SHOW_UI_POTENTIAL_VIEW);
    Heard mentorPages(bus(), EventName::MENTORING_LOAD_POTENTIAL_LIST);
    Heard mall(bus(), EventName::SHOW_UI_MALL);
    Heard compose(bus(), EventName::SHOW_UI_EQUIPCOMPOSE);
    Heard farm(bus(), EventName::FARM_BTN_CLCIK);
    Heard dates(bus(), EventName::LOVE_HAVE_DATE);
    Heard workshop(bus(), EventName::SHOW_UI_BUILD);
    Heard blessing(bus(), EventName::GUILD_BLESSING_SHOW);
    Heard sealing(bus(), EventName::SHOW_SEAL_VIEW);
    Heard warehouse(bus(), EventName::SHOW_UI_WAREHOUSE);
    Heard mounts(bus(), EventName::SHOW_UI_HORSE);
    Heard arena(bus(), ArenaEvent::SHOW_UI_ARENA_VIEW);
    Heard soloStory(bus(), EventName::SHOW_UI_SINGLECOPY);
    Heard beastFights(bus(), BeastFightingEvent::SHOW_MAIN_WINDOW);
    Heard rollCards(bus(), EventName::USE_ROLLBOOKCARD);
    Heard itemTips(bus(), EventName::VIEW_DOUBLE_GOOD);
    // The Heard objects carry different payload types, so each is wrapped in one common function
    // type to fit the table. The wrapper keeps a reference, so the Heard objects must outlive the
    // table.
    const auto countOf = [](auto& heard) { return std::function<int()>([&heard] { return heard.count(); }); };
    const std::pair<const char*, std::function<int()>> cases[] = {
        {"4", countOf(bag)},          {"6", countOf(pet)},
        {"7", countOf(friends)},      {"8", countOf(guild)},
        {"9", countOf(mentors)},      {"10", countOf(mall)},
        {"11", countOf(compose)},     {"12", countOf(farm)},
        {"13", countOf(dates)},       {"14", countOf(workshop)},
        {"15", countOf(blessing)},    {"16", countOf(workshop)},
        {"17", countOf(sealing)},     {"18", countOf(warehouse)},
        {"22", countOf(mounts)},      {"23", countOf(mounts)},
        {"24", countOf(arena)},       {"25", countOf(soloStory)},
        {"26", countOf(beastFights)}, {"28", countOf(rollCards)},
        {"33", countOf(rollCards)},   {"40103,21020", countOf(itemTips)},
    };
    for (const auto& [link, heard] : cases) {
        // Some links share an event, as 14 and 16 or 22 and 23 do, so the check is for one more
        // than before and not for a total of one.
        const int before = heard();
        raise(EventName::WAYFINDING, link);
        EXPECT_EQ(heard(), before + 1) << link;
        if (std::string_view(link) == "11") {
            // Until the fusion window that it opens is closed again, by the windows of the later links.
            EXPECT_TRUE(TaskDataModel::getInstance().isNeedJudgeCompose);
        }
    }
    EXPECT_FALSE(goal());
    // Links 14 and 16 raise the same event and differ in the payload alone: 1 for the first, 0 for
    // the second.
    EXPECT_EQ(workshop.all, (std::vector<std::optional<int>>{1, 0}));
    EXPECT_EQ(mounts.last().open, 4);
    EXPECT_EQ(mentorPages.all, std::vector{1});
    EXPECT_EQ(dates.all, std::vector<std::string>{"have_date"});
    // In a link such as 40103,21020 the number after the comma is the item type that the tip
    // shows.
    EXPECT_EQ(itemTips.last().typeId, 21020);
    EXPECT_EQ(server.expect(30010).body(), hex("000B"));

    raise(EventName::WAYFINDING, "20");
    EXPECT_EQ(server.expect(30010).body(), hex("0009"));
    // Unlike the links above, this one does set a goal, and the number after the comma is its
    // scene.
    raise(EventName::WAYFINDING, "34,300");
    ASSERT_TRUE(goal());
    EXPECT_EQ(goal()->sceneId, 300);
}

} // namespace
} // namespace korivan::test
