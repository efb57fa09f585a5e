#include "core/GameDispatcher.hpp"
#include "game/mentoring/MentoringController.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/view/PrenticeMsg.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "harness/WithStandIn.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "standin/features/role.hpp"
#include "ui/widgets/CustomList.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan::test {
namespace {

// The fixture's own role appears on screen as 云无涯 and, at level 60, plays the master. The tests
// add the apprentices themselves, at level 36 or 40.
class MentoringWithStandIn : public WithStandIn {
protected:
    MentoringWithStandIn() { role.record.j_level = 60; }

    // Works on whichever client is current: called plainly it opens the board for the master,
    // called inside apprentice.run() it opens hers. The window is asked for first and its list
    // second.
    static void openBoard() {
        bus().dispatchEvent(EventName::SHOW_UI_POTENTIAL_VIEW);
        bus().dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, 1);
    }

    /// The row of the list that shows that name.
    static Ref<DisplayObject> rowOf(HeadlessClient& client, std::string_view list, std::string_view name) {
        // The search goes by the text drawn in each renderer, not by the data behind it, and the
        // first match wins. The list must therefore be open and filled before the call.
        const Ref<CustomList> rows = client.screen.find<CustomList>(list);
        for (int i = 0; i < rows->dataProvider()->length(); ++i) {
            if (client.screen.within(rows->rendererAt(i)).shows(name)) {
                return rows->rendererAt(i);
            }
        }
        // ADD_FAILURE is used because FAIL returns without a value and so fits only a void
        // function. The caller goes on with a null row.
        ADD_FAILURE() << "no row shows " << name;
        return nullptr;
    }

    /// The row of the list that shows that name.
    static void tapRowOf(HeadlessClient& client, std::string_view list, std::string_view name) {
        const Ref<CustomList> rows = client.screen.find<CustomList>(list);
        for (int i = 0; i < rows->dataProvider()->length(); ++i) {
            if (client.screen.within(rows->rendererAt(i)).shows(name)) {
                client.player.tap(rows->rendererAt(i));
                // The row is tapped twice. Its renderer is looked up again for the second tap, so
                // nothing depends on the first tap leaving the same object in place.
                client.player.tap(rows->rendererAt(i));
                return;
            }
        }
        // FAIL leaves this helper but not the test that called it, so failures reported after this
        // one may merely follow from it.
        FAIL() << "no row shows " << name;
    }
};

// One long story in which order matters: she can be accepted only after applying, can report only
// after being accepted, and the refusals at the end need the relation to exist.
TEST_F(MentoringWithStandIn, AMasterRegistersTakesOneApplicantTurnsAnotherAwayAndHearsTheReport) {
    standin::Role& apprenticeRole = addRole({.name = "林月如", .career = 3, .sex = 2});
    apprenticeRole.record.j_level = 40;
    HeadlessClient& apprentice = addPlayer(apprenticeRole);
    advance(1000);

    openBoard();
    advance(300);
    player.tapText("收徒登记");
    advance(300);
    EXPECT_TRUE(screen.shows("恭喜您金榜题名！"));
    // The scripted apprentice 小石头 applies some time after the registration, so the clock has to
    // pass that moment before the notice can be expected.
    advance(2500);
    EXPECT_TRUE(screen.shows("您有新的拜师申请！")) << "the scripted apprentice applies";
    // A parent means that the ring is on the display list, so this asks whether the player can see
    // it. Opening the mentoring page takes it away again, which is checked further down.
    EXPECT_TRUE(MentoringController::getInstance().ring()->parent());

    apprentice.run([] { openBoard(); });
    apprentice.advance(300);
    EXPECT_TRUE(apprentice.screen.within("potentialWindow").shows("云无涯"));
    apprentice.screen.shot("mentoring-standin-board");
    tapRowOf(apprentice, "potentialList", "云无涯");
    apprentice.player.tapText("拜师申请");
    // The fixture's advance is used here, not the apprentice's, because the application has to
    // reach the master's side as well.
    advance(500);
    EXPECT_TRUE(apprentice.screen.shows("拜师申请成功，等待对方的同意！"));

    bus().dispatchEvent(EventName::SHOW_UI_MENTORING);
    advance(500);
    const Screen page = screen.within("prenticePage");
    // Both applicants are listed together: the one played by the second client and the scripted
    // one. One is accepted and the other refused below.
    EXPECT_TRUE(page.shows("林月如"));
    EXPECT_TRUE(page.shows("小石头"));
    EXPECT_FALSE(MentoringController::getInstance().ring()->parent());
    screen.shot("mentoring-standin-applicants");
    tapRowOf(*this, "prenticePageList", "林月如");
    player.tapText("接受拜师");
    advance(300);
    EXPECT_TRUE(screen.shows("收徒成功，恭喜您又有了一个新的徒弟！"));
    EXPECT_TRUE(screen.within(rowOf(*this, "prenticePageList", "林月如")).shows("学徒"))
        << "the open page shows her taken in";
    // The 2 is the master and 林月如. 小石头 is still on the page as an applicant and is not counted.
    EXPECT_EQ(screen.textOf("prenticePageValue5"), "2") << "and counts her in the sect";
    screen.shot("mentoring-standin-accepted");
    // The same button does two things: on an applicant it turns the application down, while on an
    // accepted apprentice it tries to expel her, as happens near the end of this test.
    tapRowOf(*this, "prenticePageList", "小石头");
    player.tapText("逐出师门");
    advance(300);
    EXPECT_TRUE(screen.shows("您拒绝了对方的拜师申请！"));

    // Nothing was done on her client since the application, so this text can only come from the
    // master's acceptance.
    EXPECT_TRUE(apprentice.screen.shows("您可以汇报成绩了！"));
    apprentice.run([] { bus().dispatchEvent(EventName::SHOW_UI_MENTORING); });
    apprentice.advance(500);
    const Screen sect = apprentice.screen.within("masterPage");
    EXPECT_TRUE(sect.shows("云无涯"));
    EXPECT_TRUE(sect.shows("师傅"));
    EXPECT_TRUE(sect.shows("自己"));
    apprentice.screen.shot("mentoring-standin-sect");
    apprentice.player.tapText("汇报成绩");
    advance(500);
    EXPECT_TRUE(apprentice.screen.shows("汇报成绩成功！"));
    EXPECT_TRUE(screen.shows("您的徒弟向您汇报成绩了，恭喜他吧！"));
    EXPECT_EQ(screen.textOf("prenticePageValue4"), "1") << "his 成绩级数 counts the level she reported";
    // Leaving is refused because the master has not been offline for more than 3 days. The
    // relation thus stays in place for the master's own attempt, which fails by the same rule
    // applied to her.
    apprentice.player.tapText("退出师门");
    advance(300);
    EXPECT_TRUE(apprentice.screen.shows("师父未在线时间未超过3天，不能退出师门！"));

    tapRowOf(*this, "prenticePageList", "林月如");
    player.tapText("逐出师门");
    advance(300);
    EXPECT_TRUE(screen.shows("徒弟未在线时间未超过3天，不能逐出师门！"));

    // The button toggles the board. It has been open on her client since she applied, so the first
    // tap closes it and the second brings it back for the search.
    apprentice.player.tap("masterPage/masterBoard");
    apprentice.advance(300);
    EXPECT_FALSE(apprentice.screen.has("potentialWindow")) << "the board was open, and the button closes it";
    apprentice.player.tap("masterPage/masterBoard");
    apprentice.advance(300);
    apprentice.player.fill("potentialSearch", "云");
    apprentice.player.tapText("搜索");
    apprentice.advance(300);
    EXPECT_TRUE(apprentice.screen.within("potentialWindow").shows("云无涯"));
    // A search that matches nobody has to empty the list of the earlier hit; otherwise 云无涯 would
    // still be found here.
    apprentice.player.fill("potentialSearch", "无人");
    apprentice.player.tapText("搜索");
    apprentice.advance(300);
    EXPECT_FALSE(apprentice.screen.within("potentialWindow").shows("云无涯"));
    // The master's board has been open since he registered. The mentoring window is closed first,
    // and the button is then looked for inside the board alone.
    player.tap("mentoringWindow/closeBtn");
    player.within("potentialWindow").tapText("取消登记");
    advance(300);
    EXPECT_TRUE(screen.shows("您默默地从榜单上消失了！"));
}

// Covers the opposite direction: the master invites, and the other player agrees from an icon in
// the notification tray.
TEST_F(MentoringWithStandIn, AMastersInvitationWaitsInTheTrayUntilItIsAccepted) {
    standin::Role& invitedRole = addRole({.name = "赵灵儿", .career = 2, .sex = 2});
    invitedRole.record.j_level = 36;
    HeadlessClient& invited = addPlayer(invitedRole);
    advance(1000);
    // This window is not part of the story and need not be there, so it is answered only when it
    // is shown.
    if (invited.screen.has("sportEnterWindow")) {
        invited.player.tapText("暂不报名");
    }
    invited.run([] { bus().dispatchEvent(EventName::SHOW_UI_MENTORING); });
    invited.advance(500);
    for (const std::string_view value : {"masterPageValue0", "masterPageValue1", "masterPageValue2"}) {
        EXPECT_EQ(invited.screen.textOf(value), "") << "a player without a master sees no master";
    }
    // Sending the event a second time puts the page away, so the event near the end of the test
    // opens it afresh with the new master in it.
    invited.run([] { bus().dispatchEvent(EventName::SHOW_UI_MENTORING); });
    invited.advance(300);
    EXPECT_TRUE(invited.screen.has("mentoringHintIcon")) << "the way to a master";

    bus().dispatchEvent(EventName::MENTORING_ADD_PRENTICE, invitedRole.id());
    advance(3000);
    EXPECT_TRUE(screen.shows("收徒邀请发送成功，等待对方回应！"));
    // The explicit return type makes the lambda return a reference; with a deduced type it would
    // copy the list. The manager is fetched inside run() so that it is the invited player's.
    const auto& tray =
        invited.run([]() -> const auto& { return NotificationsManager::getInstance().notifyList(); });
    // The tray can hold other kinds of notification, so the icon is picked by its type: the cast
    // yields null for whatever is not a PrenticeMsg.
    const auto icon = std::ranges::find_if(
        tray, [](const auto& each) { return static_cast<bool>(each.template as<PrenticeMsg>()); });
    // The iterator is dereferenced further down, so the test must stop here when no invitation is
    // found. It also has to stay valid until then, which means the steps between must not change
    // the tray.
    ASSERT_NE(icon, tray.end());
    if (invited.screen.has("sportEnterWindow")) {
        invited.player.tapText("暂不报名");
    }
    if (invited.screen.has("hotspringEnterPage")) {
        invited.player.tap("hotspringEnterPage/closeBtn");
    }
    invited.player.tap(*icon);
    invited.advance(300);
    EXPECT_TRUE(invited.screen.within("prenticeInvitations").shows("【云无涯】邀请您做TA的徒弟，是否同意？"));
    invited.screen.shot("mentoring-standin-invitation");
    invited.player.within("prenticeInvitations").tapText("是");
    advance(500);
    EXPECT_TRUE(invited.screen.shows("您成功拜云无涯为师！"));
    EXPECT_TRUE(screen.shows("您成功收赵灵儿为徒！"));
    EXPECT_FALSE(invited.screen.has("mentoringHintIcon")) << "an apprentice is shown no way to a master";
    invited.run([] { bus().dispatchEvent(EventName::SHOW_UI_MENTORING); });
    invited.advance(500);
    EXPECT_EQ(invited.screen.textOf("masterPageValue0"), "云无涯");
    EXPECT_EQ(invited.screen.textOf("masterPageValue2"), "烈阳");
}

// Follows the rewards in the server's records: each report pays the apprentice 1000 experience and
// 100 spirit and the master half of that, and a report is possible only for a level not yet
// reported.
TEST_F(MentoringWithStandIn, AReportPaysBothSidesOnceForEachLevelGained) {
    standin::Role& apprenticeRole = addRole({.name = "林月如", .career = 3, .sex = 2});
    for (standin::Role* grown : {&role, &apprenticeRole}) {
        // Grown up properly, so that a report's experience does not raise a level by itself.
        const int level = grown == &role ? 60 : 40;
        // Writing the target level straight into the record would leave the rest of it at its old
        // values. Starting from 1, the master is grown 59 times to reach 60 and the apprentice 39
        // times to reach 40.
        grown->record.j_level = 1;
        while (grown->record.j_level < level) {
            standin::growOneLevel(grown->record);
        }
    }
    HeadlessClient& apprentice = addPlayer(apprenticeRole);
    advance(1000);
    // Applying and accepting are sent as events, since the windows are not the subject here. The
    // application comes from her client with the master's id, the acceptance from his with hers,
    // and time must pass between them.
    apprentice.run([&] { bus().dispatchEvent(EventName::MENTORING_ADD_MASTER, role.id()); });
    advance(300);
    bus().dispatchEvent(EventName::MENTORING_ACCEPT_ADD_MASTER, apprenticeRole.id());
    advance(500);
    ASSERT_TRUE(apprentice.screen.shows("您可以汇报成绩了！"));

    // Opens the page, reads the number and sends the event again to close it, so that every call
    // starts from a closed page and reads fresh values. Seeing 自己 shows that the page has been
    // filled.
    const auto reportsLeft = [&] {
        apprentice.run([] { bus().dispatchEvent(EventName::SHOW_UI_MENTORING); });
        apprentice.advance(500);
        const Screen sect = apprentice.screen.within("masterPage");
        EXPECT_TRUE(sect.shows("自己"));
        const std::string left = apprentice.screen.textOf("masterPageValue3");
        apprentice.run([] { bus().dispatchEvent(EventName::SHOW_UI_MENTORING); });
        apprentice.advance(300);
        return left;
    };
    // Time passes through the fixture's advance, because one report changes the records of both
    // roles.
    const auto report = [&] {
        apprentice.run([] { bus().dispatchEvent(EventName::MENTORING_REPROT_GRADE); });
        advance(500);
    };
    // The record keeps this value as text. std::stoi throws on an empty or non-numeric string, so
    // the field has to be filled before this is called.
    const auto spiritOf = [](const standin::Role& r) { return std::stoi(r.record.z5_lingli); };
    // The starting values are read after she was taken in and before the first report, so the
    // differences below contain nothing but the reports' own payments.
    const int experience = apprenticeRole.record.k_exp;
    const int spirit = spiritOf(apprenticeRole);
    const int mastersExperience = role.record.k_exp;
    const int mastersSpirit = spiritOf(role);
    EXPECT_EQ(reportsLeft(), "1") << "a new apprentice has one level to report";

    report();
    EXPECT_TRUE(apprentice.screen.shows("汇报成绩成功！"));
    EXPECT_EQ(apprenticeRole.record.k_exp, experience + 1000);
    EXPECT_EQ(spiritOf(apprenticeRole), spirit + 100);
    EXPECT_EQ(role.record.k_exp, mastersExperience + 500);
    EXPECT_EQ(spiritOf(role), mastersSpirit + 50);
    // The record alone would not show that the client was told; this reads the value her own
    // client holds.
    EXPECT_EQ(apprentice.run([] { return RoleManager::getInstance().roleInfo->lingli(); }), spirit + 100)
        << "the apprentice's client hears the spirit gained";
    EXPECT_EQ(reportsLeft(), "0");

    report();
    EXPECT_TRUE(apprentice.screen.shows("您不能汇报成绩！")) << "nothing is left to report";
    EXPECT_EQ(apprenticeRole.record.k_exp, experience + 1000);

    // A grant as large as the limit reaches the next level whatever experience she already had,
    // including the 1000 from the first report.
    standin::grantExperience(apprenticeRole, apprenticeRole.record.l_exp_lim);
    advance(500);
    EXPECT_TRUE(apprentice.screen.shows("您可以汇报成绩了！")) << "a level gained is one to report";
    EXPECT_EQ(reportsLeft(), "1");
    // Her spirit is read again just before the report, so that only this payment is measured. The
    // master is still compared with his first value: two paid reports of 50 make 100, and the
    // refused one added nothing.
    const int spiritBefore = spiritOf(apprenticeRole);
    report();
    EXPECT_EQ(spiritOf(apprenticeRole), spiritBefore + 100);
    EXPECT_EQ(spiritOf(role), mastersSpirit + 100);
}

// Checks one relation in three places: the master's page, the apprentice's page and the public
// board.
TEST_F(MentoringWithStandIn, TheSectCountsTheMasterAndApprenticesButNotApplicants) {
    standin::Role& apprenticeRole = addRole({.name = "林月如", .career = 3, .sex = 2});
    apprenticeRole.record.j_level = 40;
    HeadlessClient& apprentice = addPlayer(apprenticeRole);
    advance(1000);
    bus().dispatchEvent(EventName::MENTORING_REGISTER_TOP);
    // Long enough for the scripted apprentice to apply. Without that applicant the count of 2
    // below would not show that applicants are left out.
    advance(2500);
    apprentice.run([&] { bus().dispatchEvent(EventName::MENTORING_ADD_MASTER, role.id()); });
    advance(300);
    bus().dispatchEvent(EventName::MENTORING_ACCEPT_ADD_MASTER, apprenticeRole.id());
    advance(500);

    bus().dispatchEvent(EventName::SHOW_UI_MENTORING);
    advance(500);
    ASSERT_TRUE(screen.within("prenticePage").shows("小石头")) << "the scripted apprentice still applies";
    EXPECT_EQ(screen.textOf("prenticePageValue5"), "2");
    EXPECT_EQ(screen.textOf("prenticePageValue3"), "10");
    apprentice.run([] { bus().dispatchEvent(EventName::SHOW_UI_MENTORING); });
    apprentice.advance(500);
    EXPECT_EQ(apprentice.screen.textOf("masterPageValue4"), "2");

    // The board counts the apprentice taken in, beside the master value she brought.
    apprentice.run([] { openBoard(); });
    apprentice.advance(500);
    const Screen row = apprentice.screen.within(rowOf(apprentice, "potentialList", "云无涯"));
    // IsSupersetOf lets the row hold further texts but needs each of these as a text of its own.
    // The board shows 1 where the sect shows 2, because it counts the apprentices without the
    // master.
    EXPECT_THAT(row.texts(), ::testing::IsSupersetOf({"云无涯", "10", "1"}))
        << "master value and apprentices";
    apprentice.screen.shot("mentoring-standin-board-after-taking");
}

class MentoringHintOfTheStandIn : public BeforeStandIn {};

TEST_F(MentoringHintOfTheStandIn, ARoleThatMayNoLongerTakeAMasterIsShownHowToTakeApprentices) {
    // The levels sit on both sides of each limit: nothing at 34, the way to a master from 35 to
    // 54, and the way to apprentices from 55. A null hint means that no icon may appear.
    const struct {
        int level;
        const char* hint;
    } cases[] = {{34, nullptr}, {35, "getMasterView"}, {54, "getMasterView"}, {55, "getPrenticeView"}};
    for (const auto& each : cases) {
        // The level goes into the name, so the four roles have different names, such as 门生34 and
        // 门生35.
        standin::Role& someone = addRole({.name = fmt::format("门生{}", each.level)});
        someone.record.j_level = each.level;
        HeadlessClient& client = addPlayer(someone);
        client.advance(1000);
        SCOPED_TRACE(each.level);
        if (each.hint == nullptr) {
            EXPECT_FALSE(client.screen.has("mentoringHintIcon"));
            continue;
        }
        ASSERT_TRUE(client.screen.has("mentoringHintIcon"));
        client.player.tap("mentoringHintIcon");
        client.advance(300);
        EXPECT_TRUE(client.screen.has(each.hint));
    }
}

} // namespace
} // namespace korivan::test
