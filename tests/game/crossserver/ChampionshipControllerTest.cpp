/*
 * Drives the championship's controller with pushed server replies and bus events, then checks what
 * the player is shown and which requests go back. A reply raises a message or prompt, opens or
 * closes a window, or changes the state that the manager singleton holds, and a tap on the result
 * has to produce the next request. The test of the level threshold sets its role's level first and
 * enters the world itself. The steps inside a test build on one another, so their order matters.
 */
#include "core/GameDispatcher.hpp"
#include "game/crossserver/SerGymkSingleController.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/SerGymkSingleView.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class ChampionshipControllerTest : public InWorld {
protected:
    SerGymkSingleController& controller() { return SerGymkSingleController::getInstance(); }
};

class ChampionshipBelowLevel : public BeforeWorld {
protected:
    // The level has to stand before enterWorld runs, since the start-up requests are decided by
    // it; 29 is one short of the threshold.
    ChampionshipBelowLevel() { role.j_level = 29; }
};

TEST_F(ChampionshipBelowLevel, TheEntranceStateIsAskedAtLevelThirtyOnly) {
    enterWorld();
    EXPECT_EQ(std::ranges::count(startUpRequests, 45118), 0) << "level 29 asks nothing at game start";
    // Going to 31 before 30 tells equality from a minimum: a check for 30 or more would already
    // ask here.
    ownRole().setLev(31);
    EXPECT_EQ(server.count(45118), 0) << "a level that skips 30 does not ask";
    ownRole().setLev(30);
    EXPECT_EQ(server.count(45118), 1);
}

TEST_F(ChampionshipControllerTest, TheEntranceStateSetsTheCaptionTheIconAndTheEnterGlow) {
    EXPECT_EQ(std::ranges::count(startUpRequests, 45118), 1) << "level 30 asks at game start";
    // Both listeners must exist before the push, as they can count only what is dispatched while
    // they listen.
    Heard glow(bus(), EventName::SHOW_ENTERGLOW_SERGYMKSINGLE);
    Heard noGlow(bus(), EventName::HIDE_ENTERGLOW_SERGYMKSINGLE);
    server.push(45118, SCMD45118{2});
    EXPECT_EQ(controller().entranceCaption(), "比赛");
    EXPECT_EQ(SerGymkSingleManager::getInstance().iconState, 2);
    EXPECT_EQ(glow.count(), 1);
    EXPECT_TRUE(screen.has("serGymkIcon"));
    screen.shot("championship-entrance-icon");
    player.tap("serGymkIcon");
    EXPECT_EQ(server.expect<CCMD45102>().a_state, 1) << "the icon opens the main window";
    bus().dispatchEvent(EventName::CLOSE_VIEW_SERGYMKSINGLE);
    // State 6 has to undo all that state 2 set: the caption, the glow and the icon.
    server.push(45118, SCMD45118{6});
    EXPECT_EQ(controller().entranceCaption(), "") << "an unknown state clears the caption";
    EXPECT_EQ(noGlow.count(), 1);
    EXPECT_FALSE(screen.has("serGymkIcon"));
}

TEST_F(ChampionshipControllerTest, InvitationsAskFirstAndActOnlyWhileOutside) {
    // The same reply is pushed again at level 50, so the level alone decides whether the prompt
    // comes up.
    server.push(45116, SCMD45116{2});
    EXPECT_FALSE(screen.shows("Korivan争霸报名开始，是否报名参加？")) << "below level 50 nobody is asked";
    ownRole().setLev(50);
    server.push(45116, SCMD45116{2});
    EXPECT_TRUE(screen.shows("Korivan争霸报名开始，是否报名参加？"));
    player.tapText("是");
    server.expect(45101);

    // Value 2 invites to register and its yes sends 45101; value 1 invites to enter and its yes
    // sends 45111, with a waiting notice until the reply.
    server.push(45116, SCMD45116{1});
    EXPECT_TRUE(screen.shows("Korivan争霸即将开始，马上进入？"));
    player.tapText("是");
    server.expect(45111);
    EXPECT_TRUE(screen.shows("正在进入"));
    const std::pair<int, const char*> kRefusals[] = {{2, "当前时间不能进入"},
                                                     {3, "您没有资格进入"},
                                                     {4, "跑商/运镖状态不能进入"},
                                                     {5, "正在副本类地图中，不能进入"}};
    for (const auto& [code, text] : kRefusals) {
        // The cast is required: braces refuse to narrow an int variable to the 16-bit field.
        server.push(45111, SCMD45111{.a_result = static_cast<std::int16_t>(code)});
        EXPECT_TRUE(screen.shows(text)) << code;
    }
    EXPECT_FALSE(screen.has("serGymkEntering")) << "every reply closes the wait";
    EXPECT_FALSE(SerGymkSingleManager::getInstance().canReadRegist1) << "a refusal changes no state";
}

TEST_F(ChampionshipControllerTest, TheRecordButtonOpensAndClosesTheRecordInTurn) {
    // State 11 is answered with a message alone and opens no record.
    server.push(45107, SCMD45107{.a_state = 11});
    EXPECT_TRUE(screen.shows("您尚未报名比赛"));
    EXPECT_FALSE(screen.has("myScoreView"));
    // The rounds arrive as 5, 3, 4 and must be listed as 3, 4, 5, the order of their times. A
    // round without an opponent reads as a walkover and counts as won at 0:0, while 1:2 counts as
    // lost.
    server.push(
        45107,
        SCMD45107{
            .a_state = 3,
            .b_list = {
                {.a_screenNum = 5, .b_time = 1715896800, .c_against = "拜月", .d_score1 = 1, .e_score2 = 2},
                {.a_screenNum = 3, .b_time = 1715724000, .d_score1 = 0, .e_score2 = 0},
                {.a_screenNum = 4,
                 .b_time = 1715810400,
                 .c_against = "林月如",
                 .d_score1 = 2,
                 .e_score2 = 1}}});
    ASSERT_TRUE(screen.has("myScoreView"));
    EXPECT_EQ(screen.textOf("myScoreView/myScoreStatus"), "您已进入淘汰赛16强");
    EXPECT_EQ(screen.within("myScoreView/myScoreList").texts(),
              (std::vector<std::string>{"32强赛", "周三", "自动晋级", "0:0(胜)", "16强赛", "周四", "林月如",
                                        "2:1(胜)", "8强赛", "周五", "拜月", "1:2(负)"}));
    screen.shot("championship-record");
    // The list is empty this time, yet the window closes: what counts is that it was open.
    server.push(45107, SCMD45107{.a_state = 3});
    EXPECT_FALSE(screen.has("myScoreView"));
}

TEST_F(ChampionshipControllerTest, PrizeWatchAndMedalRepliesTellTheirResults) {
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    server.expect<CCMD45102>();
    server.push(45102, SCMD45102{.a_historyNum = 4, .k_isPrize = 1});
    EXPECT_TRUE(controller().mainView().isPrizeEnabled());
    server.push(45108, SCMD45108{1});
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_FALSE(controller().mainView().isPrizeEnabled());
    // The claim has just turned the button off, and a value of 2 must not turn it on again.
    server.push(45102, SCMD45102{.a_historyNum = 4, .k_isPrize = 2});
    EXPECT_FALSE(controller().mainView().isPrizeEnabled()) << "2 leaves the button as it was";

    // Result 8 only tells the reason and keeps the main window, while result 1 closes it.
    server.push(45120, SCMD45120{8});
    EXPECT_TRUE(screen.shows("您有比赛任务，不能观战"));
    EXPECT_TRUE(screen.has("serGymkSingleView"));
    server.push(45120, SCMD45120{1});
    EXPECT_TRUE(screen.shows("选择观战成功，请等待比赛开始"));
    EXPECT_FALSE(screen.has("serGymkSingleView"));

    server.push(13062, SCMD13062{3});
    EXPECT_TRUE(screen.shows("当前剩余熟练度不足升级"));
    server.push(45117, SCMD45117{2});
    // This has to be checked before the next push, because result 1 does send 45022.
    server.expectNone(45022);
    server.push(45117, SCMD45117{1});
    server.expect(45022);
}

} // namespace
} // namespace korivan::test
