/*
 * Drives the siege feature from outside, with server messages, scene changes, taps and elapsed
 * time, then checks what is on screen, what was sent back and what the singletons hold. A phase
 * message moves the siege on, entering the siege scene brings its HUD, and dispatcher events open
 * the death window and the ranks. Most steps come in pairs: a tap or key must send a numbered
 * request, and the test then plays the server and pushes a reply under the same number. Order
 * matters within a test, since each step builds on the windows, level and scene left by the one
 * before.
 */
#include "core/GameDispatcher.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/battlefield/records.hpp"
#include "game/map/TileUtil.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/shell/tips/TipsCanvas.hpp"
#include "game/sync/SyncFixture.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/wars/SiegeBattleController.hpp"
#include "game/wars/SiegeBattleManager.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "game/wars/view/SiegeBattleRecordView.hpp"
#include "game/wars/view/SiegeDragonTowerIcon.hpp"
#include "game/wars/view/SiegeEncourageSkillBar.hpp"
#include "game/wars/view/SiegeIconView.hpp"
#include "game/wars/view/SiegeRankView.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/LayerManager.hpp"
#include "ui/windows/PopManage.hpp"

#include <cmath>

namespace korivan::test {
namespace {

constexpr int kSiege = 800;
constexpr int kCity = 300;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

class SiegeTest : public InWorld {
protected:
    // Both accessors return singletons, so a test reads the same objects that the pushed messages
    // and dispatched events act on.
    SiegeBattleManager& siege() { return SiegeBattleManager::getInstance(); }
    SiegeBattleController& controller() { return SiegeBattleController::getInstance(); }
    // Time is narrowed to Int16 and the type to Int8, so seconds must stay at or below 32767. The
    // largest value used here is 3700.
    void phase(int type, int seconds = 600) {
        server.push(47001,
                    SCMD47001{.a_time = static_cast<Int16>(seconds), .b_type = static_cast<Int8>(type)});
    }
    void enterSiege() {
        enterScene(kSiege, {20, 50});
        settle();
    }
    // Changes the role's record and then pushes it. The tests call this before the phase message
    // whose level check they want to exercise.
    void setLevel(int level) {
        role.j_level = level;
        pushRole();
    }
};

TEST_F(SiegeTest, ThePhaseDrivesTheIconAndTheIntroWindowOpensFromLevel35) {
    phase(SiegeBattleManager::kSignUp, 120);
    ASSERT_TRUE(screen.has("siegeIcon"));
    EXPECT_FALSE(screen.has("siegeIntroView")) << "a role of level 30 is not asked";
    // One second off the 120 pushed above leaves 119, shown as 01:59.
    advance(1000);
    EXPECT_EQ(screen.textOf("siegeIcon/time"), "01:59");

    setLevel(35);
    // The phase is sent a second time because the first one came at too low a level. 35 is the
    // lowest level that gets the window, so this checks the boundary itself.
    phase(SiegeBattleManager::kSignUp, 120);
    ASSERT_TRUE(screen.has("siegeIntroView"));
    EXPECT_EQ(screen.textOf("siegeIntroView/enroll"), "报名帮战");
    screen.shot("siege-intro");
    player.tap("siegeIntroView/enroll");
    server.expect(47002);
    // The reply code decides whether the window survives: 5 shows a refusal and leaves it open,
    // while 2 means the sign-up already stands and closes it.
    server.push(47002, SCMD47002{5});
    EXPECT_TRUE(screen.shows("帮派等级不足"));
    EXPECT_TRUE(screen.has("siegeIntroView"));
    server.push(47002, SCMD47002{2});
    EXPECT_TRUE(screen.shows("已经报名了"));
    EXPECT_FALSE(screen.has("siegeIntroView"));

    // The window was closed by reply 2, and the started phase brings it back. The same button now
    // has another label and sends 47004 instead of 47002.
    phase(SiegeBattleManager::kStarted);
    EXPECT_EQ(screen.textOf("siegeIcon/time"), "已开始");
    EXPECT_EQ(screen.textOf("siegeIntroView/enroll"), "进入帮战地图");
    // The call to enter comes by itself just after the tap on 报名帮战, and is read before it is tapped.
    advance(PopManage::kReachMilliseconds + 100);
    player.tap("siegeIntroView/enroll");
    server.expect(47004);
    // Code 11 does not end the attempt but asks a question, and answering yes falls back to the
    // sign-up request 47002 with an empty body.
    server.push(47004, SCMD47004{11});
    EXPECT_TRUE(screen.shows("您們帮派还没有报名城战，是否要现在报名进入？"));
    player.tapText("是");
    EXPECT_TRUE(server.expect(47002).body().empty());
    server.push(47004, SCMD47004{12});
    EXPECT_TRUE(screen.shows("35级以上才能进入攻城战"));
}

// The call to sign up is the only way a player of the sample world meets the siege's window: behind another
// window that came by itself it waits its turn and comes once that one is closed, not over it.
TEST_F(SiegeTest, TheIntroThatFindsAnotherWindowInFrontComesInItsTurn) {
    setLevel(40);
    // This window must be up before the phase message arrives, otherwise the intro would find
    // nothing in front of it and open at once.
    server.push(23001, SCMD23001{.a_lastTime = 600, .b_state = 0});
    ASSERT_TRUE(screen.has("sportEnterWindow"));
    phase(SiegeBattleManager::kSignUp, 600);
    advance(500);
    EXPECT_FALSE(screen.has("siegeIntroView")) << "it came over the battlefield's window";
    player.tap("sportEnterWindow/notNow");
    advance(1000);
    ASSERT_FALSE(screen.has("sportEnterWindow"));
    EXPECT_TRUE(screen.has("siegeIntroView")) << "it was lost behind the window before it";
}

TEST_F(SiegeTest, TheIconCountsMinutesWithinTheHourAndLeavesTheStripAfterZero) {
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. After one second 3699 remain, and the
    // label drops the hour and shows 01:39 rather than 61:39.
    phase(SiegeBattleManager::kCountdown, 3700);
    advance(1000);
    EXPECT_EQ(screen.textOf("siegeIcon/time"), "01:39");
    player.tap("siegeIcon/time");
    EXPECT_TRUE(screen.has("siegeIntroView")) << "the countdown is part of the icon";
    player.tap("siegeIntroView/closeBtn");
    player.tap("siegeIcon/art");
    EXPECT_TRUE(screen.has("siegeIntroView"));
    EXPECT_FALSE(screen.shows("请前往开天城【城战使者】处报名进入攻城战"))
        << "the icon's tooltip stays on the window that its tap opened";
    screen.shot("siege-icon-tooltip");
    player.tap("siegeIntroView/closeBtn");
    // Sets the time directly on the view so the end is reached without waiting an hour. The first
    // second brings the label to 00:00 with the icon still there, and only the following second
    // removes it.
    controller().siegeIconView().setLastTime(1, 1);
    advance(1000);
    EXPECT_EQ(screen.textOf("siegeIcon/time"), "00:00");
    EXPECT_TRUE(screen.has("siegeIcon"));
    advance(1000);
    EXPECT_FALSE(screen.has("siegeIcon"));
}

TEST_F(SiegeTest, ThePillarsButtonWalksThereAndItsBannerGoesAtTheEnd) {
    phase(SiegeBattleManager::kStarted);
    enterSiege();
    // Counts whatever is on the guide layer, so anything else placed there would also pass for the
    // banner.
    const auto banner = [] { return LayerManager::guideLayer()->numChildren() > 0; };
    player.tap("dragonTowerIcon/art");
    advance(100);
    EXPECT_TRUE(banner()) << "自动寻路中 while the role walks";
    const Point pillar = TileUtil::centreOf({20, 40});
    // The role starts at row 50 and the pillar is at row 40. Arrival means standing within two
    // tile heights vertically and no longer moving; without the second condition the wait could
    // end in mid-walk, while the banner is still due. The horizontal distance is not checked.
    ASSERT_TRUE(advanceUntil(
        [&] {
            const Point at = scene().role()->position();
            return std::abs(at.y - pillar.y) <= 2 * TileUtil::tileHeight && !scene().role()->isMoving();
        },
        20'000));
    advance(200);
    EXPECT_FALSE(banner()) << "the walk is over";
    screen.shot("siege-at-the-pillar");

    // Tapped beside the pillar, the button walks nowhere and shows no banner.
    player.tap("dragonTowerIcon/art");
    advance(200);
    EXPECT_FALSE(banner());
}

TEST_F(SiegeTest, TheSiegeSceneBringsItsHudOnceAndAnotherSceneTakesItAway) {
    phase(SiegeBattleManager::kStarted);
    enterSiege();
    // The second entry is deliberate: the counts of one below would become two if each entry added
    // its own HUD.
    enterSiege();
    EXPECT_TRUE(siege().AtSiegeBattle);
    EXPECT_EQ(screen.findAll<SiegeEncourageSkillBar>().size(), 1U);
    EXPECT_EQ(screen.findAll<SiegeBattleRecordView>().size(), 1U);
    EXPECT_EQ(screen.findAll<SiegeDragonTowerIcon>().size(), 1U);

    // 40 is above the bar's maximum of 15, so it measures the capped, full width. With 7 the bar
    // must then show 7/15 of that; if 40 were not capped, the ratio would come out as 7/40 and the
    // check would fail.
    const double full = [&] {
        server.push(47011, SCMD47011{40});
        return controller().skillBar().shownWidth();
    }();
    server.push(47011, SCMD47011{7});
    EXPECT_NEAR(controller().skillBar().shownWidth(), full * 7 / 15, 0.01);
    server.push(47011, SCMD47011{0});
    EXPECT_EQ(controller().skillBar().shownWidth(), 0);

    // The key and the tap on the bar are two ways to the same request, 47012.
    player.key(65);
    server.expect(47012);
    server.push(47012, SCMD47012{2});
    EXPECT_TRUE(screen.shows("只有帮主或者长老才能使用"));
    player.tap("encourageSkillBar/_gu");
    server.expect(47012);

    advance(5000);
    EXPECT_EQ(server.expect<CCMD47007>().a_type, 1);
    // The rows are pushed out of order, 300, 900, 500. The one with 900 must come first, and its
    // name keeps the markup characters as sent. Rankings count from 1, so index 2 holds ranking 3.
    server.push(47007,
                SCMD47007{.a_type = 1, .b_datas = {{"青云门", 300}, {"<b>天道</b>", 900}, {"逍遥", 500}}});
    const auto& rows = controller().recordView().rows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].a_name, "<b>天道</b>");
    EXPECT_EQ(rows[2].ranking, 3);
    server.push(47008, SCMD47008{"天道"});
    EXPECT_TRUE(screen.shows("天道"));
    EXPECT_NE(controller().dragonTowerIcon()->tooltip().find("龙柱占领方：天道帮派"), std::string::npos);
    screen.shot("siege-hud");

    player.tap("siegeRecordView/tabs/btn2");
    EXPECT_EQ(server.expect<CCMD47007>().a_type, 3) << "a tab asks at once";
    EXPECT_TRUE(screen.shows("个人战功"));
    server.push(47007, SCMD47007{.a_type = 1, .b_datas = {{"逍遥", 500}}});
    EXPECT_TRUE(controller().recordView().rows().empty()) << "another tab's reply empties the list";

    player.tap("siegeRecordView/hide");
    EXPECT_FALSE(screen.has("siegeRecordView"));
    player.tap("siegeRecordShow");
    EXPECT_TRUE(screen.has("siegeRecordView"));

    // The listener has to exist before the tap, since it counts the event as it is dispatched.
    Heard heard(bus(), EventName::SIEGEBATTLE_FIND_DRAGONTOWER);
    player.tap("dragonTowerIcon/art");
    EXPECT_EQ(heard.count(), 1);

    enterScene(kCity, {16, 33});
    EXPECT_FALSE(siege().AtSiegeBattle);
    EXPECT_FALSE(screen.has("encourageSkillBar"));
    EXPECT_FALSE(screen.has("siegeRecordView"));
    EXPECT_FALSE(screen.has("dragonTowerIcon"));
    EXPECT_FALSE(screen.has("siegeRecordShow"));
    // Drops the requests sent so far, so that the final check sees only what the key and five more
    // seconds cause outside the siege.
    server.clear();
    player.key(65);
    advance(5000);
    server.expectNone();
}

TEST_F(SiegeTest, TheEndOfASiegeHoldsThePlayerOverTheRanksUntilTheyLeave) {
    enterSiege();
    phase(SiegeBattleManager::kOver);
    ASSERT_TRUE(screen.has("siegeRankView"));
    // The over phase is not kept as the current one: once the ranks are open, the manager has
    // already moved on to kResultsShown.
    EXPECT_EQ(siege().siegeTimeType, SiegeBattleManager::kResultsShown);
    EXPECT_TRUE(screen.has("siegeRankView/signUpNext"));
    EXPECT_TRUE(controller().rankView().hasShade());
    server.expect(47005);
    server.push(47005, SCMD47005{{{"青云门", 3, 20, 100}, {"天道", 3, 25, 100}, {"逍遥", 5, 30, 90}}});
    EXPECT_TRUE(screen.within("siegeRankView").shows("天道"));
    screen.shot("siege-rank-guilds");

    player.tap("siegeRankView/tabs/b_1");
    server.expect(47006);
    // The two rows tie on kills and exploit and differ in deaths. Only the presence of the second
    // name is checked, not the order.
    server.push(47006, SCMD47006{{{.a_name = "剑无痕",
                                   .b_career = 1,
                                   .c_level = 40,
                                   .d_killNum = 5,
                                   .e_deadNum = 1,
                                   .h_exploit = 80},
                                  {.a_name = "狂刀",
                                   .b_career = 2,
                                   .c_level = 41,
                                   .d_killNum = 5,
                                   .e_deadNum = 4,
                                   .h_exploit = 80}}});
    EXPECT_TRUE(screen.within("siegeRankView").shows("狂刀"));
    screen.shot("siege-rank-persons");

    player.tap("siegeRankView/signUpNext");
    server.expect(47002);
    player.tap("siegeRankView/leave");
    server.expect(47010);
    EXPECT_FALSE(screen.has("siegeRankView"));
    EXPECT_FALSE(controller().rankView().hasShade());

    enterScene(kCity, {16, 33});
    // Opened by the event away from the end of a siege, the window still asks for the ranks with
    // 47005, but it has no sign-up button, and closing it sends no 47010.
    bus().dispatchEvent(EventName::SIEGEBATTLE_RANK_VIEW);
    EXPECT_FALSE(screen.has("siegeRankView/signUpNext")) << "shown once, at the end";
    server.expect(47005);
    PopManage::getInstance().removeAllContainer();
    server.expectNone(47010);
}

TEST_F(SiegeTest, TheRanksAtTheEndOfASiegeTakeAwayATooltipThatThePointerLeftOpenUnderThem) {
    enterSiege();
    player.tap("dragonTowerIcon/art");
    // Asserted as a precondition: without an open tooltip, the last check would pass without
    // proving anything.
    ASSERT_TRUE(TipsCanvas::getInstance().visible());
    phase(SiegeBattleManager::kOver);
    ASSERT_TRUE(controller().rankView().hasShade());
    EXPECT_FALSE(TipsCanvas::getInstance().visible()) << "the pillar's tooltip over the ranks";
}

TEST_F(SiegeTest, TheDeathWindowCountsTwentyToTheWaitedReliveOrRelivesForTenYuanbao) {
    enterSiege();
    bus().dispatchEvent(EventName::SIEGEBATTLE_DEAD);
    ASSERT_TRUE(screen.has("siegeDeadView"));
    EXPECT_TRUE(screen.shows("别气馁，您尚未失败，等待20秒就能复活！"));
    advance(1000);
    EXPECT_TRUE(screen.shows("等待19秒"));
    screen.shot("siege-death");
    PopManage::getInstance().removeAllContainer();
    EXPECT_TRUE(screen.has("siegeDeadView")) << "no close-all leaves the player dead";
    // With the second already passed this makes 19 of the 20, so one is left and no relive request
    // may have gone out yet. The next second sends it with type 0 and closes the window.
    advance(18000);
    EXPECT_TRUE(screen.shows("等待1秒"));
    server.expectNone(20004);
    advance(1000);
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 0);
    EXPECT_FALSE(screen.has("siegeDeadView"));

    // 9 is one below the price of 10. The refusal leaves the window open, so the same button can
    // be tapped again once the role holds exactly 10, and that request carries type 9.
    RoleManager::getInstance().roleInfo->setGlod(9);
    bus().dispatchEvent(EventName::SIEGEBATTLE_DEAD);
    player.tap("siegeDeadView/reliveNow");
    EXPECT_TRUE(screen.shows("元宝不足"));
    RoleManager::getInstance().roleInfo->setGlod(10);
    player.tap("siegeDeadView/reliveNow");
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 9);
    // Longer than the full count of 20 seconds, so a countdown still running after the paid relive
    // would show up as a second request.
    advance(30000);
    server.expectNone(20004);
}

TEST_F(SiegeTest, TheLordsStatueStandsInTheCityUntilAnotherSceneAndTheHostBuffAndTaxAreTold) {
    enterScene(kCity, {28, 60});
    server.push(47013, SCMD47013{.a_level = 60,
                                 .b_tribe = 1,
                                 .c_career = 2,
                                 .d_sex = 1,
                                 .e_glowType = 0,
                                 .f_name = "剑无痕",
                                 .g_bangName = "天道"});
    EXPECT_EQ(siege().statuData.size(), 1U);
    server.push(47015, SCMD47015{1});
    server.push(47009, SCMD47009{.a_result = 1, .b_money = 5000});
    EXPECT_TRUE(screen.shows("成功领取5000绑定铜"));
    server.push(47009, SCMD47009{.a_result = 2});
    EXPECT_TRUE(screen.shows("今天已经领取过"));
    advanceFrames(40);
    screen.shot("siege-statue");
    // Entering the same scene again must keep the statue's data; only the move to a different
    // scene empties it.
    enterScene(kCity, {28, 60});
    EXPECT_EQ(siege().statuData.size(), 1U) << "the city keeps it";
    enterScene(kSiege, {20, 50});
    EXPECT_TRUE(siege().statuData.empty());
}

} // namespace
} // namespace korivan::test
