#include "game/daily/DailyTaskController.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "harness/WithStandIn.hpp"

namespace korivan::test {
namespace {

class DailyHub : public BeforeStandIn {
protected:
    DailyHub() {
        role.record.j_level = 30;
        role.record.l_exp_lim = 100'000;
    }
};

TEST_F(DailyHub, TheHudButtonOpensTheAnnouncementsAndEachPageShowsItsEntries) {
    enterWorld();
    advance(2000);
    player.tap("TaskDailyBtn");
    advance(300);
    ASSERT_TRUE(screen.has("dailyTaskWindow"));
    EXPECT_TRUE(screen.shows("欢迎来到Korivan"));
    screen.shot("daily-hub-announcements");
    player.tap("dailyTaskWindow/page2");
    advance(300);
    screen.shot("daily-hub-liveness");
    player.tap("dailyTaskWindow/page3");
    advance(300);
    screen.shot("daily-hub-dungeons");
    player.tap("dailyTaskWindow/page4");
    advance(300);
    screen.shot("daily-hub-activities");
    player.tap("dailyTaskWindow/page5");
    advance(300);
    screen.shot("daily-hub-bosses");
    player.tap("dailyTaskWindow/page6");
    advance(300);
    screen.shot("daily-hub-welfare");
    EXPECT_TRUE(screen.shows("（您已经连续登录"));
    player.tapText("VIP福利");
    advance(300);
    screen.shot("daily-hub-vip");
    player.tapText("首充/礼包");
    advance(300);
    screen.shot("daily-hub-gifts");
}

} // namespace
} // namespace korivan::test
