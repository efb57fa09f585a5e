/*
 * Checks the arena's data side without opening a window: the gift rule, the report texts and the
 * way server records are stored in ArenaManager. Records are passed straight to the manager's
 * setters and the resulting fields are read back. The manager is a shared instance, so the tests
 * set the flags they depend on themselves.
 */
#include "game/arena/ArenaManager.hpp"
#include "game/arena/records.hpp"
#include "harness/InWorld.hpp"

#include <climits>

namespace korivan::test {
namespace {

class ArenaModelTest : public InWorld {};

TEST_F(ArenaModelTest, GiftsFollowTheRankAndTheLevel) {
    struct Case {
        int rank;
        int level;
        ArenaGiftVO gift;
    };
    // Up to rank 50 culture falls by 500 and copper by 5000 per rank: rank 50 gives 40000 - 49 *
    // 500 = 15500 and 300000 - 49 * 5000 = 55000. Only lingli grows with the level: rank 1 gives
    // 20000 per level, so 200000 at level 10, and INT_MAX caps the product instead of letting it
    // overflow. Rank 0 is paid like rank 501.
    const Case kCases[] = {
        {1, 50, {40000, 300000, 1000000}},     {1, 10, {40000, 300000, 200000}},
        {2, 10, {39500, 295000, 133320}},      {50, 10, {15500, 55000, 10 * (8000 - 128 * 29)}},
        {51, 1, {14000, 47500, 4000}},         {301, 10, {6500, 10000, 10 * (1332 - 4 * 100)}},
        {501, 10, {6500, 10000, 0}},           {0, 10, {6500, 10000, 0}},
        {1, INT_MAX, {40000, 300000, INT_MAX}}};
    for (const Case& c : kCases) {
        const ArenaGiftVO gift = ArenaRankingGiftRule::getArenaRankingGift(c.rank, c.level);
        // The streamed rank names the failing row, since the loop checks them all on the same
        // source lines.
        EXPECT_EQ(gift.culture, c.gift.culture) << c.rank;
        EXPECT_EQ(gift.bindingCopper, c.gift.bindingCopper) << c.rank;
        EXPECT_EQ(gift.lingli, c.gift.lingli) << c.rank << " at " << c.level;
    }
    EXPECT_EQ(ArenaManager::getArenaGiftBagInfoWithColor(101), "");
    EXPECT_EQ(ArenaManager::getArenaGiftBagInfoWithColorByGoodID(28836), "");
    // One lookup goes by rank, the other by goods id. Both wrap the bag's name in its colour.
    EXPECT_EQ(ArenaManager::getArenaGiftBagInfoWithColor(7), "<font color='#e8ef38'>竞技精英礼包</font>");
    EXPECT_EQ(ArenaManager::getArenaGiftBagInfoWithColorByGoodID(28832),
              "<font color='#00ff33'>竞技第26-100礼包</font>");
}

TEST_F(ArenaModelTest, ReportsTellWhoChallengedWhomAndTheNewRank) {
    ArenaManager& arena = ArenaManager::getInstance();
    // Relation 1 means the own player challenged, 2 that he was challenged; result 1 is his win
    // and 2 his loss. The rank moves only when a challenger wins: up in the first report, down in
    // the third. The other two leave it unchanged, whatever f_ranking holds.
    arena.setBattleFieldReport(SCMD49005{
        .a_reports = {
            {.c_name = "赵灵儿", .d_challengerRelation = 1, .e_result = 1, .f_ranking = 3, .g_playerId = 77},
            {.c_name = "<b>x</b>",
             .d_challengerRelation = 1,
             .e_result = 2,
             .f_ranking = 5,
             .g_playerId = 78},
            {.c_name = "林月如", .d_challengerRelation = 2, .e_result = 2, .f_ranking = 9, .g_playerId = 79},
            {.c_name = "阿奴", .d_challengerRelation = 2, .e_result = 1, .f_ranking = 0, .g_playerId = 80},
        }});
    const std::vector<std::string>& lines = arena.battlefieldReportList;
    ASSERT_EQ(lines.size(), 4U);
    // The link carries the player id after "1|", which is what a tap on the name later hands on.
    EXPECT_EQ(lines[0], "您挑战<font color='#FFFF00'><a href='event:1|77'>[赵灵儿]</a></font>，<font "
                        "color='#FFFFFF'>通过激烈的比赛您战胜了对手</font>，排名上升到第3名");
    EXPECT_TRUE(lines[1].ends_with("您不幸败北</font>，排名不变")) << "a challenger's loss keeps the rank";
    EXPECT_EQ(lines[1].find("<b>"), std::string::npos) << "the name is escaped";
    EXPECT_TRUE(
        lines[2].starts_with("<font color='#FFFF00'><a href='event:1|79'>[林月如]</a></font>挑战您，"));
    EXPECT_TRUE(lines[2].ends_with("排名下降到第9名"));
    EXPECT_TRUE(lines[3].ends_with("排名不变"));
}

TEST_F(ArenaModelTest, GameInfoKeepsTheRankOfAWaitingGiftAndRankingsCountFromOne) {
    ArenaManager& arena = ArenaManager::getInstance();
    // While a gift waits, rankingOfGetGift keeps the rank it was earned at, so 12 survives a reply
    // that says 30. Once the flag is cleared the next reply overwrites it.
    arena.isGetGiftTime = true;
    arena.rankingOfGetGift = 12;
    arena.setGameInfo(
        SCMD49001{.b_playerRanking = 30, .g_autoFighting = 2, .h_challengerInfoList = {{}, {}}});
    EXPECT_EQ(arena.rankingOfGetGift, 12);
    EXPECT_TRUE(arena.myGameInfo.isAutoFight);
    EXPECT_EQ(arena.challengerList.size(), 2U);
    arena.isGetGiftTime = false;
    arena.setGameInfo(SCMD49001{.b_playerRanking = 30});
    EXPECT_EQ(arena.rankingOfGetGift, 30);
    // Each reply replaces the challenger list, so one without challengers empties it instead of
    // keeping the previous two.
    EXPECT_TRUE(arena.challengerList.empty());

    // The entries carry no rank; it comes from their position, counted from one, so the third
    // entry with id 7 gets rank 3.
    arena.setRankingData(SCMD49003{.a_rankingData = {{.a_id = 9}, {.a_id = 4}, {.a_id = 7}}});
    ASSERT_EQ(arena.rankingInfoList.size(), 3U);
    EXPECT_EQ(arena.rankingInfoList[2].ranking, 3);
    EXPECT_EQ(arena.rankingInfoList[2].playerId, 7);
}

} // namespace
} // namespace korivan::test
