/*
 * Checks what a guild member sees and sends: invitations, notices, donations, skills, welfare,
 * calls, rescues, merges and alliances. A test enters by a bus event, a pushed server message or a
 * tap, and ends by comparing recorded commands, words on the screen, and the state of the role,
 * the windows and the pages. An expect takes its command off the log, so a later commands() or
 * expectNone() speaks of what is still unclaimed. Role, controllers and models are reached through
 * global accessors, so a step can depend on state an earlier step of the same test left there.
 */
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildChatController.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/GuildDutyPages.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildChatWindow.hpp"
#include "game/guild/view/GuildOwnerCallingIcon.hpp"
#include "game/guild/view/GuildSkillPanel.hpp"
#include "game/guild/view/GuildUnion.hpp"
#include "game/guild/view/GuildUniteSprite.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/guild/view/GuildWelfare.hpp"
#include "game/guild/view/InviteNotification.hpp"
#include "game/guild/view/NonGuildView.hpp"
#include "game/guild/view/OtherGuildsSprite.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// The donation commands must carry this id, and the list of other guilds must recognise it as the
// role's own.
constexpr int kGuild = 77;

// Every test starts as the chief of a guild, duty 1. Those about a player without one, or with a
// lower duty, change the role themselves before they act.
class GuildDuties : public InWorld {
protected:
    void SetUp() override {
        enterWorld();
        // The role is written directly, after the world is entered, so the tests need no guild
        // reply from the server to begin as a member.
        PlayerBaseVo& own = ownRole();
        own.bangID = kGuild;
        own.setBangName("青云门");
        own.bangCareer = 1;
    }

    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
    static GuildDutyPages& pages() { return GuildController::getInstance().dutyPages(); }

    /// A page of the guild window, on the stage as the window would hold it.
    template <class Page>
    Page& show(const Ref<Page>& page) {
        // The reference returned is only as lasting as the page's owners, here the controller's
        // pages and the layer it is added to.
        page->move(50, 40);
        LayerManager::uiLayer()->addChild(page);
        return *page;
    }

    /// No control leads to the merge and other-guilds pages: the window is turned there as a reply would.
    void openPage(int index) {
        GuildView& window = *GuildController::getInstance().guildView();
        window.setIsPop(true);
        window._tab->setIndex(index);
        // The wait lets the window finish opening and the tab finish turning; the clear then drops
        // whatever those two steps asked for, so a test sees only later commands.
        advance(300);
        server.clear();
    }

    void notify(int kind, const std::string& content) {
        // The kind decides how the fields between the bars are read: a 2 starts with the inviting
        // guild's id, while a 4 leaves that place empty and gives a duty number third. The cast is
        // needed because braces refuse to narrow a run-time int.
        server.push(40000, SCMD40000{.a_result = static_cast<Int16>(kind), .b_content = content});
        advance(100);
    }
};

TEST_F(GuildDuties, InvitationsOfTwoGuildsShareOneIconAndOneAcceptanceAnswersOnlyItsGuild) {
    notify(2, "5|天音寺|9|法相");
    notify(2, "6|焚香谷|9|李洵");
    notify(2, "5|天音寺|10|普泓");
    EXPECT_EQ(server.count(40013), 3) << "each invitation reloads the invitation list";
    server.clear();
    advance(2500);
    ASSERT_EQ(screen.findAll<InviteNotification>().size(), 1U);
    // The third notice names guild 5 again, so it reloads the list but adds no id: three notices,
    // two guilds, and the icon counts 2.
    EXPECT_EQ(screen.get<InviteNotification>()->idList(), (std::vector{5, 6}));
    EXPECT_TRUE(screen.within(screen.get<InviteNotification>()).shows("2"));

    player.tap(screen.get<InviteNotification>());
    EXPECT_TRUE(screen.within("guildInvitesWindow").shows("收到的帮派邀请"));
    EXPECT_TRUE(screen.shows("帮派焚香谷\n邀请您加入帮派，是否同意？"));
    screen.shot("guild-invites");
    player.within("guildInvitesWindow").tapText("同意");
    const auto accepted = server.expect<CCMD40007>();
    // Either guild may be the one answered, since the test does not fix which invitation is in
    // front. What matters is that one acceptance goes out and the other guild gets no answer, not
    // even a refusal.
    EXPECT_TRUE(accepted.a_guildId == 5 || accepted.a_guildId == 6);
    server.expectNone(40007);
    EXPECT_FALSE(screen.has("guildInvitesWindow"));
}

TEST_F(GuildDuties, AFriendPickedOrANameTypedIsInvited) {
    bus().dispatchEvent(EventName::GUILD_RISE_INVITE_VIEW);
    server.expect(40030).reply(SCMD40030{.a_records = {{.a_name = "陆雪琪", .b_level = 40, .c_isOnline = 1},
                                                       {.a_name = "<i>曾书书</i>", .b_level = 35}}});
    advance(100);
    // With neither a name typed nor a friend picked, the button must send nothing.
    player.tap("inviteWindow/invite");
    server.expectNone(40006);
    // The friend is picked after a name was typed, and the double tap replaces the typed text, so
    // the invitation carries the friend's name.
    player.fill("inviteName", "林惊羽").doubleTap(byText("陆雪琪"));
    screen.shot("guild-invite");
    player.tap("inviteWindow/invite").tap("inviteWindow/invite");
    EXPECT_EQ(server.expect<CCMD40006>().a_playerName, "陆雪琪");
    EXPECT_EQ(server.expect<CCMD40006>().a_playerName, "陆雪琪") << "the dialog stays for more";
    // A player's name is shown letter for letter: its tags must not turn into italics.
    EXPECT_TRUE(screen.shows("<i>曾书书</i>"));
    EXPECT_EQ(screen.get<CustomTextInput>("inviteName")->textField()->defaultTextFormat().align,
              TextAlign::Left)
        << "the name starts beside its label, as in the other guild dialogs";
}

TEST_F(GuildDuties, TheInvitationWindowsWearTheirTitleAndHeadingPictures) {
    ownRole().bangID = 0;
    bus().dispatchEvent(EventName::GUILD_RISE_INVITE_LIST_VIEW);
    bus().dispatchEvent(EventName::GUILD_RISE_INVITE_VIEW);
    advance(100);
    const std::pair<const char*, std::vector<std::string>> windows[] = {
        {"inviteListWindow", {"帮派邀请", "邀请人", "成员数", "操作"}},
        {"inviteWindow", {"邀请入帮", "好友列表（双击选择）"}}};
    for (const auto& [window, words] : windows) {
        for (const std::string& word : words) {
            EXPECT_TRUE(screen.within(window).shows(word)) << window;
            // The search by words also finds those a picture stands for, so finding the word
            // proves little by itself. That no text field holds exactly this word shows it is
            // drawn as a picture.
            for (const Ref<TextField>& text : screen.within(window).findAll<TextField>()) {
                EXPECT_NE(text->text(), word) << window << ": a picture, not a label";
            }
        }
    }
    screen.shot("guild-invite-pictures");
}

TEST_F(GuildDuties, TheInvitationListPagesBySevenAndAnswersByGuild) {
    ownRole().bangID = 0;
    bus().dispatchEvent(EventName::GUILD_RISE_INVITE_LIST_VIEW);
    SCMD40013 invites;
    // Eight invitations are one more than a page holds, so the eighth must wait for the second
    // page. The rows are named by guild id, which makes the first one invite101.
    for (int i = 1; i <= 8; ++i) {
        invites.a_records.push_back({.a_guildId = 100 + i,
                                     .b_guildName = "帮派" + std::to_string(i),
                                     .e_memberNumber = 3,
                                     .f_memberMaxNumber = 30,
                                     .h_level = 2,
                                     .l_recommander = "邀请人"});
    }
    server.expect(40013).reply(invites);
    advance(100);
    EXPECT_TRUE(screen.shows("帮派7"));
    EXPECT_FALSE(screen.shows("帮派8"));
    screen.shot("guild-invite-list");
    player.tap("invite101/accept");
    const auto accepted = server.expect<CCMD40007>();
    EXPECT_EQ(std::tuple(static_cast<int>(accepted.a_guildId), static_cast<int>(accepted.b_confirm)),
              std::tuple(101, 1));
    // Refusing uses the same command as accepting, with the confirm field at 0 in place of 1.
    player.tap("invite102/refuse");
    EXPECT_EQ(server.expect<CCMD40007>().b_confirm, 0);

    // An empty list must clear the rows and not be taken as nothing new.
    server.push(40013, SCMD40013{});
    advance(100);
    EXPECT_FALSE(screen.shows("帮派1"));
}

TEST_F(GuildDuties, ANoticeChangesTheRoleAndLoadsWhatItNames) {
    // A lower number is a higher duty, with 1 the chief, so going from 4 to 8 is a demotion and
    // the words say so.
    ownRole().bangCareer = 4;
    notify(4, "|苍松|8|弟子");
    EXPECT_EQ(ownRole().bangCareer, 8);
    EXPECT_TRUE(screen.shows("苍松将您降级为弟子"));
    // The order counts here: the vector compares the commands in the sequence they were sent.
    EXPECT_EQ(server.commands(), (std::vector{40011, 40014, 40031}));
    server.clear();

    // The name matches the role but the id 999 does not, so the duty must stay 8. Names cannot
    // decide who becomes chief.
    notify(5, "999|苍松||" + role.n_name);
    EXPECT_EQ(ownRole().bangCareer, 8) << "only the own id becomes chief";
    notify(15, std::to_string(ownRole().id) + "|林惊羽||苍松");
    EXPECT_EQ(ownRole().bangCareer, 1);
    server.clear();

    // Disbanding clears both the guild id and its name, and the words shown still name the guild
    // from the notice itself.
    notify(11, "|青云门|苍松");
    EXPECT_EQ(ownRole().bangID, 0);
    EXPECT_EQ(ownRole().bangName(), "");
    EXPECT_TRUE(screen.shows("苍松解散了青云门"));
}

TEST_F(GuildDuties, ARemovalLeavesAClosedGuildWindowClosedButADisbandingOpensTheList) {
    // The guild window was not opened, so the removal changes the role and tells the player but
    // must not throw a list in the way.
    notify(3, "|苍松||青云门");
    EXPECT_EQ(ownRole().bangID, 0);
    EXPECT_TRUE(screen.shows("您已经被苍松请出了青云门"));
    EXPECT_FALSE(GuildController::getInstance().nonGuildView()->isPop());

    // The removal above cleared the id, so it is put back before the window is opened for the
    // second case.
    ownRole().bangID = kGuild;
    openPage(GuildView::kOverview);
    // This call toggles the chat window, hence the assertion that it really is open before its
    // closing is tested.
    GuildChatController::getInstance().ShowOrHideMainWindow();
    advance(300);
    ASSERT_TRUE(GuildChatController::getInstance().mainWindow()->isPop());
    notify(3, "|苍松||青云门");
    EXPECT_FALSE(GuildChatController::getInstance().mainWindow()->isPop()) << "the chat room closes";
    EXPECT_FALSE(GuildController::getInstance().guildView()->isPop());
    // With the guild window open, the same notice closes it and opens the list of guilds in its
    // place.
    EXPECT_TRUE(GuildController::getInstance().nonGuildView()->isPop());

    // The list is closed first, so that finding it open afterwards can only come from the
    // disbanding. Unlike a removal, that notice opens it with the guild window closed.
    GuildController::getInstance().nonGuildView()->setIsPop(false);
    ownRole().bangID = kGuild;
    notify(11, "|青云门|苍松");
    EXPECT_TRUE(GuildController::getInstance().nonGuildView()->isPop());
}

TEST_F(GuildDuties, ASuccessfulCallLowersTheFundsShownWithoutAskingAgain) {
    openPage(GuildView::kOverview);
    GuildView& window = *GuildController::getInstance().guildView();
    window.setMoney(45'000);
    server.push(40085, SCMD40085{.a_result = 7});
    advance(100);
    EXPECT_TRUE(screen.shows("帮派资金不足"));
    // A refused call must leave the sum as it was.
    EXPECT_EQ(window.Money(), 45'000);
    server.push(40085, SCMD40085{.a_result = 1});
    advance(100);
    // The window works out the new sum itself: 45000 less the 10000 a call costs gives 35000. The
    // final expectNone confirms that it did not ask the server for the figure.
    EXPECT_EQ(window.Money(), 35'000);
    // A result without words of its own gets a message naming the command, so an unknown code is
    // not passed over in silence.
    server.push(40085, SCMD40085{.a_result = 99});
    advance(100);
    EXPECT_TRUE(screen.shows("40085返回值不能识别哦！"));
    server.expectNone();
}

TEST_F(GuildDuties, ADonationSendsItsGradeAndOnlySuccessClosesTheWindow) {
    bus().dispatchEvent(EventName::GUILD_RISE_DONATE_VIEW);
    player.tap("donateWindow/grades").tapText("50000");
    screen.shot("guild-donate");
    player.tap("donateWindow/donate");
    const auto donation = server.expect<CCMD40019>();
    // The grade goes out, not the sum: the choice 50000 is sent as 4. A change in the order of the
    // amounts would therefore change what is donated.
    EXPECT_EQ(std::tuple(static_cast<int>(donation.a_guildId), static_cast<int>(donation.b_money)),
              std::tuple(kGuild, 4));
    // The reply is given to the very command just taken, and result 5 leaves the window open so
    // that the player can choose a smaller amount.
    donation.reply(SCMD40019{.a_result = 5});
    advance(100);
    EXPECT_TRUE(screen.shows("您没有那么多的钱"));
    EXPECT_TRUE(screen.has("donateWindow"));

    player.tap("donateWindow/donate");
    server.expect<CCMD40019>().reply(SCMD40019{.a_result = 1, .b_money = 50000});
    advance(100);
    EXPECT_TRUE(screen.shows("捐献成功"));
    EXPECT_FALSE(screen.has("donateWindow"));
    // Success asks again for both the guild and its second record, each for the own guild, because
    // the donation changed what they show.
    EXPECT_EQ(server.expect<CCMD40014>().a_guldId, kGuild);
    EXPECT_EQ(server.expect<CCMD40011>().a_guildId, kGuild);

    bus().dispatchEvent(EventName::GUILD_RISE_DONATE_VIEW);
    EXPECT_EQ(screen.textOf("donateWindow/grades"), "50000") << "the last choice stays";
}

// The amounts drop down where they stay inside the window, clear of its title and its tabs behind, at every
// screen size, and the last of them can be chosen.
TEST_F(GuildDuties, TheDonationAmountsOpenInsideTheWindowClearOfItsTitle) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        // The layout is given time to settle after the resize, so the bounds measured below belong
        // to the new size.
        advance(500);
        // As the window stands on the screen and magnified, as the larger screens show it.
        for (const double magnified : {1.0, 1.5}) {
            bus().dispatchEvent(EventName::GUILD_RISE_DONATE_VIEW);
            // The window is looked up after each opening, because the cancel at the end of the
            // round takes it off the screen and the scale has to be set on the one now shown.
            const Ref<DisplayObject> window = screen.get("donateWindow");
            window->setScale(magnified);
            player.tap("donateWindow/grades");
            const Ref<CustomComboBox> grades = screen.get<CustomComboBox>("donateWindow/grades");
            ASSERT_TRUE(grades->isOpen());
            // All the rectangles are taken in stage coordinates, so they include the scale and can
            // be compared with each other directly.
            const Rect list = grades->dropdown()->stageBounds();
            const Rect face = grades->stageBounds();
            const Rect frame = window->stageBounds();
            const Rect title = screen.get("donateWindow/titlePlate")->stageBounds();
            const std::string where = fmt::format("{}x{} at {}", size.width, size.height, magnified);
            screen.shot(fmt::format("guild-donate-amounts-{}x{}-{}", size.width, size.height, magnified));
            EXPECT_GE(list.y, title.bottom()) << where << ": over the title";
            EXPECT_LE(list.bottom(), frame.bottom()) << where << ": past the window's foot";
            EXPECT_GE(list.x, frame.x) << where;
            EXPECT_LE(list.right(), frame.right()) << where;
            // The list may open either way, so one of two edges has to meet the box: its foot at
            // the top of the box when it opens upwards, or its top at the foot of the box when it
            // opens downwards. Less than 2 of difference is allowed for rounding; a gap of 1.5
            // passes, one of 2 does not.
            EXPECT_TRUE(std::abs(list.bottom() - face.y) < 2 || std::abs(list.y - face.bottom()) < 2)
                << where << ": the list hangs from the box";
            player.tapText("100000");
            EXPECT_EQ(screen.textOf("donateWindow/grades"), "100000") << where;
            player.tap("donateWindow/cancel");
        }
    }
}

// Escape closes what is in front first: the open amounts, then the donation window, and never asks to leave.
TEST_F(GuildDuties, EscapeClosesTheOpenAmountsBeforeTheDonationWindow) {
    bus().dispatchEvent(EventName::GUILD_RISE_DONATE_VIEW);
    player.tap("donateWindow/grades");
    const Ref<CustomComboBox> grades = screen.get<CustomComboBox>("donateWindow/grades");
    ASSERT_TRUE(grades->isOpen());
    player.key(KeyCode::ESCAPE);
    EXPECT_FALSE(grades->isOpen()) << "the amounts stay open";
    EXPECT_TRUE(screen.has("donateWindow")) << "the window closed with the amounts";
    player.tap("donateWindow/grades");
    player.tapText("5000");
    EXPECT_EQ(screen.textOf("donateWindow/grades"), "5000") << "the box still works";
    // Choosing an amount has already closed the list, so this press finds nothing in front of the
    // window and closes the window itself.
    player.key(KeyCode::ESCAPE);
    EXPECT_FALSE(screen.has("donateWindow"));
    EXPECT_FALSE(screen.shows("继续游戏")) << "the second press asked to leave";
    server.expectNone();
}

TEST_F(GuildDuties, TheLevelUpAsksForTheGuildAndItsSkillsAgain) {
    bus().dispatchEvent(EventName::GUILD_LEVEL_UP);
    server.expect<CCMD40020>().reply(SCMD40020{.a_result = 5});
    advance(100);
    EXPECT_TRUE(screen.shows("帮派等级升级中"));
    // Result 5 says an upgrade is already running; nothing changed, so nothing is loaded again.
    server.expectNone();
    bus().dispatchEvent(EventName::GUILD_LEVEL_UP);
    server.expect<CCMD40020>().reply(SCMD40020{.a_result = 1, .c_time = 600});
    advance(100);
    // A started upgrade loads the guild, then the basic skills by 40031 and the advanced ones by
    // 40026.
    EXPECT_EQ(server.commands(), (std::vector{40014, 40031, 40026}));
}

// Money and points are the same for every skill, so the costs the tests read on the screen, such
// as the single point, come from here. Level and id are what vary.
SCMDSkillInfo skill(int id, int level) {
    return {.a_id = id,
            .b_name = "技能" + std::to_string(id),
            .c_level = level,
            .d_requestLevel = level + 1,
            .e_requestMoney = 5000,
            .f_point = 1};
}

// The panel's number is the server's id plus 9: id 1 is icon 10, id 2 is icon 11 and id 10 is icon
// 19. Commands go back with the server's id.
TEST_F(GuildDuties, SkillsAreNumberedFromTenAndSentBackFromOne) {
    GuildSkillPanel& panel = show(pages().skills);
    server.push(40031, SCMD40031{.a_skillPoint = 3, .b_records = {skill(1, 1), skill(2, 4), skill(3, 0)}});
    std::vector<SCMDSkillInfo> advanced;
    // The advanced list carries on from the basic one, with ids 4 to 10. The last is given level
    // 10, the top, while the others stay at 2.
    for (int id = 4; id <= 10; ++id) {
        advanced.push_back(skill(id, id == 10 ? 10 : 2));
    }
    server.push(40026, SCMD40026{.a_token = 2, .b_records = advanced});
    advance(100);
    EXPECT_EQ(panel.skill(11)->c_level, 4);
    EXPECT_TRUE(screen.shows("剩余技能点: 3"));
    EXPECT_TRUE(screen.shows("剩余技能令: 2"));

    EXPECT_FALSE(screen.has("skillDetails")) << "nothing to raise before a choice";

    player.tap("guildSkill11");
    EXPECT_TRUE(screen.shows("当前等级: 4"));
    EXPECT_TRUE(screen.shows("帮派技能点:      1"));
    screen.shot("guild-skills");
    player.tap("skillLevelUp");
    const auto basic = server.expect<CCMD40032>();
    // Icon 11 goes back as skill 2, and the level sent is the present 4, not the 5 it would reach.
    EXPECT_EQ(std::tuple(static_cast<int>(basic.b_skillId), static_cast<int>(basic.c_level)),
              std::tuple(2, 4));

    // Icon 18 is server id 9, from the advanced list. It is paid in tokens and raised by 40027,
    // where a basic skill costs points and goes by 40032.
    player.tap("guildSkill18");
    EXPECT_TRUE(screen.shows("帮派技能令:     1"));
    player.tap("skillLevelUp");
    EXPECT_EQ(server.expect<CCMD40027>().b_skillId, 9);
    player.tap("guildSkill19");
    EXPECT_FALSE(screen.has("skillLevelUp")) << "a skill at its top";

    // The answer to the first raise arrives after two other icons were chosen. It must still be
    // reported and must reload both lists and the guild, whatever is selected by then.
    basic.reply(SCMD40032{.a_result = 1});
    advance(100);
    EXPECT_TRUE(screen.shows("技能升级成功"));
    EXPECT_EQ(server.commands(), (std::vector{40031, 40026, 40014}));
}

TEST_F(GuildDuties, AnIconWithoutItsRecordChoosesNothing) {
    show(pages().skills);
    server.push(40031, SCMD40031{.b_records = {skill(1, 1)}});
    advance(100);
    player.tap("guildSkill10");
    EXPECT_TRUE(screen.has("skillDetails"));
    // Icon 12 has no record in the list just pushed. Choosing it must take away the details of
    // icon 10, or a raise could be sent for a skill the player no longer has in front of him.
    player.tap("guildSkill12");
    EXPECT_FALSE(screen.has("skillDetails"));
    // For an icon without a record the lookup gives an empty result, so callers have to test it
    // before reading a level.
    EXPECT_FALSE(pages().skills->skill(12));
}

TEST_F(GuildDuties, TheWarehouseButtonFollowsEachBasicList) {
    openPage(GuildView::kManagement);
    // Each list is pushed and the button looked up afterwards, so the three cases run one after
    // another on the same window and each starts from what the last one left.
    const auto shownAfter = [this](const SCMD40031& list) {
        server.push(40031, list);
        advance(100);
        return screen.has("guildView/guildPage1/warehouseButton");
    };
    EXPECT_FALSE(shownAfter({.b_records = {skill(1, 0), skill(2, 3)}})) << "the first skill not learned";
    // The first skill is found by its id and not by its place: here it comes second in the list
    // and the button still appears.
    EXPECT_TRUE(shownAfter({.b_records = {skill(2, 3), skill(1, 1)}}));
    EXPECT_FALSE(shownAfter({.b_records = {skill(2, 3)}})) << "a list without the first skill";
    // The two differ on purpose: the button goes by the latest list alone, while the panel holds
    // on to level 1 from the list before. Reading the panel to decide on the button would leave it
    // showing.
    EXPECT_TRUE(pages().skills->skill(10)) << "while the panel keeps what it last heard of it";
}

TEST_F(GuildDuties, TheWelfareBoxNamesTheAmountAndOnlyChiefsAndEldersCall) {
    GuildWelfare& box = show(pages().welfare);
    GuildModel::getInstance().welfare = 2300;
    GuildModel::getInstance().dispatchEvent(GuildModel::WELFARE,
                                            {.dutyName = "堂主", .welfare = 2300, .contribution = 0});
    // The duty's name in the event decides whether the call is open: 堂主 may not call, 帮主 may.
    EXPECT_FALSE(screen.get<CustomButton>("guildCall")->enabled());
    GuildModel::getInstance().dispatchEvent(GuildModel::WELFARE,
                                            {.dutyName = "帮主", .welfare = 2300, .contribution = 0});
    EXPECT_TRUE(screen.shows("每日福利:    2300 绑定铜"));
    screen.shot("guild-welfare");
    player.tap("claimWelfare");
    server.expect(40025).reply(SCMD40025{.a_result = 1});
    advance(100);
    EXPECT_TRUE(screen.shows("成功领取2300绑定铜"));

    // The call asks first; the command goes out, and the countdown on the button begins, after the
    // confirming tap.
    player.tap("guildCall").tapText("确定");
    server.expect(40085);
    EXPECT_EQ(screen.textOf("guildCall"), "( 5 )");
    std::vector<std::string> counts;
    // Six steps of 1000 carry the count from 5 past zero, with one to spare. The button must then
    // have its words back and be usable again, with the lockout at 0.
    for (int i = 0; i < 6; ++i) {
        advance(1000);
        counts.push_back(screen.textOf("guildCall"));
    }
    EXPECT_EQ(counts.back(), "帮派召唤");
    EXPECT_EQ(box.lockout(), 0);
    EXPECT_TRUE(screen.get<CustomButton>("guildCall")->enabled());
}

TEST_F(GuildDuties, TheBossCostsWhatItsGradeNames) {
    bus().dispatchEvent(EventName::GUILD_BOSS, 2);
    EXPECT_TRUE(screen.shows("您确定花费120000铜币来召唤boss吗"));
    player.tapText("是");
    // The question names the price of 120000, but the command carries the grade 2; the price is
    // not sent.
    EXPECT_EQ(server.expect<CCMD40017>().a_boss, 2);
}

TEST_F(GuildDuties, AHelpLinkGoesFreeForAVipAndPaidAfterAskingOtherwise) {
    bus().dispatchEvent(EventName::GUILD_HELP_MEMBER_PK, {.sceneID = 300, .x = 41, .y = 17});
    EXPECT_TRUE(screen.shows("您确定要花5000铜币传送过去吗？"));
    player.tapText("传送");
    const auto paid = server.expect<CCMD40084>();
    // The first field tells how the trip is paid: 2 is for coins and 1 for a VIP's free trip.
    // Scene and position are those of the link.
    EXPECT_EQ(std::tuple(static_cast<int>(paid.a_transferType), static_cast<int>(paid.b_pkSceneID),
                         static_cast<int>(paid.c_pkX), static_cast<int>(paid.d_pkY)),
              std::tuple(2, 300, 41, 17));

    ownRole().setVipType(1);
    bus().dispatchEvent(EventName::GUILD_HELP_MEMBER_PK, {.sceneID = 102, .x = 5, .y = 6});
    // A VIP is not asked: the command is expected straight after the event, with no tap between.
    const auto free = server.expect<CCMD40084>();
    EXPECT_EQ(free.a_transferType, 1);
    free.reply(SCMD40084{.a_result = 19});
    advance(100);
    EXPECT_TRUE(screen.shows("今天VIP的传送次数已经用光了"));
    // The free trips are used up, so the paid one is offered in their place. The retry goes to
    // scene 102 again though no new event names it, so the place has to be remembered until the
    // reply.
    player.tapText("传送");
    const auto retry = server.expect<CCMD40084>();
    EXPECT_EQ(std::tuple(static_cast<int>(retry.a_transferType), static_cast<int>(retry.b_pkSceneID)),
              std::tuple(2, 102));
}

TEST_F(GuildDuties, TheSpouseRescueRetriesAsMarriageAndForgetsItsPlace) {
    MarryController& marriage = MarryController::getInstance();
    // The stored place is what marks a refusal as belonging to the rescue of a spouse, so it is
    // set before the reply is pushed.
    marriage.peiouSceneId = 300;
    marriage.peiouX = 3;
    marriage.peiouY = 4;
    server.push(40084, SCMD40084{.a_result = 21});
    advance(100);
    player.tapText("取消");
    // Declining keeps the place, and the second refusal below can make the same offer again.
    EXPECT_EQ(marriage.peiouSceneId, 300);
    server.push(40084, SCMD40084{.a_result = 21});
    advance(100);
    player.tapText("传送");
    const auto rescue = server.expect<CCMD48023>();
    EXPECT_EQ(std::tuple(static_cast<int>(rescue.a_type), static_cast<int>(rescue.b_sceneId),
                         static_cast<int>(rescue.c_x)),
              std::tuple(2, 300, 3));
    // The retry belongs to the marriage command 48023; sending the guild's 40084 as well would pay
    // for two trips.
    server.expectNone(40084);
    // Once the rescue is sent the place is zeroed, so a later refusal of a guild trip is not
    // mistaken for a rescue.
    EXPECT_EQ(std::tuple(marriage.peiouSceneId, marriage.peiouX, marriage.peiouY), std::tuple(0, 0, 0));
}

TEST_F(GuildDuties, AGuildCallKeepsOneIconUntilTheMemberHasGone) {
    server.push(40087);
    advance(100);
    // The second call comes while the first is still unanswered and must not add another icon
    // beside it.
    server.push(40087);
    advance(2500);
    ASSERT_EQ(screen.findAll<GuildOwnerCallingIcon>().size(), 1U);
    player.tap(screen.get<GuildOwnerCallingIcon>());
    EXPECT_TRUE(screen.shows("帮主/长老发送帮派召唤，是否保护帮派荣誉？"));
    player.tapText("确定");
    // Result 2 means the member is fighting and has not gone, so the icon stays for another try.
    // Result 1 takes it away.
    server.expect(40086).reply(SCMD40086{.a_result = 2});
    // The icon lies under the alert's button: a player taps it again after a pause, not as a double tap.
    advance(500);
    EXPECT_TRUE(screen.shows("战斗中，不能传"));
    ASSERT_TRUE(screen.has<GuildOwnerCallingIcon>());
    player.tap(screen.get<GuildOwnerCallingIcon>()).tapText("确定");
    server.expect(40086).reply(SCMD40086{.a_result = 1});
    advance(100);
    EXPECT_FALSE(screen.has<GuildOwnerCallingIcon>());
}

TEST_F(GuildDuties, AnAttackedMemberBecomesALineWithTheNamesEscaped) {
    Heard lines(bus(), EventName::MESSAGE);
    server.push(40083, SCMD40083{.a_guildtype = 3,
                                 .b_guildName = "<b>鬼王宗</b>",
                                 .c_attackerName = "碧瑶",
                                 .d_pkSceneID = 300,
                                 .e_pkX = 41,
                                 .f_pkY = 17,
                                 .g_memberName = "张小凡"});
    // Type 9 has no title and the guild name is empty, so both parts drop out and the attacker
    // follows the separator directly.
    server.push(40083, SCMD40083{.a_guildtype = 9, .c_attackerName = "a", .g_memberName = "b"});
    advance(100);
    ASSERT_EQ(lines.count(), 2);
    // The link carries scene, x and y as 300,41,17. The chat line is read as markup, so the tags
    // in the guild's name have to be escaped, while the colours around it are the line's own.
    EXPECT_EQ(
        lines.all[0].content,
        "[guildCall]@@<a href='event:300,41,17'><font color='#d4d200'>{传}</font></a>@@@"
        "<font color='#39FF0B'>【妖尊\u00A0】</font><font color='#ff0000'>【&lt;b&gt;鬼王宗&lt;/b&gt;】</font>"
        "<font color='#ff0000'>【碧瑶】</font>正在攻击我帮派的<font color='#00ff19'>【张小凡】</font>"
        "请速去保护，大家速去增援！");
    EXPECT_TRUE(lines.all[1].content.find("@@@<font color='#ff0000'>【a】") != std::string::npos);
}

SCMDUniteGuildMember uniteMember(int id, int duty, int level) {
    return {.a_id = id,
            .b_name = "成员" + std::to_string(id),
            .c_level = static_cast<Int16>(level),
            .d_career = 1,
            .e_duty = static_cast<Int16>(duty)};
}

// The members are out of order on purpose: the chief, duty 1, comes second, and the one other post
// holder, duty 5, comes last with the lowest level. Sorting by level alone or leaving the list as
// it came would both show.
SCMD40063 merging(int type, int stat) {
    return {.a_type = static_cast<Int8>(type),
            .b_stat = static_cast<Int8>(stat),
            .d_members = {uniteMember(3, 12, 40), uniteMember(1, 1, 30), uniteMember(4, 12, 50),
                          uniteMember(2, 5, 20)}};
}

// The ids are kept in the order sent, because the tests check the order as well as the choice.
std::vector<int> idsOf(const CCMD40064& list) {
    std::vector<int> ids;
    for (const GuildUniteMember& member : list.b_memberList) {
        ids.push_back(member.a_ID);
    }
    return ids;
}

TEST_F(GuildDuties, TheMergePageSortsTheMembersAndSendsThePickWithTheChiefFirst) {
    openPage(GuildView::kMerge);
    server.push(40063, merging(SCMD40063::kAnnexing, SCMD40063::kPicking));
    // The annexing guild has no say in who is picked, so at this stage it gets a waiting line and
    // no button to submit.
    advance(100);
    EXPECT_TRUE(screen.shows("等待对方帮派提交成员名单"));
    EXPECT_FALSE(screen.has("uniteMembers/submit"));

    server.push(40063, merging(SCMD40063::kAttaching, SCMD40063::kPicking));
    advance(100);
    EXPECT_FALSE(screen.shows("等待对方帮派提交成员名单"));
    EXPECT_EQ(GuildUniteSprite::GetMemberListSort(merging(1, 1).d_members).front().a_id, 1);
    // The chief stands apart; below come the post holders, then the others from the highest level down.
    player.tap("member4");
    // Members start out chosen. Tapping 4 leaves 2 and 3, and inverting turns that into 4 alone.
    // The chief is not part of the choice and is put in front on sending, which gives 1, 4.
    player.tap("uniteMembers/invert");
    server.push(40063, merging(SCMD40063::kAttaching, SCMD40063::kPicking));
    advance(100);
    screen.shot("guild-merge-pick");
    player.tap("uniteMembers/submit");
    const auto picked = server.expect<CCMD40064>();
    EXPECT_EQ(picked.a_type, CCMD40064::kSubmit);
    EXPECT_EQ(idsOf(picked), (std::vector{1, 4})) << "a refresh keeps the pick";

    server.push(40063, merging(SCMD40063::kAnnexing, SCMD40063::kConfirming));
    advance(100);
    player.tap("uniteMembers/accept");
    const auto accepted = server.expect<CCMD40064>();
    EXPECT_EQ(accepted.a_type, CCMD40064::kAccept);
    // The order is 2 for the post, then 4 at level 50 and 3 at level 40. The earlier pick was
    // dropped when it was sent, so all of them are chosen again.
    EXPECT_EQ(idsOf(accepted), (std::vector{2, 4, 3})) << "all again after a send, without the chief";
    // A rejection is the same command with an empty list, whatever is ticked at that moment.
    player.tap("uniteMembers/reject");
    EXPECT_TRUE(server.expect<CCMD40064>().b_memberList.empty());

    server.push(40063, SCMD40063{.a_type = SCMD40063::kAttaching, .b_stat = SCMD40063::kPicking});
    advance(100);
    // Without members there is no chief to put in front, and submitting must cope with the empty
    // list.
    player.tap("uniteMembers/submit");
    EXPECT_TRUE(server.expect<CCMD40064>().b_memberList.empty());
}

TEST_F(GuildDuties, TheRequestListsAnswerMergesAndAlliancesByTheirOwnCommands) {
    openPage(GuildView::kMerge);
    server.push(40062, SCMD40062{.a_hasSend = {{.a_ID = 5,
                                                .b_Name = "<b>天音寺</b>",
                                                .c_Owner = "普泓",
                                                .d_level = 3,
                                                .e_memberNum = 9,
                                                .f_memberMaxNum = 50,
                                                .g_type = SCMDGuildUniteRequest::kAnnex}},
                                 .b_receive = {{.a_ID = 6,
                                                .b_Name = "焚香谷",
                                                .c_Owner = "云易岚",
                                                .d_level = 2,
                                                .e_memberNum = 4,
                                                .f_memberMaxNum = 40,
                                                .g_type = SCMDGuildUniteRequest::kUnion}}});
    advance(100);
    screen.shot("guild-merge-requests");
    EXPECT_TRUE(screen.shows("9/50"));
    EXPECT_TRUE(screen.shows("<b>天音寺</b>")) << "a name shows as it is";
    player.tap("request5/cancel");
    // The command depends on the kind of request as well as on the button: withdrawing this merge
    // is 40058, while the alliance below is accepted by 40090 and refused by 40091.
    EXPECT_EQ(server.expect<CCMD40058>().a_guildId, 5);
    player.tap("request6/accept");
    EXPECT_EQ(server.expect<CCMD40090>().a_guildId, 6);
    player.tap("request6/reject");
    EXPECT_EQ(server.expect<CCMD40091>().a_guildId, 6);

    server.push(40063, merging(SCMD40063::kAttaching, SCMD40063::kPicking));
    // The order matters: the member list is filled first, then the empty request lists arrive and
    // must remove it, since there is no merge left to pick for.
    server.push(40062, SCMD40062{});
    advance(100);
    EXPECT_FALSE(screen.has("uniteMembers"));
    EXPECT_FALSE(screen.shows("提交"));
}

TEST_F(GuildDuties, MergeAndAllianceResultsSayTheirWordsAndReloadOnSuccess) {
    server.push(40064, SCMD40064{.a_result = 7, .b_maxMemberNum = 10, .c_currentMemberNum = 12});
    advance(100);
    // Both numbers in the message come from the reply, the room first and then the size of the
    // list: 10 and 12.
    EXPECT_TRUE(screen.shows("数量不正确哇,当前可容纳人口数 :10,当前提交的名单的人数 :12"));
    server.push(40057, SCMD40057{.a_result = 42});
    advance(100);
    EXPECT_TRUE(screen.shows("40057协议返回异常"));
    // Neither the refusal nor the unknown result changed anything, so no reload may have been sent
    // for either.
    server.expectNone();
    server.push(40060, SCMD40060{.a_result = 1});
    advance(100);
    EXPECT_EQ(server.commands(), std::vector{40061});
    server.clear();
    server.push(40090, SCMD40090{.a_result = 1});
    advance(100);
    // A new alliance also changes the guild's own record, so 40014 follows the 40061 that a
    // settled request needs.
    EXPECT_EQ(server.commands(), (std::vector{40061, 40014}));
    server.clear();
    server.push(40064, SCMD40064{.a_result = 10});
    advance(100);
    // Result 10 of the merge reloads guild, members and both skill lists besides the requests, in
    // this order.
    EXPECT_EQ(server.commands(), (std::vector{40014, 40011, 40012, 40031, 40026, 40061}));
}

TEST_F(GuildDuties, AMergeThatLeavesTheRoleWithoutAGuildClearsItsGuild) {
    // A new guild id of 0 means the role has no guild after the merge. Any other id, like the 9
    // below, brings its name and duty along.
    server.push(40065, SCMD40065{.a_newGuildID = 0});
    advance(100);
    EXPECT_EQ(ownRole().bangID, 0);
    server.push(40065, SCMD40065{.a_newGuildID = 9, .b_name = "青云门", .c_duty = 12});
    advance(100);
    EXPECT_EQ(std::tuple(ownRole().bangID, ownRole().bangName(), ownRole().bangCareer),
              std::tuple(9, "青云门", 12));
}

// Realm, level and member count are left to the caller because the order of the rows depends on
// them; the rest is filler.
SCMDGuildInfo guildOf(int id, int realm, int level, int members) {
    return {.b_id = id,
            .c_name = "帮" + std::to_string(id),
            .e_hordeId = static_cast<Int16>(realm),
            .f_level = level,
            .h_memberNumber = members,
            .i_memberMaxNumber = 30,
            .k_chief = "主"};
}

TEST_F(GuildDuties, TheAlliesFillTheSlotsOfTheOtherRealmsAndEndOnlyAfterAsking) {
    // The own realm settles which two realms get a slot: for realm 1 they are 2 and 3.
    ownRole().realm = 1;
    openPage(GuildView::kOtherGuilds);
    server.push(40094, SCMD40094{.a_unions = {{.a_realm = 1, .b_guildID = 3, .c_name = "同阵营"},
                                              {.a_realm = 3, .b_guildID = 4, .c_name = "先"},
                                              {.a_realm = 3, .b_guildID = 5, .c_name = "<u>鬼王宗</u>"}}});
    advance(100);
    EXPECT_EQ(screen.textOf("ally1"), "无");
    const GuildUnion& allies = *pages().others->unionPanel();
    // The ally of realm 1 has no slot and is passed over. Realm 2 has none, so its id stays -1 and
    // its text is 无. Two allies claim realm 3, and the later, 5, replaces 4.
    EXPECT_EQ(std::tuple(allies.guild1Realm(), allies.guild1ID(), allies.guild2Realm(), allies.guild2ID()),
              std::tuple(2, -1, 3, 5));
    EXPECT_EQ(screen.textOf("ally2"), "<u>鬼王宗</u>");
    // An empty slot has no alliance to end, so its button gives a notice and asks nothing.
    player.tap("allyButton1");
    EXPECT_TRUE(screen.shows("此功能暂未开放！"));
    player.tap("allyButton2");
    EXPECT_TRUE(screen.shows(
        "您将取消和【<u>鬼王宗</u>】帮派的联盟关系，取消24小时后才能再次进行帮派联盟操作。是否确定该操作？"));
    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD40092>().a_id, 5);

    server.push(40010,
                SCMD40010{.a_pageNum = 3,
                          .b_currentPage = 1,
                          .c_records = {guildOf(20, 2, 9, 9), guildOf(21, 1, 2, 5), guildOf(22, 1, 4, 1),
                                        guildOf(23, 1, 4, 8), guildOf(kGuild, 1, 9, 9)}});
    advance(100);
    screen.shot("guild-other-guilds");
    const auto rows = screen.get<DisplayObjectContainer>("otherGuildRows");
    std::vector<std::string> order;
    for (int i = 0; i < rows->numChildren(); ++i) {
        order.push_back(rows->getChildAt(i)->name());
    }
    // The own realm comes first, by level and then by members: 77 at level 9, then 23 before 22,
    // both level 4 but with 8 members against 1, then 21. Guild 20 is last in spite of its level
    // 9, since it is of realm 2.
    EXPECT_EQ(order, (std::vector<std::string>{"otherGuild77", "otherGuild23", "otherGuild22", "otherGuild21",
                                               "otherGuild20"}));
    EXPECT_FALSE(screen.has("otherGuild77/annex")) << "the own guild";
    // What a row offers depends on the realm: 23 shares the role's and can be joined by merging,
    // while 20 is of another and can become an ally.
    player.tap("otherGuild23/attach");
    const auto attach = server.expect<CCMD40057>();
    EXPECT_EQ(std::tuple(static_cast<int>(attach.a_guildId), static_cast<int>(attach.b_type)),
              std::tuple(23, CCMD40057::kAttach));
    player.tap("otherGuild20/ally");
    EXPECT_EQ(server.expect<CCMD40088>().a_guildId, 20);

    player.tap("realm2");
    EXPECT_EQ(server.expect<CCMD40010>().a_horde, 2);
    player.fill("otherGuildName", "青").tap("otherGuildSearch");
    const auto search = server.expect<CCMD40010>();
    EXPECT_EQ(std::tuple(search.d_guildName, static_cast<int>(search.c_type)), std::tuple("青", 1));
    // The reply claims three pages so that the pager has a next one to turn to.
    search.reply(SCMD40010{.a_pageNum = 3, .b_currentPage = 1, .c_records = {guildOf(30, 1, 1, 1)}});
    advance(100);
    // Filling the pager from a reply must not count as turning it, or each reply would ask for
    // another page.
    server.expectNone();
    // The search went out with type 1, yet the next page is asked for with type 2, realm 2 and
    // page 2.
    player.tap("otherGuilds/btn_pageNext");
    const auto next = server.expect<CCMD40010>();
    EXPECT_EQ(std::tuple(static_cast<int>(next.a_horde), static_cast<int>(next.b_currentPage),
                         static_cast<int>(next.c_type)),
              std::tuple(2, 2, 2))
        << "the pager turns the realm chosen, not the search";
}

} // namespace
} // namespace korivan::test
