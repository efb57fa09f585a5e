/*
 * Drives the quest window as a player would: quest lists are pushed from the server, the window is
 * opened by a tap, and the tests read its words or the requests it sends. Most cases push a new
 * list or role while the window is open, to see that the view keeps up. Request bodies are
 * compared as hex, so quest 11 appears as 0000000B.
 */
#include "game/quests/view/TaskView.hpp"

#include "game/bag/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/quests/events.hpp"
#include "game/quests/questFixtures.hpp"
#include "game/quests/view/FlyShoesView.hpp"
#include "harness/Heard.hpp"
#include "harness/hex.hpp"
#include "ui/windows/ExtendSprite.hpp"

namespace korivan::test {
namespace {

class TaskViewTest : public WithQuestLists {
protected:
    void open() { player.tap("taskDesBtn"); }
    // Narrows the search to the quest window, so that words shown elsewhere, for instance in the
    // tracker, don't satisfy a check.
    Screen window() const { return screen.within<TaskView>(); }
};

TEST_F(TaskViewTest, ItShowsTheFirstQuestAndRemembersTheOneTapped) {
    TaskList hunt = questOf(11, {{.type = QuestTarget::kCollectByKills,
                                  .name = "发黑的狼牙",
                                  .count = 3,
                                  .extras = "7#&黑风山贼#&1#&2"}});
    hunt.g_experience = 1200;
    hunt.f2_copper = 300;
    hunt.n_fixed_goods = {{23000, 5}, {10106, 1}};
    list({hunt, questOf(12), questOf(13, {}, QuestType::kGuild)});
    screen.shot("quests-tracker-long");
    open();
    EXPECT_TRUE(window().shows("描述11"));
    EXPECT_TRUE(window().shows("经验：1200"));
    EXPECT_TRUE(player.canReach("flyShoes"));
    screen.shot("quests-window");

    player.tapText("帮派任务").tapText("任务13");
    // Quest 13 was made with an empty target list, so there is nothing to fly to.
    EXPECT_FALSE(window().has<FlyShoesView>());
    // Quest 12 leaves the list while 13 is chosen; the choice has to follow the quest and not its
    // place in the list.
    list({hunt, questOf(13, {}, QuestType::kGuild)});
    EXPECT_TRUE(window().shows("描述13"));
    list({hunt});
    // shows() also accepts part of a text, so 描述1 would match 描述11 and 描述13 alike. With the chosen
    // guild quest gone, neither description may be left standing.
    EXPECT_FALSE(window().shows("描述1"));

    player.tapText("更新任务");
    server.expect(30000);
}

TEST_F(TaskViewTest, AQuestAboveTheRolesLevelHasNoLinks) {
    list({}, {questOf(11, {{.isComplete = true}}), questOf(12, {})});
    open();
    player.tap(screen.get<ExtendSprite>()->closeBtn);
    // The first window must be gone before the next tap, or the checks below could be reading it
    // instead of the one opened from the task bar.
    EXPECT_FALSE(screen.has("sideFrame"));
    player.tap("taskbar2");
    EXPECT_TRUE(window().shows("等级不够不可接"));
    EXPECT_FALSE(player.canReach(byLink("1,")));
    EXPECT_FALSE(window().shows("放弃任务"));
    player.tapText("任务12");
    EXPECT_TRUE(window().shows("描述12"));
}

TEST_F(TaskViewTest, YesGivesUpTheQuestThatWasAskedAbout) {
    TaskList run = questOf(11, {{}}, QuestType::kDaily);
    run.c2_smallType = QuestSmallType::kTradeRun;
    list({run});
    open();
    player.tapText("放弃任务");
    EXPECT_TRUE(screen.shows("放弃此任务将失去一次跑商机会"));
    // The list changes while the question is open, and quest 12 now stands first. The answer must
    // still carry 11, the quest asked about, so the id can't be looked up from the list when 是 is
    // tapped.
    list({questOf(12), run});
    player.tapText("是");
    EXPECT_EQ(server.expect(30005).body(), hex("0000000B"));
}

TEST_F(TaskViewTest, LinksAndFlyShoesWork) {
    Heard bag(bus(), EventName::SHOW_UI_BAG);
    // The name itself holds four hyphens, the character that marks a place to fly to, and the
    // number of shoes below must hold nevertheless.
    list({questOf(11, {{.type = QuestTarget::kEnterBattlefield, .id = 5, .name = "甲----"}}),
          questOf(12, {{.type = QuestTarget::kUseItem}})});
    open();
    EXPECT_EQ(window().findAll<FlyShoesView>().size(), 2U);
    player.tap("flyShoes");
    // Without VIP the tap brings up a notice and sends no flight.
    server.expectNone(30090);
    screen.get<PopContainer>("stoneNotice")->close();
    advance(600); // The notice went by itself; the player sees it go before tapping where it stood.

    role.zp1_vipLevel = 1;
    pushRole();
    player.tap("flyShoes");
    // Quest 11, a 16-bit 1, then the target's id 5.
    EXPECT_EQ(server.expect(30090).body(), hex("0000000B 0001 00000005"));

    player.tapText("任务12").tapLink("4");
    // The link value 4 ends up as the event that opens the bag; the listener was set up before the
    // tap so as not to miss it.
    EXPECT_EQ(bag.count(), 1);
}

TEST_F(TaskViewTest, ItStaysClosedOnAnotherServer) {
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    open();
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    EXPECT_FALSE(screen.has<TaskView>());
}

} // namespace
} // namespace korivan::test
