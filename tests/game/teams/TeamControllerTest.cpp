/*
 * Drives the team controller from both of its ends: events on the bus stand for the player's
 * wishes, and pushes stand for the server's replies. Each test then looks at the requests that
 * went out, at the team model, at the own role's team field and at the words on the screen. A push
 * shows its effect only after time has been advanced, so nearly every push is followed by an
 * advance. The server's expect takes a request away, which lets a later expectNone or expect speak
 * of new requests alone.
 */
#include "game/teams/TeamController.hpp"
#include "core/GameDispatcher.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationItem.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/events.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "game/teams/records.hpp"
#include "game/teams/view/TeamNewView.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "game/teams/view/TeamRecruit2View.hpp"
#include "game/teams/view/TeamRecruitView.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "net/ReplyDispatcher.hpp"
#include "net/send.hpp"
#include "ui/events.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

// The defaults make an online member of level 30. Passing camps 0 makes the member offline, and
// level 0 makes an entry that the member list leaves out.
MemberNode member(int id, std::string name, int level = 30, int camps = 1,
                  std::vector<IntimacyNode> intimacy = {}) {
    MemberNode node;
    node.a_id = id;
    node.f_name = std::move(name);
    node.b_level = level;
    node.d_camps = camps;
    node.g_state = 1;
    node.m_intimacy = std::move(intimacy);
    return node;
}

class TeamControllerTest : public InWorld {
protected:
    // Pushes a whole member list and lets it be handled. A leader of 0 means the own role, so most
    // tests need not name one.
    void team(std::vector<MemberNode> members, int leader = 0) {
        server.push(24010,
                    SCMD24010{.a_id = leader != 0 ? leader : role.d_id, .d_members = std::move(members)});
        advance(100);
    }

    TeamModel& model = TeamModel::getInstance();
    GameDispatcher& bus = GameDispatcher::getInstance();
};

// The type given with the invitation goes out twice, first in the request that makes the team and
// then in the invitation itself, which is held back until the reply with state 1.
TEST_F(TeamControllerTest, InvitingWithoutATeamMakesOneAndInvitesOnlyAfterItIsMade) {
    bus.dispatchEvent(EventName::CCMD_24006, {.id = 77, .recruit = 3});
    const auto create = server.expect<CCMD24000>();
    EXPECT_EQ(create.b_autoJoin, 1);
    EXPECT_EQ(create.c_type, 3);
    // Without this check an invitation sent together with the create request would go unnoticed,
    // as the later expect would find it too.
    server.expectNone(24006);
    server.push(24000, SCMD24000{.a_state = 1, .c_autoJoin = 1});
    advance(100);
    const auto invite = server.expect<CCMD24006>();
    EXPECT_EQ(invite.a_id, 77);
    EXPECT_EQ(invite.b_type, 3);
    EXPECT_TRUE(screen.shows("创建队伍成功"));
    EXPECT_EQ(ownRole().team, 1);
    EXPECT_EQ(model.getLeaderState(role.d_id), TeamMemberStates::TEAMLEADER);
    EXPECT_TRUE(model.autoJoinTeam());

    // Puts the role back outside a team, so that the second invitation has to make one again. This
    // time the reply has state 2, and the waiting invitation to 78 must not go out.
    ownRole().team = 0;
    bus.dispatchEvent(EventName::CCMD_24006, {.id = 78});
    server.expect<CCMD24000>();
    server.push(24000, SCMD24000{.a_state = 2});
    advance(100);
    server.expectNone(24006);
    EXPECT_TRUE(screen.shows("您已经加入队伍！"));
}

// The league state is set by hand on the manager. The same event is sent twice, so the state alone
// makes the difference between no request and one for leader 5.
TEST_F(TeamControllerTest, ApplyingIsDroppedInACrossServerContestAndCarriesTheLastRecruitType) {
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    bus.dispatchEvent(EventName::CCMD_24002, 5);
    server.expectNone(24002);
    ServerGymkManager::getInstance().state = ServerGymkManager::kLeftLeague;
    bus.dispatchEvent(EventName::CCMD_24002, 5);
    EXPECT_EQ(server.expect<CCMD24002>().a_id, 5);
    // State 1 marks the own role as in a team at once, before any member list has come.
    server.push(24002, SCMD24002{1});
    advance(100);
    EXPECT_EQ(ownRole().team, 1);
    EXPECT_TRUE(screen.shows("成功加入队伍！"));
}

// The recruit type in f_type decides the way: 3 and 12 open an alert, while the third application
// leaves it unset and lands in the application list and the tray.
TEST_F(TeamControllerTest, ABoardApplicationAsksByAlertAndAnOrdinaryOneGoesToTheTray) {
    server.push(24003, SCMD24003{.a_id = 41, .b_level = 20, .e_name = "<b>风</b>", .f_type = 3});
    advance(100);
    EXPECT_TRUE(screen.shows("<b>风</b>，通过【辟地阵】的队友招募")) << "the name as it was written";
    player.tapText("否");
    // Saying no to an alert is silent: the server hears nothing and the model has kept nothing.
    server.expectNone(24004);
    EXPECT_TRUE(model.getApplicationList().empty());

    server.push(24003, SCMD24003{.a_id = 42, .b_level = 20, .e_name = "云", .f_type = 12});
    advance(100);
    EXPECT_TRUE(screen.shows("云，通过【】的队友招募")) << "a type without a name";
    player.tapText("是");
    const auto answer = server.expect<CCMD24004>();
    EXPECT_EQ(answer.a_type, 1);
    EXPECT_EQ(answer.b_request_id, 42);

    // With no recruit type the application waits in the model until the player opens it from the
    // tray, hence the list of one before the tap.
    server.push(24003, SCMD24003{.a_id = 43, .b_level = 20, .e_name = "雨"});
    advance(3000);
    ASSERT_EQ(model.getApplicationList().size(), 1U);
    player.tap(screen.get<TeamNotification>());
    EXPECT_TRUE(screen.shows("雨请求加入队伍，是否允许？"));
    screen.shot("teams-requests");
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD24004>().b_request_id, 43);
    EXPECT_TRUE(model.getApplicationList().empty()) << "before the reply";
}

// Goes through 8 names at 4 levels, 32 invitations in all, because the text grows with the name
// and with the digits of the level. Chinese and Latin letters are mixed since their widths differ.
TEST_F(TeamControllerTest, AnInvitationKeepsItsTextClearOfTheYesButtonWhateverTheName) {
    int id = 44;
    for (const char* name : {"赫连晓蕾", "云", "ab", "abcdef", "欧阳a", "慕容雪儿", "Ab1", "ww"}) {
        for (const int level : {1, 9, 45, 100}) {
            // The id is raised before use, so the first invitation has 45 and the last 76. The
            // highest level, 100, still fits an Int8.
            server.push(24007, SCMD24007{.a_id = ++id, .b_name = name, .c_level = static_cast<Int8>(level)});
            advance(3000);
            player.tap(screen.get<TeamNotification>());
            const Ref<NotificationItem> row = screen.get<NotificationItem>();
            Ref<TextField> text;
            // The row gives no name to its text, so the first child that is a text field is taken;
            // the cast yields null for the other children and the loop goes on.
            for (int i = 0; i < row->numChildren() && !text; ++i) {
                text = row->getChildAt(i).as<TextField>();
            }
            ASSERT_TRUE(text);
            const Ref<CustomButton> yes = screen.within(row).get<CustomButton>();
            // Measures the width of the written text rather than that of the field, as it is the
            // letters that must end before the button begins.
            EXPECT_LT(text->x() + text->textWidth(), yes->x()) << name << " of level " << level;
            // Id 45 is the first name at level 1, so one picture is taken and not 32.
            if (id == 45) {
                screen.shot("teams-invitation-long-name");
            }
            // Clears the invitation away, so that the next round finds only its own notification
            // and row.
            player.tapText("全部忽略");
        }
    }
}

// Of the five nodes, 10 has level 0 and is skipped, which leaves four. The own node carries the
// intimacy pairs: 8 gets 50, 9 gets 90, and 11, which has no pair, gets 0.
TEST_F(TeamControllerTest, TheMemberListSkipsEmptyEntriesAndTakesIntimacyFromTheOwnNode) {
    team({member(role.d_id, "我", 30, 1, {{8, 50}, {9, 90}}), member(8, "甲"), member(9, "乙", 30, 0),
          member(10, "丙", 0), member(11, "丁")});
    ASSERT_EQ(model.getAllUsers().size(), 4U);
    EXPECT_FALSE(model.getUserById(10));
    EXPECT_EQ(model.getUserById(8)->intimacy, 50);
    EXPECT_EQ(model.getUserById(9)->intimacy, 90);
    // Member 9 came with camps 0, which is read as offline; the node's state is 1 like everyone
    // else's.
    EXPECT_FALSE(model.getUserById(9)->online);
    EXPECT_EQ(model.getUserById(11)->intimacy, 0);
    EXPECT_EQ(model.getUserById(role.d_id)->intimacy, 0);
    EXPECT_EQ(ownRole().team, 1);

    // TEAMMATE_LEAVE is raised for a return as well, with the id of the member concerned, so a
    // listener cannot take the event alone as a departure.
    Heard leaving(bus, TeamModel::TEAMMATE_LEAVE);
    server.push(24023, SCMD24023{1, 9});
    advance(100);
    EXPECT_TRUE(screen.shows("乙回到了队伍中！"));
    EXPECT_EQ(leaving.last(), 9);

    // The same push has two meanings. With another's id it removes that member and posts a
    // message; with the own id it empties the whole team, clears the own role's team and tells the
    // player of being put out.
    Heard messages(bus, EventName::MESSAGE);
    server.push(24011, SCMD24011{8});
    advance(100);
    EXPECT_FALSE(model.getUserById(8));
    EXPECT_EQ(messages.last().content, "甲离开了队伍！");

    server.push(24011, SCMD24011{role.d_id});
    advance(100);
    EXPECT_TRUE(model.getAllUsers().empty());
    EXPECT_EQ(ownRole().team, 0);
    EXPECT_TRUE(screen.shows("您已经被踢出队伍！"));
}

// The second push is about the own role and must change nothing: its level stays 30 and not 99,
// and the last changed mate is still 8.
TEST_F(TeamControllerTest, StatusPushesChangeOnlyTeammates) {
    team({member(role.d_id, "我"), member(8, "甲")});
    server.push(24021, SCMD24021{.a_id = 8, .b_isLive = 0, .c_level = 31, .d_curHp = 5, .e_maxHp = 100});
    server.push(24021, SCMD24021{.a_id = role.d_id, .c_level = 99});
    advance(100);
    EXPECT_FALSE(model.getUserById(8)->isLive);
    EXPECT_EQ(model.getUserById(8)->level, 31);
    EXPECT_EQ(model.changeMateInfo()->id, 8);
    EXPECT_EQ(model.getUserById(role.d_id)->level, 30);

    // One push carries both the new leader, 8, and the auto join flag, 1.
    server.push(24012, SCMD24012{8, 1});
    advance(100);
    EXPECT_EQ(model.getLeaderState(8), TeamMemberStates::TEAMLEADER);
    EXPECT_TRUE(model.autoJoinTeam());

    server.push(24017, {});
    advance(100);
    EXPECT_TRUE(model.getAllUsers().empty());
    EXPECT_TRUE(model.autoJoinTeam()) << "a dissolved team keeps the flag";
}

// The reply's state decides: 2 shows why leaving is refused and keeps both members, 1 empties the
// team. Sending the request changes nothing by itself.
TEST_F(TeamControllerTest, LeavingEmptiesTheTeamOnlyWhenTheServerAgrees) {
    team({member(role.d_id, "我"), member(8, "甲")});
    // Raised first so that the later check can fail; leaving clears the flag, while a team
    // dissolved by the server keeps it.
    model.setAutoJoinTeam(true);
    bus.dispatchEvent(TeamModel::CCMD_24005);
    server.expect(24005);
    server.push(24005, SCMD24005{2});
    advance(100);
    EXPECT_TRUE(screen.shows("您在诛魔阵中，无法中途离开队伍"));
    EXPECT_EQ(model.getAllUsers().size(), 2U);
    server.push(24005, SCMD24005{1});
    advance(100);
    EXPECT_TRUE(model.getAllUsers().empty());
    EXPECT_FALSE(model.autoJoinTeam());
    EXPECT_EQ(ownRole().team, 0);
}

// No goods have the number 999999, so the number itself takes the place of the name. Player names
// go into markup here, so the brackets of the second name have to come out escaped.
TEST_F(TeamControllerTest, ARollNamesEachThrowAndAnUnknownItemByItsNumberInWhite) {
    Heard messages(bus, EventName::MESSAGE);
    // The list gives one line for each throw in the order it came, and a_name, the winner, makes
    // the last line.
    server.push(24020, SCMD24020{.a_name = "甲", .c_goodsId = 999999, .d_list = {{"甲", 90}, {"<乙>", 12}}});
    advance(100);
    EXPECT_EQ(
        messages.last().content,
        "<font color='#ffff00'>玩家 甲 </font><font color='#ffffff'>点数：90</font>\n"
        "<font color='#ffff00'>玩家 &lt;乙&gt; </font><font color='#ffffff'>点数：12</font>\n"
        "<font color='#ffff00'>玩家 甲</font><font color='#ffffff'>获得了 <font color='#FFFFFF'>999999</font>"
        "</font>");
}

// The quick join target is the first team that takes members at once, else the first team of all,
// else 0. The sign-up event carries 0 when the own role is among the registered players and 1 when
// it is not.
TEST_F(TeamControllerTest, TheBoardReplyChoosesTheQuickJoinTargetAndTheSignUpState) {
    auto& controller = TeamController::getInstance();
    Heard signUp(bus, EventName::BTN_REGIST_CHANGE);
    // Pushes a whole board of type 6; without a second argument nobody has signed up.
    const auto board = [&](std::vector<SCMDAllTeam> teams, std::vector<SCMDHaveRegist> players = {}) {
        server.push(
            24025, SCMD24025{.a_type = 6, .b_allTeam = std::move(teams), .c_haveRegist = std::move(players)});
        advance(100);
    };
    // Teams 2 and 3 both take members at once, and the earlier one wins over 3 and over team 1,
    // which stands first but does not.
    board({{.a_id = 1}, {.a_id = 2, .e_autoTeam = 1}, {.a_id = 3, .e_autoTeam = 1}}, {{.a_id = role.d_id}});
    EXPECT_EQ(controller.teamRecruit2View()->autoLeaderId, 2);
    EXPECT_EQ(signUp.last(), 0);
    // No team here takes members at once, so the first is chosen, and the own role's sign-up is
    // gone from the list.
    board({{.a_id = 1}, {.a_id = 3}});
    EXPECT_EQ(controller.teamRecruit2View()->autoLeaderId, 1);
    EXPECT_EQ(signUp.last(), 1);
    board({});
    EXPECT_EQ(controller.teamRecruit2View()->autoLeaderId, 0);
}

// The four ids in the loop go straight to the entrance event, and the check after the loop covers
// them all: none asked for the board. Dungeon 930 asks for it with recruit type 6 and stores that
// type in the model.
TEST_F(TeamControllerTest, DungeonsEnterAtOnceOrThroughTheBoard) {
    Heard entered(bus, EventName::ENTRANCE_FB);
    for (const int id : {911, 920, 1005, 11001}) {
        bus.dispatchEvent(EventName::ENTER_DUNGEON, id);
        EXPECT_EQ(entered.last(), id);
    }
    server.expectNone(24025);
    bus.dispatchEvent(EventName::ENTER_DUNGEON, 930);
    EXPECT_EQ(model.recruit, 6);
    EXPECT_EQ(server.expect<CCMD24025>().a_type, 6);
    bus.dispatchEvent(EventName::ENTER_DUNGEON, 10930);
    EXPECT_EQ(model.recruit, 6);
}

// The second call comes 500 ms after the first and must take its place without leaving two icons
// on the screen.
TEST_F(TeamControllerTest, ALaterDungeonCallReplacesTheEarlierOneEvenInFlight) {
    auto& controller = TeamController::getInstance();
    server.push(24030, SCMD24030{930});
    advance(500);
    server.push(24030, SCMD24030{999});
    advance(3000);
    // Asserted, because the lines below reach through the icon and would crash on a null one.
    ASSERT_TRUE(controller.tempIcon());
    EXPECT_EQ(controller.tempIcon()->mapId, 999);
    EXPECT_EQ(screen.findAll<FBrequestNotification>().size(), 1U);
    // The first element is a full std::pair because the type of the list is deduced from it; the
    // braced elements after it are converted to that type.
    for (const auto& [id, icon] : {std::pair{999, "DemonTowerNotifyIcon"},
                                   {1046, "ZhuXianNotifyIcon"},
                                   {1030, "FTSNotifyIcon"},
                                   {930, "DungeonsNotifyIcon"}}) {
        EXPECT_EQ(FBrequestNotification::iconFor(id), icon) << id;
    }

    player.tap(controller.tempIcon());
    EXPECT_TRUE(screen.shows("队长已经成功创建副本，是否进入副本"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD24031>().a_id, 999);
    // A reply of 10 refuses the entry because of a fight and leaves the icon in place; the reply
    // of 1 further down raises the entrance event with the dungeon's id and takes the icon away.
    server.push(24031, SCMD24031{999, 10});
    advance(100);
    EXPECT_TRUE(screen.shows("战斗中，无法传送"));
    EXPECT_TRUE(controller.tempIcon()) << "may be tapped again";
    Heard entered(bus, EventName::ENTRANCE_FB);
    server.push(24031, SCMD24031{999, 1});
    advance(100);
    EXPECT_EQ(entered.last(), 999);
    EXPECT_FALSE(controller.tempIcon());
}

// Type 8 gives the alert the name of the activity, while the state and the id, 4 and 1234, are
// kept until the player says yes and go back in the answer.
TEST_F(TeamControllerTest, AGatherCallEchoesItsStateAndId) {
    server.push(24029, SCMD24029{.a_type = 8, .b_state = 4, .c_id = 1234, .d_leaderName = "甲"});
    advance(100);
    EXPECT_TRUE(screen.shows("队长甲，通过【金鳞池】的队员集合，向您放出集合邀请，是否前往？"));
    player.tapText("是");
    const auto answer = server.expect<CCMD24032>();
    EXPECT_EQ(answer.a_state, 4);
    EXPECT_EQ(answer.b_id, 1234);
}

TEST_F(TeamControllerTest, TheLeadersGatherCallWaitsForNoAnswer) {
    // The server passes the call on to the members and tells the leader nothing.
    // Whatever the start asked has been answered.
    advance(3000);
    server.push(24015, SCMD24015{"队伍"});
    advance(100);
    // The waiting text must be absent beforehand, or its absence at the end would say nothing
    // about this request.
    ASSERT_FALSE(screen.shows("正在等待服务器响应"));
    send(24029, CCMD24029{2});
    EXPECT_EQ(server.expect<CCMD24029>().a_type, 2);
    // Waits a full second beyond the silence after which the dispatcher shows the waiting text for
    // a request that expects a reply.
    advance(ReplyDispatcher::kSilenceShownMs + 1000);
    EXPECT_FALSE(screen.shows("正在等待服务器响应"));
}

// Builds a post for members of level 20 to 40. The casts are needed because braces do not allow an
// int variable to be narrowed to Int8.
ConveneInfoNode post(int id, std::string name, int isLeader, int level) {
    return {.a_id = id,
            .b_name = std::move(name),
            .c_isleader = static_cast<Int8>(isLeader),
            .d_condition1 = 1,
            .e_condition2 = 4,
            .f_condition3 = 1,
            .g_minLev = 20,
            .h_maxLev = 40,
            .i_career = 2,
            .j_level = static_cast<Int8>(level),
            .k_sex = 1};
}

// Follows the blackboard from opening through posting to reading: opening asks for the list, a
// post that was accepted asks for it again, and each list that comes replaces the one before.
TEST_F(TeamControllerTest, TheRecruitBlackboardPostsReadsAgainAndReplacesTheModelsList) {
    int updates = 0;
    // The listener is tied to this object, so it is held until the end of the test for the
    // counting to go on.
    const auto ear = make<Object>();
    model.addWeakEventListener(TeamModel::RECRUIT_USER_LIST_UPDATE, ear, [&updates] { ++updates; });
    TeamNewView& listWindow = *TeamController::getInstance().teamNewView();
    TeamRecruitView& view = *TeamController::getInstance().teamRecruitView();

    listWindow.setIsPop(true);
    player.tap("teamListWindow/recruit");
    advance(100);
    EXPECT_TRUE(view.isPop());
    server.expect<CCMD24051>();
    // Asking for the view while it is already open sends no second request for the list.
    listWindow.dispatchEvent(EventName::SHOW_RECRUIT_VIEW);
    server.expectNone(24051);

    view.dispatchEvent(TeamModel::CCMD_24050,
                       {.condition1 = 1, .condition2 = 4, .condition3 = 1, .minLev = 20, .maxLev = 40});
    const auto sent = server.expect<CCMD24050>();
    EXPECT_EQ(sent.a_condition1, 1);
    EXPECT_EQ(sent.b_condition2, 4);
    EXPECT_EQ(sent.c_condition3, 1);
    EXPECT_EQ(sent.d_minlev, 20);
    EXPECT_EQ(sent.e_maxlev, 40);
    // A refused post shows the reason and must not lead to a new reading of the list.
    server.push(24050, SCMD24050{SCMD24050::kNotLeader});
    advance(100);
    server.expectNone(24051);
    EXPECT_TRUE(screen.shows("您已经有队伍且不是队长，不允许招募"));

    server.push(24050, SCMD24050{SCMD24050::kPosted});
    advance(100);
    server.expect<CCMD24051>();
    server.push(24051, SCMD24051{{post(7, "<b>林月如</b>", 1, 33), post(8, "李逍遥", 0, 25)}});
    advance(100);
    ASSERT_TRUE(model.recruitUserList());
    ASSERT_EQ(model.recruitUserList()->size(), 2U);
    const BlackbordListNodeVo& first = model.recruitUserList()->front();
    EXPECT_EQ(first.id, 7);
    EXPECT_TRUE(first.isLeader);
    EXPECT_EQ(first.minLev, 20);
    EXPECT_EQ(first.maxLev, 40);
    EXPECT_EQ(first.career, 2);
    EXPECT_EQ(first.level, 33);
    EXPECT_FALSE(model.recruitUserList()->back().isLeader);
    // The name holds tags and is shown with them, as plain text and not as markup.
    EXPECT_TRUE(screen.within("teamRecruitView/recruitList").shows("<b>林月如</b>"));
    EXPECT_TRUE(screen.within("teamRecruitView/recruitList").shows("33级"));
    screen.shot("teams-recruit-blackboard");

    view.dispatchEvent(TeamModel::CCMD_24051);
    server.expect<CCMD24051>();
    server.push(24051, SCMD24051{{post(9, "赵灵儿", 0, 18)}});
    advance(100);
    ASSERT_EQ(model.recruitUserList()->size(), 1U);
    EXPECT_EQ(model.recruitUserList()->front().id, 9);
    EXPECT_FALSE(screen.within("teamRecruitView/recruitList").shows("李逍遥"));
    // An empty list counts as a reply too: it clears the posts and raises an update. With the
    // lists of two and of one that makes the three updates checked below.
    server.push(24051, SCMD24051{});
    advance(100);
    EXPECT_TRUE(model.recruitUserList()->empty());
    EXPECT_EQ(updates, 3);
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

class TeamDetailTest : public InWorld {};

// The second brief is about another team, yet it closes the open window and does not fill it anew.
TEST_F(TeamDetailTest, ABriefShowsAndTheNextOneClosesIt) {
    server.push(24016, SCMD24016{.a_id = 8, .b_count = 3, .c_name = "林月如", .d_teamName = "林月如的队伍"});
    advance(1000);
    EXPECT_TRUE(screen.within("teamDetailWindow").shows("林月如的队伍"));
    EXPECT_TRUE(screen.within("teamDetailWindow").shows("3"));
    screen.shot("teams-detail");
    server.push(24016, SCMD24016{.a_id = 9, .b_count = 1, .c_name = "李逍遥"});
    advance(200);
    EXPECT_FALSE(screen.has("teamDetailWindow"));
}

} // namespace
} // namespace korivan::test
