#include "core/GameDispatcher.hpp"
#include "game/friends/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/TeamController.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "game/teams/records.hpp"
#include "game/teams/view/DetailedInfoView.hpp"
#include "game/teams/view/TeamRecruit2View.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/sceneActors.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/scene.hpp"

namespace korivan::test {
namespace {

// The tests below give the leader's node state 0 and leave the other members at 1.
MemberNode member(int id, std::string name, int state = 1) {
    MemberNode node;
    node.a_id = id;
    node.f_name = std::move(name);
    node.b_level = 30;
    node.d_camps = 1;
    node.g_state = static_cast<Int8>(state);
    return node;
}

class TeamListWindow : public InWorld {
protected:
    // The event works as a switch, so call this only while the window is closed.
    void open() { bus().dispatchEvent(EventName::SHOW_UI_SQUAD); }
    // Team 70 has four members and team 71 five. Five is a full team, so only the first should
    // appear in the window.
    void listTeams() {
        server.push(24018, SCMD24018{{TeamInfoNode{70, "<b>将军", 35, 1, 1, 4, 1},
                                      TeamInfoNode{71, "满员", 40, 2, 2, 5, 0}}});
        advance(50);
    }
};

// Three players are at hand and one belongs in the list: 60 carries the mark of a leader and is
// left out, 61 has no team and is shown, and the own role is never offered to itself.
TEST_F(TeamListWindow, ListsTheTeamsWithRoomAndThePlayersWithoutATeam) {
    SCMD12003 leader = playerAt(60, {13, 22}, "队长甲");
    leader.p_isTeamLeader = 1;
    server.push(12003, leader);
    server.push(12003, playerAt(61, {14, 22}, "路人"));
    advance(500);
    open();
    server.expect(24018);
    listTeams();
    EXPECT_TRUE(screen.within("teamListWindow").shows("<b>将军"));
    EXPECT_TRUE(screen.within("teamListWindow").shows("4/5"));
    EXPECT_FALSE(screen.within("teamListWindow").shows("满员"));
    EXPECT_TRUE(screen.within("teamListWindow").shows("路人"));
    EXPECT_FALSE(screen.within("teamListWindow").shows("队长甲"));
    EXPECT_FALSE(screen.within("teamListWindow").shows(role.n_name));
    EXPECT_TRUE(screen.has("teamListWindow/create"));
    screen.shot("team-list");

    // With no team chosen the button sends nothing; once team 70 is chosen, the same button sends
    // its id.
    player.tap("teamListWindow/apply");
    server.expectNone(24002);
    player.tap("teamListWindow/team70").tap("teamListWindow/apply");
    EXPECT_EQ(server.expect<CCMD24002>().a_id, 70);
    // The role has no team, so inviting first asks for one to be made. The request is not
    // answered, and the second tap, 1500 ms later, must not ask again.
    player.tap("teamListWindow/invite");
    advance(1500);
    player.tap("teamListWindow/invite");
    server.expect(24000);
    server.expectNone(24000);

    // The first event closes the window and the second opens it again, and neither asks the server
    // for the team list it has already sent.
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    open();
    server.expectNone(24018);
}

// The own role leads here, so the buttons to appoint and to remove a member can be used, and its
// name carries the leader's mark.
TEST_F(TeamListWindow, TheOwnTeamTabListsTheMembersAndTheirLeader) {
    server.push(24010, SCMD24010{.a_id = role.d_id,
                                 .d_members = {member(role.d_id, role.n_name, 0), member(80, "林月如")}});
    advance(100);
    open();
    server.expect(24018);
    EXPECT_TRUE(screen.has("teamListWindow/leave"));
    player.within("teamTabs").tapText("本队");
    EXPECT_TRUE(screen.within("ownTeamPane").shows(role.n_name + "(队长)"));
    EXPECT_TRUE(screen.within("ownTeamPane").shows("林月如"));
    screen.shot("team-own");
    // Nothing answers the appointment, so the own role still leads on the screen and can go on to
    // remove the same member.
    player.tap("ownTeamPane/near80").tap("teamListWindow/appoint");
    EXPECT_EQ(server.expect<CCMD24013>().id, 80);
    player.tap("ownTeamPane/near80").tap("teamListWindow/kick");
    EXPECT_EQ(server.expect<CCMD24009>().id, 80);
    // Leaving asks the player first; the request goes out after the yes.
    player.tap("teamListWindow/leave");
    player.tapText("是");
    server.expect(24005);

    // With the own team tab in front the event does not merely close the window but leads to a new
    // request for the team list.
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    server.expect(24018);
}

// Member 80 leads and the own role is an ordinary member, so the invitation is turned down on the
// client, with a text and without a request.
TEST_F(TeamListWindow, AMemberWhoDoesNotLeadCannotInvite) {
    server.push(
        24010, SCMD24010{.a_id = 80, .d_members = {member(80, "林月如", 0), member(role.d_id, role.n_name)}});
    advance(100);
    open();
    listTeams();
    player.tap("teamListWindow/team70").tap("teamListWindow/invite");
    EXPECT_TRUE(screen.shows("您不是队长"));
    server.expectNone(24006);
}

TEST_F(TeamListWindow, TheSideButtonsLeadToTheOtherSocialWindows) {
    open();
    // Heard needs its type named here because the event carries an optional page number; button
    // p_4 sends 4.
    Heard<std::optional<int>> friends(bus(), EventName::SHOW_UI_FRIEND);
    player.press("teamListWindow/p_4").release();
    EXPECT_EQ(friends.last(), std::optional<int>(4));
    EXPECT_FALSE(screen.has("teamListWindow"));
    EXPECT_TRUE(screen.has("enemyPage"));
    // The way back: the first side button of the friend window closes the circle to the team
    // window.
    player.press("friendWindow/p_1").release();
    EXPECT_TRUE(screen.has("teamListWindow"));
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

class TeamListWithStandIn : public WithStandIn {};

TEST_F(TeamListWithStandIn, APlayerMakesATeamFromTheWindowAndTheOtherAppliesFromTheList) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    // Gives both clients time to enter the scene and see each other before the first opens the
    // window.
    advance(2000);
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    advance(200);
    player.tap("teamListWindow/create");
    advance(300);
    EXPECT_TRUE(screen.has("teamListWindow/leave"));

    // Inside run the bus, the clock and the screen checks serve the second client; the window
    // opened here is a different one from the first player's.
    second.run([&] {
        bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
        advance(300);
        EXPECT_TRUE(second.screen.within("teamListPane").shows(role.name()));
        EXPECT_TRUE(second.screen.within("teamListPane").shows("1/5"));
        EXPECT_FALSE(second.screen.within("playersSection").shows(role.name())) << "the leader's mark came";
        second.screen.shot("team-list-standin");
        // A row is named by the id of the team's leader, here the first player's role.
        second.player.tap("teamListPane/team" + std::to_string(role.id())).tap("teamListWindow/apply");
        advance(300);
    });
    // Time passes for the first client too, so that it hears of the new member. Nobody answered
    // the application, as the team takes applicants at once.
    advance(300);
    player.within("teamTabs").tapText("本队");
    EXPECT_TRUE(screen.within("ownTeamPane").shows("林月如"));
}

// Follows one member through both lists of the leader's window: gone from the players without a
// team after joining, and back among them after leaving.
TEST_F(TeamListWithStandIn, TheOpenListsFollowAMemberWhoJoinsAndLeaves) {
    standin::Role& other = addRole({.name = "林月如"});
    HeadlessClient& second = addPlayer(other);
    advance(2000);
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    advance(200);
    player.tap("teamListWindow/create");
    advance(300);
    // Applies by the event rather than through the window, as this test is about what the leader
    // sees.
    second.run([&] { bus().dispatchEvent(EventName::CCMD_24002, role.id()); });
    advance(300);
    ASSERT_TRUE(second.screen.shows("成功加入队伍！"))
        << "the window makes a team that takes applicants at once";

    player.tap("teamListWindow/refresh");
    advance(300);
    EXPECT_TRUE(screen.within("teamListPane").shows("2/5"));
    EXPECT_FALSE(screen.within("playersSection").shows("林月如"))
        << "a member is in a team, as her mark says";
    second.run([&] {
        bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
        advance(300);
        EXPECT_FALSE(second.screen.within("playersSection").shows(role.name()));
    });
    screen.shot("team-list-member-joined");

    // Brings the own team to the front before the member leaves, so that the pane has to change
    // while it is being looked at.
    player.within("teamTabs").tapText("本队");
    EXPECT_TRUE(screen.within("ownTeamPane").shows("林月如"));
    second.run([] { bus().dispatchEvent(TeamModel::CCMD_24005); });
    advance(300);
    EXPECT_TRUE(screen.shows("林月如离开了队伍！"));
    EXPECT_FALSE(screen.within("ownTeamPane").shows("林月如")) << "the team came again without her";
    EXPECT_TRUE(screen.within("ownTeamPane").shows(role.name() + "(队长)"));
    screen.shot("team-own-member-left");

    // The tab is changed without a tap on refresh, so the list of players has to be right by
    // itself.
    player.within("teamTabs").tapText("组队");
    advance(300);
    EXPECT_TRUE(screen.within("playersSection").shows("林月如")) << "without a team once more";
}

// Three windows are in different states when the member leaves: the leader's and the member's are
// open, and the third player's has been closed with its list already received. The count must go
// from 2/5 to 1/5 in all of them with no tap on refresh.
TEST_F(TeamListWithStandIn, TheTeamCountsFollowThoseWhoLeaveWithoutARefresh) {
    HeadlessClient& second = addPlayer(addRole({.name = "林月如"}));
    HeadlessClient& third = addPlayer(addRole({.name = "赵灵儿"}));
    advance(2000);
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    advance(200);
    player.tap("teamListWindow/create");
    advance(300);
    second.run([&] {
        bus().dispatchEvent(EventName::CCMD_24002, role.id());
        advance(300);
        bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    });
    // The third looks once, and closes the window on the team list.
    third.run([&] {
        bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
        advance(300);
        EXPECT_TRUE(third.screen.within("teamListPane").shows("2/5"));
        bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    });
    advance(300);
    EXPECT_TRUE(screen.within("teamListPane").shows("2/5"));

    second.run([] { bus().dispatchEvent(TeamModel::CCMD_24005); });
    advance(300);
    EXPECT_TRUE(screen.within("teamListPane").shows("1/5")) << "the leader's open list, untouched";
    // The old count is looked for as well, since a second row for the same team would let the
    // check before it pass.
    EXPECT_FALSE(screen.within("teamListPane").shows("2/5"));
    second.run([&] {
        EXPECT_TRUE(second.screen.within("teamListPane").shows("1/5")) << "the list of the one who left";
        EXPECT_FALSE(second.screen.within("teamListPane").shows("2/5"));
    });
    // This window was closed when the member left, so a list merely kept from the first look would
    // still say 2/5.
    third.run([&] {
        bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
        advance(300);
        EXPECT_TRUE(third.screen.within("teamListPane").shows("1/5")) << "the list opened again";
    });

    // The leader was the last one in the team, so leaving ends it and its row has to go from all
    // three windows, which are open by now.
    bus().dispatchEvent(TeamModel::CCMD_24005);
    advance(300);
    EXPECT_FALSE(screen.within("teamsSection").shows(role.name())) << "a team that is gone";
    screen.shot("team-list-after-leaving");
    second.run([&] { EXPECT_FALSE(second.screen.within("teamsSection").shows(role.name())); });
    third.run([&] { EXPECT_FALSE(third.screen.within("teamsSection").shows(role.name())); });
}

// The third player enters after the team was made and joined and has witnessed neither, so both
// marks have to come with the players as they appear.
TEST_F(TeamListWithStandIn, APlayerWhoComesLaterFindsNeitherLeaderNorMemberWithoutATeam) {
    HeadlessClient& second = addPlayer(addRole({.name = "林月如"}));
    advance(2000);
    TeamController::getInstance().create({});
    advance(300);
    second.run([&] { bus().dispatchEvent(EventName::CCMD_24002, role.id()); });
    advance(300);
    // Added only now on purpose; a client added at the start would have seen the changes as they
    // happened.
    HeadlessClient& third = addPlayer(addRole({.name = "赵灵儿"}));
    advance(2000);
    third.run([&] {
        bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
        advance(300);
        EXPECT_TRUE(third.screen.within("teamListPane").shows("2/5"));
        EXPECT_FALSE(third.screen.within("playersSection").shows(role.name()));
        EXPECT_FALSE(third.screen.within("playersSection").shows("林月如"));
        third.screen.shot("team-list-newcomer");
    });
}

// The window closed on the team list and opened again in another scene lists that scene's players without a
// team, not those of the scene where the list came.
TEST_F(TeamListWithStandIn, ThePlayersWithoutATeamAreThoseOfTheSceneTheRoleIsInNow) {
    // This player stays in the first scene the whole time and is the one to be found there at the
    // end.
    addPlayer(addRole({.name = "林月如"}));
    standin::Role& fighterRole = addRole({.name = "赵灵儿"});
    addPlayer(fighterRole);
    advance(2000);
    // Read before the move, as the way back needs the scene the role started in.
    const int home = role.sceneId();
    // The current id is brought down to its base scene before comparing, so the scene passed in
    // has to be a base id as well. The result is false when the scene is not reached in time,
    // which the asserts catch.
    const auto awaitScene = [&](int scene) {
        return advanceUntil([&] { return baseSceneId(SceneManager::getInstance().currentId) == scene; });
    };
    standin::moveToScene(fighterRole, standin::kBattlefieldScene);
    standin::moveToScene(role, standin::kBattlefieldScene);
    ASSERT_TRUE(awaitScene(standin::kBattlefieldScene));
    advance(2000);
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    advance(300);
    ASSERT_TRUE(screen.within("playersSection").shows("赵灵儿"));
    EXPECT_FALSE(screen.within("playersSection").shows("林月如"));
    // Closes the window while it shows the battlefield's players, so that the later opening has an
    // outdated list to get rid of.
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);

    standin::moveToScene(role, home);
    ASSERT_TRUE(awaitScene(baseSceneId(home)));
    advance(2000);
    bus().dispatchEvent(EventName::SHOW_UI_SQUAD);
    advance(300);
    EXPECT_TRUE(screen.within("playersSection").shows("林月如")) << "who stands beside the role";
    EXPECT_FALSE(screen.within("playersSection").shows("赵灵儿")) << "who stayed on the field";
    screen.shot("team-list-back-from-the-field");
}

// Opens the two windows directly, without a server reply, and closes each by its button before the
// next is opened.
TEST_F(TeamListWindow, TheRecruitBoardAndTheTeamDetailKeepTheirCloseButtonOnTop) {
    const TeamController& teams = TeamController::getInstance();
    const std::pair<Ref<PopContainer>, const char*> windows[] = {
        {teams.teamRecruit2View(), "teamRecruitBoard"}, {teams.detailedInfoView(), "teamDetailWindow"}};
    for (const auto& [window, name] : windows) {
        window->setIsPop(true);
        expectClosesByItsButton(name);
    }
}

} // namespace
} // namespace korivan::test
