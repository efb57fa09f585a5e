#include "core/GameDispatcher.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/leagueRecords.hpp"
#include "game/dialog/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/standInAnswer.hpp"
#include "standin/features/crossServer.hpp"

namespace korivan::test {
namespace {

constexpr int kLeagueOfficer = 21300;

class LeagueAgainstStandIn : public WithStandIn {
protected:
    // Scene 300 is also where the long test expects the role to stand again after the league.
    LeagueAgainstStandIn() {
        role.record.j_level = 55;
        role.record.a_mapId = 300;
        role.record.b_x = 14;
        role.record.c_y = 35;
    }
    // Dispatches the dialog event directly, so the role need not walk to the officer. The answer
    // has to be text shown in the dialog, since it is tapped by its label.
    void talkToOfficer(std::string_view answer) {
        advance(600);
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kLeagueOfficer);
        settle();
        player.within("dialogView").tapText(std::string(answer));
        settle();
    }
    int scene() const { return baseSceneId(SceneManager::getInstance().currentId); }
    /// The hot spring's invitation comes at its hours, on either server; the league run declines it.
    void declineTheHotSpring() {
        // The page may or may not be up, so the tap is guarded. The long test calls this just
        // before each of its shots.
        if (screen.has("hotspringEnterPage")) {
            player.tapText("暂不进入");
        }
    }

    // Both listeners are built with the fixture, before a test body runs, so they hear the events
    // of the whole run.
    Heard<int> entries{bus(), GymkEvent::ENTER_SERGYMK};
    Heard<NoPayload> leaves{bus(), GymkEvent::LEAVE_SERGYMK};
};

TEST_F(LeagueAgainstStandIn, TheSignedUpPlayersAreOfTheCareersThatRoleCreationOffers) {
    const auto signedUp = standInAnswer<SCMD45007>(*this, 45007);
    ASSERT_TRUE(signedUp);
    // An empty list would let the loop below pass without checking a single career.
    ASSERT_FALSE(signedUp->a_playerList.empty());
    // Inside this loop player is a row of the answer and hides the fixture's player that taps the
    // screen.
    for (const auto& player : signedUp->a_playerList) {
        EXPECT_THAT(standin::kOfferedCareers, testing::Contains(int{player.d_career})) << player.a_name;
    }
}

// The list of those signed up gives the role's own 战斗力, as its HUD counts it.
TEST_F(LeagueAgainstStandIn, TheSignedUpListGivesTheRolesOwnFightValue) {
    // The two parts add up to the value expected at the end: 6000 + 4035 = 10035.
    role.record.zz1_fightingValueArr = {{.a_type = 1, .b_value = 6000}, {.a_type = 2, .b_value = 4035}};
    talkToOfficer("Korivan大会");
    player.tap("serverGymkView/index1");
    player.tap("serverGymkRegist/regist");
    settle();
    player.tapText("确定");
    settle();
    const auto signedUp = standInAnswer<SCMD45007>(*this, 45007);
    ASSERT_TRUE(signedUp);
    const auto own =
        std::ranges::find(signedUp->a_playerList, role.name(), [](const auto& row) { return row.a_name; });
    ASSERT_NE(own, signedUp->a_playerList.end());
    EXPECT_EQ(own->e_fight, 10035);
}

TEST_F(LeagueAgainstStandIn, SignsUpHopsToTheLeagueFightsARoundAndGoesHome) {
    talkToOfficer("Korivan大会");
    ASSERT_TRUE(screen.has("serverGymkView"));
    player.tap("serverGymkView/index1");
    player.tap("serverGymkRegist/regist");
    settle();
    EXPECT_TRUE(screen.shows("目前已报名人数：8"));
    player.tapText("确定");
    settle();
    EXPECT_TRUE(screen.within("serverGymkView/checkTeamPanel").shows(role.name()));

    advance(3000);
    EXPECT_TRUE(screen.shows("Korivan大会即将开始，马上进入？"));
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::siteOf(role), standin::Site::kEvent);
    EXPECT_EQ(scene(), 760);
    EXPECT_FALSE(screen.has("serverGymkView")) << "the entry closes the window";
    EXPECT_TRUE(ServerGymkManager::getInstance().shielded());
    EXPECT_EQ(entries.take(), std::vector{0});
    advance(1000);
    EXPECT_TRUE(screen.within("serverGymkEntrance").shows("准备比赛"));
    EXPECT_FALSE(screen.shows("在线礼")) << "the online present's countdown stays off the league's scenes";
    declineTheHotSpring();
    screen.shot("league-standin-rest");

    // No tap is needed here: time alone takes the role from the rest scene into the battle.
    advance(9000);
    settle();
    EXPECT_EQ(scene(), 750);
    ASSERT_TRUE(screen.has("fightingView"));
    // The score to compare with after the flag: 45 now, 55 once it is handed in, so the flag is
    // worth 10.
    EXPECT_TRUE(screen.within("fightingView").shows("积分：45"));
    declineTheHotSpring();
    screen.shot("league-standin-battle");
    // The panel says that the role carries the flag: it can be handed in once.
    player.within("fightingView").tapText("提交战旗");
    advance(300);
    EXPECT_TRUE(screen.shows("提交成功"));
    settle();
    EXPECT_FALSE(screen.within("fightingView").shows("持有"))
        << "the panel no longer names the flag's carrier";
    EXPECT_TRUE(screen.within("fightingView").shows("积分：55")) << "the flag counts for the role's side";
    advance(3000);
    player.within("fightingView").tapText("提交战旗");
    advance(300);
    EXPECT_TRUE(screen.shows("没有战旗可以提交"));

    // The round ends by the clock, with no further play from the role.
    advance(60000);
    settle();
    ASSERT_TRUE(screen.has("resultView"));
    EXPECT_TRUE(screen.within("resultView/resultRed").shows("胜利"));
    player.tap("resultView/backToRest");
    settle();
    EXPECT_EQ(scene(), 760);
    EXPECT_FALSE(screen.has("fightingView"));
    EXPECT_TRUE(screen.shows("本届Korivan大会的全部场次的赛事已经结束，是否返回原服？"));
    player.tapText("是");
    settle();

    EXPECT_EQ(standin::siteOf(role), standin::Site::kHome);
    EXPECT_EQ(scene(), 300);
    // Counted over the whole run: the trips between 760 and 750 and the way home make one leave
    // event together.
    EXPECT_EQ(leaves.count(), 1);
    EXPECT_EQ(ServerGymkManager::getInstance().state, ServerGymkManager::kLeftLeague);
    EXPECT_FALSE(ServerGymkManager::getInstance().shielded());
    EXPECT_FALSE(ServerGymkManager::getInstance().isInitOnce);
    EXPECT_TRUE(screen.shows("在线礼"));
    declineTheHotSpring();
    screen.shot("league-standin-home");
}

} // namespace
} // namespace korivan::test
