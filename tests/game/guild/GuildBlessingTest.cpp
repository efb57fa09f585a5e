/*
 * Plays the guild blessing mission from opening the window to claiming the reward, with the test
 * answering as the server. A state message, 40066, decides which mission and buttons the window
 * shows, and 40072 brings the members' luck and the refreshes left. Requests must be answered in
 * the order in which the client sends them, with time advanced in between so that each reply is
 * handled before the next check. The remaining tests cover the luck grades, the mission table and
 * the help requests from other members.
 */
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/GuildBlessingMissionManager.hpp"
#include "game/guild/events.hpp"
#include "game/guild/guildMissionLuck.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildBlessingMainWindow.hpp"
#include "game/guild/view/GuildMissionLuckStar.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

class GuildBlessingTest : public InWorld {
protected:
    // Level 50 has a reward row, so the missions show full rewards unless a test lowers the level.
    GuildBlessingTest() { role.j_level = 50; }

    GuildBlessingController& blessing() { return GuildBlessingController::getInstance(); }
    const Ref<GuildBlessingMainWindow>& window() { return blessing().mainWindow(); }

    // Builds a state for mission 4 with a luck of 4 today. The defaults give grade 3 and no wait
    // before the next refresh; waitSeconds is in seconds.
    SCMD40066 state(int stat, int grade = 3, int waitSeconds = 0) {
        return {.a_id = 4,
                .b_missionLuck = static_cast<Int16>(grade),
                .c_missionTimes = 0,
                .d_todayLuck = 4,
                .e_missionStat = static_cast<Int16>(stat),
                .f_reflashLimit = waitSeconds};
    }

    // The client asks for 40072 only after the state has been answered, so the two exchanges
    // cannot be swapped. Both are used up here, which leaves a test to expect just the messages
    // its own actions cause.
    void open(const SCMD40066& reply) {
        bus().dispatchEvent(EventName::GUILD_BLESSING_SHOW);
        server.expect(40066).reply(reply);
        advance(100);
        server.expect(40072).reply(SCMD40072{.a_limitReflashTimes = 5});
        advance(100);
    }

    bool shown(std::string_view button) { return screen.has("guildBlessingWindow/" + std::string(button)); }
    // Reads through the button it finds, so it is meant for a button that is on screen. Checks
    // that join the two calls ask shown first for that reason.
    bool enabled(std::string_view button) {
        return screen.get<CustomButton>("guildBlessingWindow/" + std::string(button))->enabled();
    }
};

TEST_F(GuildBlessingTest, TheLuckGradesHaveTheirNamesColoursAndRates) {
    EXPECT_EQ(GuildMissionLuck::GetLuckName(2), "<font color='#00ff33'>小有运道</font>");
    EXPECT_EQ(GuildMissionLuck::GetRateName(4), "<font color='#e8ef38'>高</font>");
    EXPECT_EQ(GuildMissionLuck::GetColor(5), "#8800FF");
    // Grades run from 1 to 5. Just outside, at 0 and 6, the texts are empty rather than taken from
    // the nearest grade.
    EXPECT_EQ(GuildMissionLuck::GetLuckName(6), "");
    EXPECT_EQ(GuildMissionLuck::GetColor(0), "");

    const auto stars = make<GuildMissionLuckStar>(3);
    stars->SetStar(0);
    stars->SetStar(6);
    // Both calls were out of range and must leave the grade from the constructor, with one child
    // for each star.
    EXPECT_EQ(stars->grade(), 3);
    EXPECT_EQ(stars->numChildren(), 3);
}

TEST_F(GuildBlessingTest, TheMissionTableAndTheTokensByLevelComeFromTheDataFile) {
    // Gives the data file time to load before the table is read.
    advance(200);
    const GuildBlessingMissionManager& missions = GuildBlessingMissionManager::getInstance();
    EXPECT_EQ(missions.GetMission(1).name, "玫瑰有约");
    // An unknown mission gives a record with empty texts, while a level without rewards gives a
    // null pointer. Callers have to check the second before using it.
    EXPECT_EQ(missions.GetMission(9).name, "");
    EXPECT_EQ(missions.GetMission(26).detail, "");
    EXPECT_EQ(missions.GetReguards(40), nullptr);
    ASSERT_NE(missions.GetReguards(45), nullptr);
    EXPECT_EQ(missions.GetReguards(45)->experience, "20000");
    // The pairs sit on both sides of each step: 44 gives 2 tokens, 45 to 64 give 3, and 65 gives
    // 4. A level of -1 gives none.
    for (const auto& [level, tokens] : {std::pair{44, 2}, {45, 3}, {64, 3}, {65, 4}, {-1, 0}}) {
        EXPECT_EQ(GuildBlessingMissionManager::getFubenLingNum(level), tokens) << level;
    }
}

TEST_F(GuildBlessingTest, TheButtonsFollowTheMissionsState) {
    open(state(0));
    EXPECT_TRUE(shown("getMission") && enabled("getMission"));
    EXPECT_TRUE(shown("acceptMission") && !enabled("acceptMission"));
    // For each mission state, the two buttons on show and whether the left one can be pressed; the
    // right one always can in these three states. State 0 is checked above because there it is the
    // other way round.
    const struct {
        int stat;
        std::string_view left;
        bool leftEnabled;
        std::string_view right;
    } cases[] = {{1, "reflashMission", true, "acceptMission"},
                 {2, "reflashMission", false, "giveUpMission"},
                 {3, "getMission", false, "getRewards"}};
    for (const auto& each : cases) {
        // Hands the state straight to the open window, so no request or reply is needed between
        // cases.
        blessing().mainWindow()->ReceiveMissionData(state(each.stat));
        EXPECT_TRUE(shown(each.left)) << each.stat;
        EXPECT_EQ(enabled(each.left), each.leftEnabled) << each.stat;
        EXPECT_TRUE(shown(each.right) && enabled(each.right)) << each.stat;
        // Goes through all five buttons so that one left over from the previous state is noticed
        // as well.
        for (const std::string_view other :
             {"getMission", "reflashMission", "acceptMission", "getRewards", "giveUpMission"}) {
            EXPECT_EQ(shown(other), other == each.left || other == each.right) << each.stat << other;
        }
    }
}

TEST_F(GuildBlessingTest, AMissionShowsItsRewardsForTheLevelAndColourAndTheWaitWithItsPrice) {
    open(state(1, 3, 125));
    advance(500);
    EXPECT_TRUE(screen.within("guildBlessingWindow").shows("震慑妖邪"));
    EXPECT_EQ(screen.textOf("guildBlessingWindow/experience"), "经验奖励：60000");
    EXPECT_EQ(screen.textOf("guildBlessingWindow/wakan"), "灵力奖励   ：30000");
    EXPECT_EQ(screen.textOf("guildBlessingWindow/contribution"), "帮派贡献：200");
    EXPECT_EQ(screen.textOf("guildBlessingWindow/gildExperience"), "帮派经验   ：1000");
    // Level 50 lies between 45 and 64, the bounds of the range that gives 3 tokens.
    EXPECT_EQ(screen.textOf("guildBlessingWindow/fubenLing"), "副本令   ：3");
    EXPECT_EQ(screen.textOf("guildBlessingWindow/missionTimes"), "0/1");
    advance(1000);
    // The wait began at 125 seconds. One full second has been counted off since the window opened,
    // leaving 124, which is 2 minutes and 4 seconds.
    EXPECT_EQ(screen.textOf("guildBlessingWindow/reflashLimitTime"), "下次刷新剩余时间： 02 : 04");
    EXPECT_EQ(window()->clearWaitPrice(), 1500);
    screen.shot("guild-blessing");
    player.tap("guildBlessingWindow/ybReflash");
    EXPECT_TRUE(screen.shows("确定消耗1500铜币清除冷却时间？"));
    player.tapText("确定");
    server.expect(40078).reply(SCMD40078{.a_result = 1, .b_YBCount = 1500});
    advance(100);
    EXPECT_TRUE(screen.shows("恭喜，您用了1500铜币清零了刷新等待时间"));
    // Clearing the wait makes the client ask for the state again. This answer carries a wait of 0,
    // and it is what empties the clock and removes the button.
    server.expect(40066).reply(state(1));
    advance(1100);
    EXPECT_EQ(screen.textOf("guildBlessingWindow/reflashLimitTime"), "");
    EXPECT_FALSE(screen.has("guildBlessingWindow/ybReflash"));
}

TEST_F(GuildBlessingTest, ALevelWithoutARewardRowShowsTheBareLabels) {
    role.j_level = 30;
    // Sends the changed level to the client; it has to happen before the window opens and looks up
    // the rewards.
    pushRole();
    open(state(1));
    EXPECT_TRUE(screen.within("guildBlessingWindow").shows("震慑妖邪"));
    // The mission itself does not depend on the level, so its text still shows, while the reward
    // labels stay without a number.
    EXPECT_EQ(screen.textOf("guildBlessingWindow/experience"), "经验奖励：");
    EXPECT_EQ(screen.textOf("guildBlessingWindow/fubenLing"), "副本令   ：");
}

TEST_F(GuildBlessingTest, ARefreshHoldsTheStateBackForFiveSecondsThenNamesTheNewMission) {
    open(state(1));
    player.tap("guildBlessingWindow/reflashMission");
    server.expect(40068).reply(SCMD40068{.a_result = 1, .b_newMissionID = 11, .c_newMissionColor = 5});
    advance(100);
    EXPECT_TRUE(screen.has("guildBlessingWindow/refreshing"));
    SCMD40066 refreshed = state(1, 5, 900);
    // The state helper always fills in mission 4, so the new id has to be set by hand to agree
    // with the refresh result.
    refreshed.a_id = 11;
    server.expect(40066).reply(refreshed);
    advance(100);
    server.expect(40072);
    // The state for mission 11 has already arrived, yet the window must keep showing mission 4
    // until the five seconds are over.
    EXPECT_TRUE(screen.within("guildBlessingWindow").shows("震慑妖邪"));
    screen.shot("guild-blessing-refreshing");
    advance(5000);
    EXPECT_FALSE(screen.has("guildBlessingWindow/refreshing"));
    EXPECT_TRUE(screen.shows("宝石合成"));
    EXPECT_TRUE(screen.within("guildBlessingWindow").shows("宝石合成"));
}

TEST_F(GuildBlessingTest, ClaimingEndsTheMissionAndResultTenDoesSoQuietly) {
    Heard<int> effects(bus(), EventName::TASK_SHOW_EFFECT);
    open(state(3));
    player.tap("guildBlessingWindow/getRewards");
    // With result 8 the reward is not handed out: the window stays open, so the button can be
    // tapped again.
    server.expect(40077).reply(SCMD40077{.a_result = 8});
    advance(100);
    EXPECT_TRUE(screen.shows("背包已满，无法领取奖励，请去开天城南神婆处卖掉无用的装备"));
    EXPECT_TRUE(window()->isPop());

    player.tap("guildBlessingWindow/getRewards");
    server.expect(40077).reply(SCMD40077{.a_result = 10});
    advance(100);
    // Result 10 closes the window without asking for a new state, unlike result 1 further down.
    server.expectNone(40066);
    EXPECT_FALSE(window()->isPop());
    // Holds one effect although two claims were made, so the failed claim did not raise any.
    EXPECT_EQ(effects.take(), std::vector<int>{3});

    // The window was closed by the previous claim and has to be opened again with a mission that
    // is ready for its reward.
    open(state(3));
    player.tap("guildBlessingWindow/getRewards");
    server.expect(40077).reply(SCMD40077{.a_result = 1, .b_goodsID = 28620});
    advance(100);
    EXPECT_TRUE(screen.shows("恭喜您完成帮派祝福任务，获得：副本令"));
    server.expect(40066);
    EXPECT_FALSE(window()->isPop());
}

TEST_F(GuildBlessingTest, TheOwnRowShowsTheLastStatesLuckAndEqualLuckKeepsTheServersOrder) {
    open(state(1));
    // The server's row gives the player a luck of 1, while the state that opened the window said
    // 4. The order checked below only holds if the 4 is used.
    server.push(40072, SCMD40072{.a_limitReflashTimes = 3,
                                 .b_allMemberLuck = {{.a_id = 11, .b_name = "甲", .e_luck = 2},
                                                     {.a_id = role.d_id, .b_name = role.n_name, .e_luck = 1},
                                                     {.a_id = 12, .b_name = "乙", .e_luck = 5},
                                                     {.a_id = 13, .b_name = "丙", .e_luck = 2}}});
    advance(100);
    bus().dispatchEvent(EventName::GUILD_BLESSING_SHOW);
    blessing().ShowMemberLuckWindow();
    // The luck window asks for the list itself when it is shown, so the same rows are sent a
    // second time.
    server.expect(40072);
    server.push(40072, SCMD40072{.a_limitReflashTimes = 3,
                                 .b_allMemberLuck = {{.a_id = 11, .b_name = "甲", .e_luck = 2},
                                                     {.a_id = role.d_id, .b_name = role.n_name, .e_luck = 1},
                                                     {.a_id = 12, .b_name = "乙", .e_luck = 5},
                                                     {.a_id = 13, .b_name = "丙", .e_luck = 2}}});
    advance(100);
    const std::vector<std::string> rows = screen.within("guildMembersLuck/memberLuckList").texts();
    // Gives the position of the first row containing the name; a name that is not found counts as
    // behind all rows.
    const auto at = [&rows](const std::string& name) {
        return std::ranges::find_if(
                   rows, [&name](const std::string& row) { return row.find(name) != std::string::npos; }) -
               rows.begin();
    };
    // Highest luck comes first: 5, then the player's 4, then the two members with 2. Those two
    // stay in the order in which the server sent them.
    EXPECT_LT(at("乙"), at(role.n_name));
    EXPECT_LT(at(role.n_name), at("甲"));
    EXPECT_LT(at("甲"), at("丙"));
    EXPECT_TRUE(screen.within("guildMembersLuck").shows("今天还可刷新任务："));
    screen.shot("guild-members-luck");
}

TEST_F(GuildBlessingTest, HelpRequestsFromOneMemberGiveOneRowAndIgnoringAllSendsNothing) {
    // The check near the end allows no message at all, so this unrelated request would make it
    // fail.
    server.ignore(35010); // the solo story's standing, asked for a while after the game starts
    server.push(40076, SCMD40076{.a_id = 21, .b_name = "林<月>如"});
    // The same member asks twice; only the first request may count.
    server.push(40076, SCMD40076{.a_id = 21, .b_name = "林<月>如"});
    advance(2500);
    // A different member asks two and a half seconds later and must join the existing notification
    // rather than get one of his own.
    server.push(40076, SCMD40076{.a_id = 22, .b_name = "李逍遥"});
    advance(2500);
    ASSERT_EQ(NotificationsManager::getInstance().notifyList().size(), 1U);
    EXPECT_EQ(NotificationsManager::getInstance().notifyList().front()->idList().size(), 2U);
    player.tap(NotificationsManager::getInstance().notifyList().front());
    ASSERT_TRUE(screen.has("guildBlessingRequests"));
    // The angle brackets in the name must appear as typed and not be taken for markup.
    EXPECT_TRUE(
        screen.within("guildBlessingRequests").shows("帮派成员林<月>如找您帮忙刷新帮派祝福任务，是否同意？"));
    EXPECT_TRUE(
        screen.within("guildBlessingRequests").shows("帮派成员李逍遥找您帮忙刷新帮派祝福任务，是否同意？"));
    screen.shot("guild-blessing-requests");
    player.tapText("全部忽略");
    server.expectNone();
    // Ignoring all requests also removes the notification, not just the rows in the window.
    EXPECT_TRUE(NotificationsManager::getInstance().notifyList().empty());
}

} // namespace
} // namespace korivan::test
