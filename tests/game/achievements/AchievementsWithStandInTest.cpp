#include "harness/WithStandIn.hpp"
#include "harness/menu.hpp"

namespace korivan::test {
namespace {

class AchievementsAgainstStandIn : public WithStandIn {
protected:
    AchievementsAgainstStandIn() { role.record.j_level = 35; }
};

TEST_F(AchievementsAgainstStandIn, ClaimsATreasureAndWearsATitle) {
    settle();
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

} // namespace
} // namespace korivan::test
