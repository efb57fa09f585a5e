/*
 * Drives GuildRewardsController with bus events and scripted server records, and checks its lists,
 * its requests and its messages. Guild war and siege rewards share one pair of lists but have
 * their own commands, and the reward type of an assignment picks between them. Each test follows a
 * cycle of event, expected request, answer and a short advance().
 */
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildRewardsController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/wars/events.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class GuildRewardsTest : public InWorld {
protected:
    // Set in the constructor, which runs before SetUp(), so the guild is known before the test
    // body starts. The list request must carry this id.
    GuildRewardsTest() { role.x_bangID = 900; }

    const GuildRewardsController& rewards() { return GuildRewardsController::getInstance(); }

    // Asks for the guild war lists and answers with three members and two goods. The exploits come
    // as 5, 20, 1, deliberately out of order, so the sorting can be seen.
    void listGuildWar() {
        bus().dispatchEvent(EventName::GUILD_REWARDS_GET_ALL);
        EXPECT_EQ(server.expect<CCMD39026>().a_guildId, 900);
        server.push(39026,
                    SCMD39026{.a_player = {{.a_id = 1, .b_name = "甲", .e_exploit = 5},
                                           {.a_id = 2, .b_name = "乙", .e_exploit = 20},
                                           {.a_id = 3, .b_name = "丙", .e_exploit = 1}},
                              .b_goods = {{.a_typeId = 1001, .b_num = 4}, {.a_typeId = 1002, .b_num = 2}}});
        advance(100);
    }
};

TEST_F(GuildRewardsTest, MembersComeByExploitAndAnAssignmentChangesOnlyThatGoodsCount) {
    listGuildWar();
    ASSERT_EQ(rewards().player().size(), 3U);
    EXPECT_EQ(rewards().player()[0].exploit, 20);
    EXPECT_EQ(rewards().player()[1].exploit, 5);
    EXPECT_EQ(rewards().player()[2].exploit, 1);
    // The type is kept on the goods, which tells the two kinds of reward apart later.
    EXPECT_EQ(rewards().goods()[0]->rewardType, GuildRewardsController::KONGBATTLE_REWARDS);

    bus().dispatchEvent(EventName::GUILD_REWARDS_ASSIGN,
                        {.rewardType = 1, .playerId = 2, .typeId = 1001, .num = 4});
    const auto assigned = server.expect<CCMD39027>();
    EXPECT_EQ(assigned.a_playerId, 2);
    EXPECT_EQ(assigned.c_goodsNum, 4);
    // c_num is the count that remains, not the count given: all 4 were assigned, so 0 is left.
    // Goods 1002 keep their 2.
    assigned.reply(SCMD39027{.a_result = 1, .b_typeId = 1001, .c_num = 0});
    advance(100);
    EXPECT_TRUE(screen.shows("分配成功！"));
    EXPECT_EQ(rewards().goods()[0]->num(), 0);
    EXPECT_EQ(rewards().goods()[1]->num(), 2);
    // The answer is applied to the list in place, without loading it again.
    server.expectNone(39026);

    // A result without words of its own falls back to the general error.
    server.push(39027, SCMD39027{.a_result = 7});
    advance(100);
    EXPECT_TRUE(screen.shows("错误！"));
}

TEST_F(GuildRewardsTest, AnAutomaticAssignmentAsksForItsListsAgainOnlyWhenItWorked) {
    bus().dispatchEvent(EventName::GUILD_REWARDS_AUTO_ASSIGN);
    // A refusal must leave the lists alone. The same event answered with 1 below does ask for them
    // again.
    server.expect(39028).reply(SCMD39028{.a_result = 2});
    advance(100);
    EXPECT_TRUE(screen.shows("信息过期了！"));
    server.expectNone(39026);
    bus().dispatchEvent(EventName::GUILD_REWARDS_AUTO_ASSIGN);
    server.expect(39028).reply(SCMD39028{.a_result = 1});
    advance(100);
    server.expect<CCMD39026>();

    // The siege runs the same way on its own commands: 47018 assigns, then 47016 loads. Its single
    // item replaces any earlier list.
    bus().dispatchEvent(EventName::SIEGEBATTLE_REWARDS_AUTO_ASSIGN);
    server.expect(47018).reply(SCMD47018{.a_result = 1});
    advance(100);
    server.expect(47016).reply(SCMD47016{.a_player = {{.a_id = 4, .b_name = "丁", .c_exploit = 9}},
                                         .b_goods = {{.a_typeId = 1003, .b_num = 1}}});
    advance(100);
    ASSERT_EQ(rewards().goods().size(), 1U);
    EXPECT_EQ(rewards().goods()[0]->rewardType, GuildRewardsController::SIEGEBATTLE_REWARDS);
    // Type 2 sends the assignment as 47017, where type 1 went out as 39027.
    bus().dispatchEvent(EventName::GUILD_REWARDS_ASSIGN,
                        {.rewardType = 2, .playerId = 4, .typeId = 1003, .num = 1});
    server.expect<CCMD47017>();
}

} // namespace
} // namespace korivan::test
