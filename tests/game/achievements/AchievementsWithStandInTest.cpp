/*
 * Runs the achievements against a server that answers by itself instead of scripted replies, so
 * taps are followed by settle() and the outcome is read from the screen or the model. Role data
 * has to be set before the world is entered: one fixture does so in its constructor, the other
 * adds a role of its own and its test then enters with it.
 */
#include "game/achievements/AchievementModel.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/menu.hpp"
#include "standin/features/role.hpp"

namespace korivan::test {
namespace {

class AchievementsAgainstStandIn : public WithStandIn {
protected:
    // Level 35 lies past the 30 that title 112 asks for and short of the 40 that treasure 712
    // needs.
    AchievementsAgainstStandIn() { role.record.j_level = 35; }
};

TEST_F(AchievementsAgainstStandIn, ClaimsATreasureAndWearsATitle) {
    settle();
    // The page may or may not come up, so it is put away only when present.
    if (screen.has("hotspringEnterPage")) {
        player.tapText("暂不进入");
    }
    player.tap("AchievementBtn");
    settle();
    ASSERT_TRUE(screen.has("achievementWindow"));
    screen.shot("achievement-standin");
    player.tapText("成就奖励");
    settle();
    ASSERT_TRUE(screen.has("treasure711"));
    EXPECT_TRUE(screen.within("treasure712").shows("未完成"))
        << "712 also asks for the trial reached at level 40";
    player.within("treasure711").tapText("领取奖励");
    settle();
    EXPECT_TRUE(screen.within("treasure711").shows("已领取"));
    screen.shot("achievement-standin-rewards");
    player.tap("achievementWindow/closeBtn");
    settle();

    tapInMenu(*this, "__btn_1_figure");
    settle();
    player.tap("p_5");
    settle();
    ASSERT_TRUE(screen.has("title112"));
    player.within("title112").tapText("领取");
    settle();
    EXPECT_TRUE(screen.within("title112").shows("取消")) << "a claimed title is worn at once";
    player.within("title112").tapText("取消");
    settle();
    player.within("title112").tapText("使用");
    settle();
    EXPECT_TRUE(screen.within("title112").shows("取消"));
    EXPECT_TRUE(screen.within("title111").shows("领取"));
    screen.shot("achievement-standin-titles");
}

/// A role made at level 45 has long reached the achievements of the levels below: none of them pops up at its
/// next level, while the one of a level still ahead comes as it is reached.
class VeteransAchievements : public BeforeStandIn {
protected:
    // The setting must be in place before the role is made, and a reference has to be bound here,
    // so the comma runs both in that order.
    VeteransAchievements() : veteran((standIn.settings.veteranLevel = 45, addRole({.name = "老手"}))) {}
    standin::Role& veteran;

    void levelUpTo(int level) {
        while (veteran.level() < level) {
            // Grants just what the current level still lacks, and settles so that each level-up is
            // handled before the next one.
            standin::grantExperience(veteran, veteran.record.l_exp_lim - veteran.record.k_exp);
            settle();
        }
    }
};

TEST_F(VeteransAchievements, TheLevelsOfTheirMakingAreNotAnnouncedAtTheirNextLevel) {
    enterWorld(*this, veteran);
    settle();
    AchievementModel& model = AchievementModel::getInstance();
    levelUpTo(46);
    EXPECT_EQ(model.completeId, 0) << "the level-40 and level-45 achievements came at level 46";
    levelUpTo(60);
    EXPECT_EQ(model.completeId, 113) << "the level-60 achievement comes at 60";
}

} // namespace
} // namespace korivan::test
