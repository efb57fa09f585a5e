/*
 * Checks the beast arena's model on its own, with hand-made server messages passed straight to it.
 * One singleton holds the last arena window and the two pieces of state under test: whether a
 * challenge awaits its answer, and whether posting a record is held back. The skill and reward
 * lookups are static and depend on their argument alone.
 */
#include "game/mounts/BeastFightingModel.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class BeastFightingModelTest : public InWorld {
protected:
    BeastFightingModel& model = BeastFightingModel::getInstance();

    static SCMD16042 window(int left, int bought = 0) {
        return {.a_result = 1, .d_beastID = 501, .i_limitChallenges = left, .j_hasGoldAddChallenges = bought};
    }
    static SCMD16044 fight(int result = 1) {
        return {.a_result = result, .b_myBeastID = 501, .f_yourBeastID = 777};
    }
};

TEST_F(BeastFightingModelTest, SoulSkillsMapToFightSkillTypes) {
    const std::pair<int, int> cases[] = {{1001, 1},  {2002, 1},  {2001, 3},  {5001, 3},  {1003, 4},
                                         {1004, 5},  {1005, 6},  {1006, 7},  {1012, 13}, {4013, 13},
                                         {1010, 14}, {1011, 14}, {3012, 14}, {1002, 0},  {2003, 0},
                                         {6001, 0},  {7001, 0},  {9999, 0}};
    for (const auto& [id, type] : cases) {
        EXPECT_EQ(BeastFightingModel::checkSkillType(id), type) << id;
    }
}

TEST_F(BeastFightingModelTest, RankRewardsFollowTheLadder) {
    // From rank 4 to 80 each place costs 2 yuanbao and 1000 copper: 194 - 76 * 2 = 42. From 81 to
    // 100 it costs 1 and 500: 40 - 19 = 21.
    EXPECT_TRUE(BeastFightingModel::getRewords(3).ends_with("200绑定元宝，100000绑定铜，封灵神符*4"));
    EXPECT_TRUE(BeastFightingModel::getRewords(4).ends_with("194绑定元宝，97000绑定铜，封灵神符*1"));
    EXPECT_TRUE(BeastFightingModel::getRewords(80).ends_with("42绑定元宝，21000绑定铜，封灵神符*1"));
    EXPECT_TRUE(BeastFightingModel::getRewords(81).ends_with("40绑定元宝，20500绑定铜，封印符*2"));
    EXPECT_TRUE(BeastFightingModel::getRewords(100).ends_with("21绑定元宝，11000绑定铜，封印符*2"));
    // Rank 0 means unranked and gets the same lowest reward as a rank past 100.
    for (const int order : {0, 101, 500}) {
        EXPECT_TRUE(BeastFightingModel::getRewords(order).ends_with("20绑定元宝，10000绑定铜，封印符*1"))
            << order;
    }
    EXPECT_TRUE(
        BeastFightingModel::getRewords(0).starts_with("排名第<font color='#e8ef38'>0</font>的奖励为："));
    EXPECT_EQ(BeastFightingModel::getBeastQualityColor(4), "#e8ef38");
    EXPECT_EQ(BeastFightingModel::getBeastQualityColor(6), "");
}

TEST_F(BeastFightingModelTest, OnlyTheAnswerToAChallengeSpendsOne) {
    model.setCache16042(window(5, 1));
    EXPECT_EQ(model.nextChallengePrice(), 4);

    model.receiveFight(fight());
    EXPECT_EQ(model.cache16042()->i_limitChallenges, 5) << "a replay spends nothing";

    model.dispatchEvent(BeastFightingModel::CHALLENGE_OTHER_BEAST, 777);
    const auto sent = server.expect<CCMD16044>();
    EXPECT_EQ(sent.a_myBeastID, 501);
    EXPECT_EQ(sent.b_yourBeastID, 777);
    model.receiveFight(fight());
    EXPECT_EQ(model.cache16042()->i_limitChallenges, 4);

    // The refusal, result 5, ends the waiting, so the successful fight after it counts as a replay
    // and the number stays at 4.
    model.dispatchEvent(BeastFightingModel::CHALLENGE_OTHER_BEAST, 777);
    model.receiveFight(fight(5));
    model.receiveFight(fight());
    EXPECT_EQ(model.cache16042()->i_limitChallenges, 4) << "a refused challenge is not waited for";

    model.addChallengeTimeSuccessful();
    EXPECT_EQ(model.cache16042()->i_limitChallenges, 5);
    EXPECT_EQ(model.cache16042()->j_hasGoldAddChallenges, 2);
}

TEST_F(BeastFightingModelTest, PostingIsHeldBackForAtMostTenSeconds) {
    model.setSendingFightingRecord(true);
    advance(5000);
    // Setting the flag again does not restart its clock: it falls 10 seconds after the first call,
    // so it is down at 10.5 seconds, not at 15.
    model.setSendingFightingRecord(true);
    EXPECT_TRUE(model.sendingFightingRecord());
    advance(5500);
    EXPECT_FALSE(model.sendingFightingRecord());
    model.setSendingFightingRecord(true);
    model.setSendingFightingRecord(false);
    EXPECT_FALSE(model.sendingFightingRecord());
}

} // namespace
} // namespace korivan::test
