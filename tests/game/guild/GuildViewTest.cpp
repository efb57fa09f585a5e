/*
 * Opens the guild window in one client and checks what it draws and sends when the server's
 * records are pushed by hand. The fixture makes the player a member of a guild, opens the window
 * and forgets the traffic so far, so each test sees only its own requests. Parameterised suites
 * repeat the checks for different posts and screen sizes. Buttons live on pages, so helpers turn
 * to the right page before they look at one.
 */
#include "game/guild/view/GuildView.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/friends/events.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "platform/Input.hpp"

#include "ui/navigation/CustomTabBar.hpp"
#include "ui/widgets/CustomButton.hpp"
#include <limits>

namespace korivan::test {
namespace {

using testing::ElementsAre;

constexpr int kGuild = 7;

// Builds a row of the member list with fixed class, level, department and VIP type, so a test
// names only what it is about. The login time is in Unix seconds and is shown as a day.
SCMDMemberInfo member(int id, const std::string& name, int duty, bool online = true) {
    return {.a_id = id,
            .b_name = name,
            .d_classes = 2,
            .e_level = 40,
            .f_lastLoginTime = 1'394'150'400,
            .g_duty = static_cast<Int16>(duty),
            .i_isOnline = static_cast<Int16>(online ? 1 : 0),
            .l_department = "白虎",
            .m_vipType = 3};
}

/// A member of guild 7, its window open.
class GuildWindow : public InWorld {
protected:
    // Post 1 is the chief, who may use every control the tests ask about. Derived suites pass
    // another post.
    explicit GuildWindow(int duty = 1) {
        role.x_bangID = kGuild;
        role.y0_bangName = "青云门";
        role.y1_bangCareer = static_cast<Int8>(duty);
    }

    // The world must be entered before the key can open the window. Clearing last drops the
    // requests made by entering and opening, which would otherwise spoil checks such as commands()
    // and expectNone().
    void SetUp() override {
        InWorld::SetUp();
        player.key('O');
        server.clear();
    }

    // Pushes the guild's record as the server would send it, with the own player as chief.
    // Experience, the experience needed and the seconds left of a level-up vary; the four
    // departments, joined by commas, give the places that the dialogs count by.
    void pushInfo(int expNow, int expNext, int secondsLeft = 0) {
        server.push(40014, SCMD40014{.a_result = 1,
                                     .b_id = kGuild,
                                     .c_name = "青云门",
                                     .d_notice = "每晚八点帮战",
                                     .f_level = 3,
                                     .g_exp = expNow,
                                     .g_nextLevelExp = expNext,
                                     .h_memberNumber = 12,
                                     .i_memberMaxNumber = 50,
                                     .k_chief = role.n_name,
                                     .l_money = 123'456,
                                     .n_updateTime = secondsLeft,
                                     .o_departments = "青龙,白虎,朱雀,玄武",
                                     .p_logs = {{1'394'150'400, "林月如加入了帮派"}}});
        advance(20);
    }

    /// Turns to the page that holds the button.
    void turnTo(std::string_view name) {
        // Names the buttons of the overview, and any other name is looked for on the members page.
        // A button added to the overview must be added here too, or the helpers below will search
        // the wrong page.
        const bool onOverview = name == "upgradeButton" || name == "donateButton" ||
                                name == "saveNoticeButton" || name == "approveButton" ||
                                name == "rejectButton" || name == "backHomeButton";
        player.tapText(onOverview ? "查看" : "成员管理");
    }

public:
    // Turns the page as a side effect, so the window may stand on another page afterwards. The
    // button has to exist, because the result is dereferenced; use shown() where it may be hidden.
    bool enabled(std::string_view name) {
        turnTo(name);
        return screen.get<CustomButton>("guildView/" + std::string(name))->enabled();
    }
    bool shown(std::string_view name) {
        turnTo(name);
        return screen.has("guildView/" + std::string(name));
    }
};

TEST_F(GuildWindow, TheFirstOpeningShowsTheMembersAndLaterOnesTheLastPage) {
    EXPECT_TRUE(screen.has("guildView/guildPage1"));
    EXPECT_FALSE(screen.has("guildView/guildPage0"));
    // Counts events from here on, so the opening in SetUp() is not included.
    Heard<NoPayload> rewards(bus(), EventName::GUILD_REWARDS_GET_ALL);
    player.tapText("奖励分配").tapText("奖励分配");
    EXPECT_EQ(rewards.count(), 1) << "the selected tab again raises nothing";
    // Closes and reopens the window. It comes back on the rewards page, the fourth counted from
    // zero, and that opening asks for the rewards once more.
    player.key('O').key('O');
    EXPECT_TRUE(screen.has("guildView/guildPage3"));
    EXPECT_EQ(rewards.count(), 2) << "an opening on the rewards page asks for them";
}

TEST_F(GuildWindow, TheSideMenuLeavesForTheOtherSocialWindows) {
    player.tap("guildView/p_2");
    EXPECT_TRUE(screen.has("guildView")) << "the guild's own entry changes nothing";
    // The entry passes its own number along, so the social window knows which page was chosen: p_4
    // arrives as 4.
    Heard<std::optional<int>> friends(bus(), EventName::SHOW_UI_FRIEND);
    player.tap("guildView/p_4");
    EXPECT_FALSE(screen.has("guildView"));
    ASSERT_EQ(friends.count(), 1);
    EXPECT_EQ(friends.last(), 4);
    player.key('O');
    server.clear();
    EXPECT_TRUE(screen.has("guildView"));
}

TEST_F(GuildWindow, PagesWithoutATabAreChosenByTheirButtonsBesideTheTabs) {
    Heard<NoPayload> merges(bus(), EventName::GUILD_UNITE_OPEN);
    Heard<int> others(bus(), EventName::GUILD_OTHER_GUILDES);
    player.tap("guildView/mergePageButton");
    EXPECT_TRUE(screen.has("guildView/guildPage4"));
    EXPECT_EQ(merges.count(), 1);
    // Compares the full list of requests, so turning to this page may send nothing besides 40061.
    EXPECT_EQ(server.commands(), std::vector{40061});
    player.tap("guildView/otherGuildsPageButton");
    // The event carries 0, while the request that follows asks for lists of type 2.
    EXPECT_THAT(others.all, ElementsAre(0));
    EXPECT_EQ(server.expect<CCMD40010>().c_type, 2);
    player.tapText("查看");
    EXPECT_TRUE(screen.has("guildView/guildPage0"));
    // Sets the tab from code instead of by a tap, and the page must raise its event just the same.
    GuildController::getInstance().guildView()->_tab->setIndex(GuildView::kMerge);
    EXPECT_EQ(merges.count(), 2) << "the alliance request turns there as well";
}

TEST_F(GuildWindow, TheOverviewCountsALevelUpDownAndShowsTheShareOfExperience) {
    player.tapText("查看");
    // The share stays between 0% and 100%: 150 of 100 shows 100%, and with nothing needed, 5 of 0
    // shows 0% instead of dividing by zero.
    for (const auto& [now, next, shown] :
         {std::tuple{0, 100, "0%"}, {150, 100, "100%"}, {5, 0, "0%"}, {33, 100, "33%"}}) {
        pushInfo(now, next);
        EXPECT_TRUE(screen.within("guildView/guildExperience").shows(shown)) << now << "/" << next;
    }
    EXPECT_TRUE(enabled("upgradeButton"));
    // 125 seconds are two minutes and five seconds. While they run, no further upgrade can be
    // started.
    pushInfo(10, 100, 125);
    EXPECT_TRUE(screen.within("guildView/guildExperience").shows("00:02:05"));
    EXPECT_FALSE(enabled("upgradeButton")) << "even for the chief";
    advance(1000);
    EXPECT_TRUE(screen.within("guildView/guildExperience").shows("00:02:04"));
    // A new record replaces the running countdown. Starting from 3, five seconds pass, and the
    // display must stop at zero rather than go below it or jump back to the old count.
    pushInfo(10, 100, 3);
    advance(5000);
    EXPECT_TRUE(screen.within("guildView/guildExperience").shows("00:00:00"))
        << "one timer, and it stops at nought";
    EXPECT_TRUE(screen.within("guildView").shows("12/50"));
    EXPECT_TRUE(screen.within("guildView").shows("123456"));
    EXPECT_TRUE(screen.within("guildView/guildNotice").shows("每晚八点帮战"));
    screen.shot("guild-overview");
    // Enables the button directly, without another record from the server.
    GuildController::getInstance().guildView()->unlockUpdateButtong();
    EXPECT_TRUE(enabled("upgradeButton"));
}

TEST_F(GuildWindow, TheGuildNameFollowsTheRole) {
    player.tapText("查看");
    pushInfo(0, 100);
    // No record is pushed after this, so the window must listen to the role itself.
    ownRole().setBangName("天剑宗");
    EXPECT_TRUE(screen.within("guildView").shows("天剑宗"));
}

TEST_F(GuildWindow, MembersAreDrawnByPostOnlineStateAndDepartment) {
    server.push(40011, SCMD40011{.a_level = 1,
                                 .b_records = {member(role.d_id, role.n_name, 1), member(8, "赵灵儿", 5),
                                               member(9, "林月如", 12, false), member(10, "阿奴", 9)}});
    // Supplies the log line and the guild's details beside the member rows.
    pushInfo(0, 100);
    const Screen members = screen.within("guildView/memberList");
    EXPECT_TRUE(members.shows("帮主"));
    EXPECT_TRUE(members.shows("白虎堂主"));
    EXPECT_TRUE(members.shows("白虎弟子"));
    EXPECT_TRUE(members.shows("苍穹"));
    EXPECT_TRUE(members.shows("Lv.40"));
    EXPECT_TRUE(members.shows("2014-03-07"));
    EXPECT_TRUE(screen.within("guildView/guildLog").shows("2014-03-07   林月如加入了帮派"));
    screen.shot("guild-member-list");

    // Tapping a row opens a menu on that member, except on the player's own row.
    player.tap(byText("云无涯"));
    EXPECT_FALSE(screen.has("guildMemberMenu")) << "no menu for the own row";
    player.tap(byText("林月如"));
    ASSERT_TRUE(screen.has("guildMemberMenu"));
    EXPECT_FALSE(screen.get<CustomButton>("guildMemberMenu/pm")->enabled())
        << "an offline member's name only";
    EXPECT_TRUE(screen.get<CustomButton>("guildMemberMenu/copy")->enabled());
    // Copying puts the name on the clipboard and also closes the menu.
    player.tap("guildMemberMenu/copy");
    EXPECT_EQ(clipboard.text(), "林月如");
    EXPECT_FALSE(screen.has("guildMemberMenu"));
    player.tap(byText("赵灵儿"));
    EXPECT_TRUE(screen.get<CustomButton>("guildMemberMenu/pm")->enabled());
    Heard<int> viewed(bus(), EventName::SHOW_OTHER_PLAYER);
    player.tap("guildMemberMenu/risePlayInfo");
    EXPECT_THAT(viewed.all, ElementsAre(8));

    // The tap also selects the row, and the expulsion goes out for the selected member, here id 8.
    player.tap(byText("赵灵儿")).tap("guildView/expelButton");
    EXPECT_EQ(server.expect<CCMD40008>().a_playerId, 8);
}

TEST_F(GuildWindow, TheVipMarkShowsTheTypeAndItsLabelAndNothingForNone) {
    // Sends the same two members with other VIP types, so later pushes update rows that already
    // stand.
    const auto pushMembers = [&](int ownVip, int otherVip) {
        SCMDMemberInfo own = member(role.d_id, role.n_name, 1);
        SCMDMemberInfo other = member(8, "赵灵儿", 5);
        own.m_vipType = static_cast<Int8>(ownVip);
        other.m_vipType = static_cast<Int8>(otherVip);
        server.push(40011, SCMD40011{.a_level = 1, .b_records = {own, other}});
        advance(20);
    };
    pushMembers(0, 0);
    EXPECT_FALSE(screen.has<MovieClip>("guildView/memberList/vipStone")) << "no mark before a VIP is shown";

    pushMembers(3, 9);
    const auto marks = screen.findAll<MovieClip>("guildView/memberList/vipStone");
    ASSERT_EQ(marks.size(), 2U);
    for (const Ref<MovieClip>& mark : marks) {
        // Frames count from 1, where 1 stands for no VIP, so type 3 is frame 4. Type 9 lies beyond
        // the frames and is held at the same last one.
        EXPECT_EQ(mark->currentFrame(), std::min(4, mark->totalFrames()));
    }
    player.tap(marks[0]);
    EXPECT_TRUE(screen.shows("VIP会员"));
    // A second tap puts the label away, so the label found after tapping marks[1] is its own and
    // not left over from marks[0].
    player.tap(marks[0]);
    player.tap(marks[1]);
    EXPECT_TRUE(screen.shows("VIP会员")) << "a type beyond the last label is still a VIP";
    player.tap(marks[1]);

    pushMembers(0, 1);
    // The marks found earlier are read again, so the list has to keep its rows and only change
    // their frames.
    EXPECT_EQ(marks[0]->currentFrame(), 1) << "the frame of no VIP status";
    EXPECT_EQ(marks[1]->currentFrame(), 2);
}

TEST_F(GuildWindow, ApplicationsAreAnsweredAsChosenAndSelectAllToggles) {
    player.tapText("查看");
    server.push(40012, SCMD40012{{{.a_playerId = 21, .f_playerName = "甲", .g_isOnline = 1},
                                  {.a_playerId = 22, .f_playerName = "乙"}}});
    advance(20);
    // With no row chosen the button sends nothing, not even an empty request.
    player.tap("guildView/approveButton");
    server.expectNone();
    player.tap("guildView/selectAllButton").tap("guildView/rejectButton");
    // A single request answers all chosen rows: result 0 refuses, 1 approves.
    const auto refused = server.expect<CCMD40005>();
    EXPECT_EQ(refused.a_result, 0);
    ASSERT_EQ(refused.b_records.size(), 2U);
    EXPECT_EQ(std::tuple(refused.b_records[1].a_playerId, refused.b_records[1].b_playerName),
              std::tuple(22, "乙"));
    // The selection outlasts the refusal, so selecting all again clears it, and approving then
    // sends nothing.
    player.tap("guildView/selectAllButton").tap("guildView/approveButton");
    server.expectNone();
    // Tapping a row chooses it alone, so a single record goes out.
    player.tap(byText("乙")).tap("guildView/approveButton");
    const auto approved = server.expect<CCMD40005>();
    EXPECT_EQ(approved.a_result, 1);
    EXPECT_EQ(approved.b_records.size(), 1U);
}

// What a post may do. The first three flags each govern several controls, as the test below spells
// out.
struct Rule {
    int duty;
    bool upgrade, appoint, invite, resignShown, resignEnabled;
};

class GuildDuties : public GuildWindow, public testing::WithParamInterface<Rule> {
protected:
    // The post must reach the base constructor, because the role is filled in before the world is
    // entered.
    GuildDuties() : GuildWindow(GetParam().duty) {}
};

// The upgrade flag also covers departments and disbanding, the appoint flag the notice, and the
// invite flag approvals. Resigning and handing over exclude each other, so a single flag settles
// both.
TEST_P(GuildDuties, ThePostDecidesTheControls) {
    const Rule& rule = GetParam();
    EXPECT_EQ(enabled("upgradeButton"), rule.upgrade);
    EXPECT_EQ(enabled("departmentsButton"), rule.upgrade);
    EXPECT_EQ(enabled("disbandButton"), rule.upgrade);
    EXPECT_EQ(enabled("appointButton"), rule.appoint);
    EXPECT_EQ(enabled("saveNoticeButton"), rule.appoint);
    EXPECT_EQ(enabled("inviteButton"), rule.invite);
    EXPECT_EQ(enabled("approveButton"), rule.invite);
    EXPECT_EQ(shown("resignButton"), rule.resignShown);
    EXPECT_EQ(shown("handOverButton"), !rule.resignShown);
    // Asked only when the button is shown, because enabled() needs it to exist.
    if (rule.resignShown) {
        EXPECT_EQ(enabled("resignButton"), rule.resignEnabled);
    }
    // Quitting is offered to every post tested here; whether it is granted is for the server's
    // answer.
    EXPECT_TRUE(enabled("quitButton"));
    EXPECT_TRUE(enabled("donateButton"));
}

// Rights shrink as the number grows: 1 may do everything, 2 appoints, 4 still invites, 8 does
// neither. A plain member, 12, sees the resign button disabled, having no post to give up.
INSTANTIATE_TEST_SUITE_P(Posts, GuildDuties,
                         testing::Values(Rule{1, true, true, true, false, false},
                                         Rule{2, false, true, true, true, true},
                                         Rule{4, false, false, true, true, true},
                                         Rule{8, false, false, false, true, true},
                                         Rule{12, false, false, false, true, false}));

TEST_F(GuildWindow, HandingOverMakesTheChiefAPlainMember) {
    // Pushed without a request, as only the effect of the answer matters: the own post drops from
    // 1 to 12.
    server.push(40018, SCMD40018{.a_result = 1});
    advance(20);
    EXPECT_EQ(ownRole().bangCareer, 12);
    // Read before shown() and enabled() turn pages, so these are the requests the answer itself
    // caused, in their order.
    EXPECT_THAT(server.commands(), ElementsAre(40011, 40014, 40031, 40026));
    EXPECT_TRUE(shown("resignButton"));
    EXPECT_FALSE(enabled("resignButton"));
    EXPECT_FALSE(enabled("upgradeButton"));
    EXPECT_TRUE(screen.shows("禅让成功"));
}

TEST_F(GuildWindow, TheAppointmentDialogOffersTheDepartmentsOfThePost) {
    server.push(40011, SCMD40011{.a_level = 1,
                                 .b_records = {member(role.d_id, role.n_name, 1), member(9, "林月如", 9)}});
    pushInfo(0, 100);
    player.tap(byText("林月如"));
    // Copying is used here only to put the menu away before the row is tapped again.
    player.tap("guildMemberMenu/copy");
    player.tap(byText("林月如")).tap("guildView/appointButton");
    ASSERT_TRUE(screen.has("modifyMemberView"));
    EXPECT_TRUE(screen.within("modifyMemberView").shows("弟子"));
    EXPECT_TRUE(screen.within("modifyMemberView").shows("白虎")) << "the disciple's own department";
    screen.shot("guild-appoint");
    player.fill("modifyMemberView/titleInput", "护法").tap("modifyMemberView/assignButton");
    const auto sent = server.expect<CCMD40028>();
    // The dialog has its own numbering: her stored post is 9, but the choice 弟子 goes out as 3.
    // Departments count from 1 in the request, so 白虎, the second, is 2.
    EXPECT_EQ(std::tuple(sent.b_memberId, sent.c_duty, sent.d_departmentId, sent.e_title),
              std::tuple(9, 3, 2, "护法"));
    EXPECT_EQ(sent.f_newDepartment.value_or(""), "白虎");
}

TEST_F(GuildWindow, TheDepartmentDialogRenamesThePlaceChosen) {
    pushInfo(0, 100);
    player.tap("guildView/guildPage1/departmentsButton");
    ASSERT_TRUE(screen.has("modifyDepartmentView"));
    screen.shot("guild-departments");
    player.tap("modifyDepartmentView/department2");
    // An empty name is refused in the client, before any request.
    player.fill("modifyDepartmentView/departmentNameInput", "").tap("modifyDepartmentView/confirmButton");
    server.expectNone();
    player.fill("modifyDepartmentView/departmentNameInput", "麒麟").tap("modifyDepartmentView/confirmButton");
    const auto sent = server.expect<CCMD40029>();
    // The button counts from zero and the request from 1, so department2 goes out as 3. All names
    // are sent along with the changed one in its place, which is why the guild's record had to be
    // pushed first.
    EXPECT_EQ(std::tuple(sent.b_department, sent.d_allDepartmentName), std::tuple(3, "青龙,白虎,麒麟,玄武"));
}

} // namespace
} // namespace korivan::test

namespace korivan::test {
namespace {

TEST_F(GuildWindow, ExtremeValuesFromTheServerStayOnTheirRails) {
    player.tapText("查看");
    // Multiplying this experience by 100 in an int would overflow, yet the share must still come
    // out as 100%.
    pushInfo(std::numeric_limits<int>::max(), 1);
    EXPECT_TRUE(screen.within("guildView/guildExperience").shows("100%"));
    pushInfo(-5, 100);
    EXPECT_TRUE(screen.within("guildView/guildExperience").shows("0%"));
    // The longest possible countdown must still count as running and keep the button locked.
    pushInfo(1, 100, std::numeric_limits<int>::max());
    EXPECT_FALSE(enabled("upgradeButton"));
    // Posts, VIP types and contribution far outside their ranges. How they look is not checked,
    // only that drawing them does no harm.
    server.push(40011, SCMD40011{.a_level = std::numeric_limits<Int16>::max(),
                                 .b_records = {{.a_id = role.d_id,
                                                .g_duty = -3,
                                                .h_contribution = std::numeric_limits<int>::min(),
                                                .m_vipType = 100},
                                               {.a_id = 3, .g_duty = 30000, .m_vipType = -1}}});
    server.push(40010, SCMD40010{.a_pageNum = -4, .b_currentPage = -2, .c_records = {{.e_hordeId = -9}}});
    // Six commas part seven empty names. Each keeps its place, so the count is 7 and not 0.
    server.push(40014, SCMD40014{.a_result = 1, .o_departments = ",,,,,,"});
    advance(20);
    EXPECT_EQ(GuildController::getInstance().departmentDate()->data.size(), 7U);
}

TEST_F(GuildWindow, BackHomeWaitsForItsAnswer) {
    player.tapText("查看").tap("guildView/backHomeButton");
    // The button is locked while the request is under way, so it cannot be sent twice. Any answer
    // must release it, and here a refusal does.
    EXPECT_FALSE(enabled("backHomeButton"));
    server.expect(40033);
    server.push(40033, SCMD40033{.a_result = 5});
    advance(20);
    EXPECT_TRUE(enabled("backHomeButton"));
    EXPECT_TRUE(screen.shows("正在打坐，不能进入帮派领地"));
}

/// The chief of guild 7 on a screen of each size, the window open on its overview.
class GuildRefusals : public BeforeWorld, public testing::WithParamInterface<WindowSize> {
protected:
    GuildRefusals() {
        role.x_bangID = kGuild;
        role.y0_bangName = "青云门";
        role.y1_bangCareer = 1;
    }
};

// A refusal of the notice stands where it hides none of the window's headings, whose words are drawn in
// their bands, as 申请列表 over the requests beside the notice.
TEST_P(GuildRefusals, ANoticeTooLongIsRefusedOffTheHeadingsOfTheWindow) {
    // The size is set before the world is entered, so everything is laid out for it from the
    // start. That is why this suite builds on BeforeWorld and enters by itself.
    deviceWindow.resize(GetParam());
    enterWorld();
    player.key('O');
    server.push(40014, SCMD40014{.a_result = 1, .b_id = kGuild, .c_name = "青云门", .k_chief = role.n_name});
    advance(20);
    player.tapText("查看");
    const char* const kHeadings[] = {"guildView/noticeHeading", "guildView/requestsHeading"};
    // Measures how much of each heading is visible before the refusal, since a heading may be
    // partly covered already.
    std::vector<double> before;
    for (const char* heading : kHeadings) {
        before.push_back(screen.shownShare(screen.get(heading)));
    }
    // 120 letters exceed the limit of 100 that the message names. The refusal itself comes from
    // the pushed result 6.
    player.fill("guildView/guildNotice", std::string(120, 'a')).tap("guildView/saveNoticeButton");
    server.push(40016, SCMD40016{.a_result = 6});
    // Gives the message time to appear, so the headings are measured while it stands.
    advance(400);
    ASSERT_TRUE(screen.shows("公告文字太长了(100个字)"));
    screen.shot("guild-notice-refused-" + std::to_string(GetParam().width));
    for (std::size_t index = 0; index < std::size(kHeadings); ++index) {
        // Allows a small loss of 0.02: a heading visible at 0.95 before must still show at least
        // 0.93.
        EXPECT_GE(screen.shownShare(screen.get(kHeadings[index])), before[index] - 0.02) << kHeadings[index];
    }
}

// Names each case by its width, as in 800. The widths have to differ, because GoogleTest wants
// unique names and the screenshots are named the same way.
INSTANTIATE_TEST_SUITE_P(Screens, GuildRefusals,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace korivan::test
