/*
 * Plays the two pages on which quests are finished without being walked: the batch page, where
 * picked quests are priced, totalled and started, and the token page, which pays with an item from
 * the bag. A tap on a quest makes the client ask the server for its terms, and the row appears
 * from the answer, so the tests reply before they look at the page. Request bodies are compared
 * byte by byte to pin down what is sent.
 */
#include "game/quests/entrustRecords.hpp"
#include "game/quests/events.hpp"
#include "game/quests/questFixtures.hpp"
#include "harness/items.hpp"

namespace korivan::test {
namespace {

class EntrustTest : public WithQuestLists {
protected:
    // A positive runningFor makes the row one that is already under way, with that many seconds
    // left and state 1; otherwise it is an idle row with 5400 seconds and state 0.
    static SCMD30002Node terms(int id, int cost, int runningFor = 0) {
        return {id,   "任务" + std::to_string(id), 3, 125000, 4800, 360, runningFor > 0 ? runningFor : 5400,
                cost, runningFor > 0 ? 1 : 0};
    }

    // Needs the quest in the tree, since it is tapped by name. The row comes from the reply, where
    // the trailing 1 means accepted; compare the 3 in the refused case below.
    void pick(int id, int cost) {
        player.tapText("任务" + std::to_string(id));
        server.expect<CCMD30013>().reply(SCMD30013{terms(id, cost), 1});
    }

    Screen page() const { return screen.within("entrustPage"); }
};

TEST_F(EntrustTest, PickedQuestsAreTotalledAndStarted) {
    list({}, {questOf(1, {{}}, QuestType::kLoop), questOf(2, {{}}, QuestType::kLoop),
              questOf(3, {{}}, QuestType::kLoop)});
    raise(EventName::SHOW_UI_TASK, 1);
    player.tapText("立即完成").tapText("开始委托");
    EXPECT_TRUE(screen.shows("您必须选择一个可委托任务"));
    // The running quest costs 4 but stays out of the total: the two picks alone give 7 + 10 = 17.
    server.push(30002, SCMD30002{{terms(9, 4, 600)}});
    pick(1, 7);
    pick(2, 10);
    EXPECT_TRUE(page().shows("需要元宝 17"));
    advance(4000);
    screen.shot("quests-entrust");
    player.tapText("立即完成");
    EXPECT_TRUE(screen.shows("是否愿意花费11元宝"));
    player.tapText("是");
    server.expect(30014);

    // Row 1 is quest 1, below the running row, so taking its tick away leaves 17 - 7 = 10.
    player.tap("batchRow1/tick");
    EXPECT_TRUE(page().shows("需要元宝 10"));
    player.tapText("开始委托");
    // One quest, then its id 2 in four bytes, then 3, the number that terms() puts after the name.
    // The unticked quest is not sent.
    EXPECT_EQ(server.expect(30012).body(), (Bytes{0, 1, 0, 0, 0, 2, 0, 3}));
    server.push(30012, SCMD30012{1});
    EXPECT_TRUE(page().shows("需要元宝 0"));
    server.expect(30002);

    list({}, {});
    EXPECT_TRUE(page().shows("委托中..."));
    EXPECT_FALSE(screen.has("batchRow1"));
    player.tap("taskbar1");
    EXPECT_TRUE(screen.has("sideFrame"));
    EXPECT_FALSE(screen.has("entrustPage"));
}

TEST_F(EntrustTest, TheListComesReversedAndARunningRowCountsDown) {
    raise(EventName::SHOW_UI_TASK, 1);
    // Sent as 1, 2, 3 and shown as 3, 2, 1, so the quest with five seconds left is on row 0.
    server.push(30002, SCMD30002{{terms(1, 1), terms(2, 1), terms(3, 1, 5)}});
    EXPECT_TRUE(screen.within("batchRow0").shows("00:00:05"));
    EXPECT_TRUE(screen.within("batchRow2").shows("任务1"));
    advance(6000);
    EXPECT_TRUE(screen.within("batchRow0").shows("00:00:00"));
    // Reaching zero does not ask for the list at once. The request follows within the next five
    // seconds, and the count of 1 shows that it is not repeated.
    server.expectNone(30002);
    advance(5000);
    EXPECT_EQ(server.count(30002), 1);
}

TEST_F(EntrustTest, ARefusedQuestIsNotAskedForTwiceAndAFullPageTakesNone) {
    list({}, {questOf(1, {{}}, QuestType::kLoop), questOf(2, {{}}, QuestType::kLoop)});
    raise(EventName::SHOW_UI_TASK, 1);
    player.tapText("任务1");
    server.expect(30013).reply(SCMD30013{{}, 3});
    EXPECT_TRUE(screen.shows("任务不存在"));
    player.tapText("任务1");
    // Eleven equal rows fill the page, so the next pick is turned down by the client itself.
    server.push(30002, SCMD30002{std::vector(11, terms(9, 1))});
    player.tapText("任务2");
    EXPECT_TRUE(screen.shows("已经达到委托任务上限，请开始委托！"));
    // Covers both the second tap on the refused quest and the tap on the full page; the first
    // request was already taken by expect() above.
    server.expectNone(30013);
}

TEST_F(EntrustTest, ADeletedTokenQuestReturnsToTheTreeAndCanBePickedAgain) {
    const SCMD30022 quote{1, 7, "任务7", 2, 52000, 900, 3000, 1500, 3};
    stockBag(server, {{.id = 1, .typeId = kDungeonToken, .count = 8}});
    list({questOf(7, {{}}, QuestType::kGuild)});
    raise(EventName::SHOW_UI_TASK);
    player.tap("taskbar4").within("dungeonTokenPage").tapText("任务7");
    server.expect<CCMD30022>().reply(quote);
    // The group had this one quest, so its heading goes as soon as the quest is picked, and comes
    // back with it on deletion.
    EXPECT_FALSE(screen.within("dungeonTokenPage").shows("帮派任务"));
    player.tapText("删除").within("dungeonTokenPage").tapText("任务7");
    server.expect<CCMD30022>().reply(quote);
    EXPECT_TRUE(screen.shows("需要副本令： 3"));
    EXPECT_TRUE(screen.shows("拥有副本令： 8"));
    screen.shot("quests-tokens");
    player.tapText("立即完成").tapText("是");
    // One quest and its id 7 in four bytes; unlike 30012, no further number follows the id.
    EXPECT_EQ(server.expect(30023).body(), (Bytes{0, 1, 0, 0, 0, 7}));
}

} // namespace
} // namespace korivan::test
