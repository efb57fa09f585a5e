/*
 * Opens the guild's windows one after another and closes each by a tap on the screen point where
 * its close button lies. The shared helper waits, fetches the window by type, taps and checks that
 * it is gone, so each window has to be opened just before the helper is called. Dialogs that need
 * no guild are tried from the plain fixture, the others as a guild chief. The last test checks
 * that a double tap on a dialog's close button does not reach the window beneath it.
 */
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/CheckView.hpp"
#include "game/guild/view/DonateView.hpp"
#include "game/guild/view/GuildBlessingMainWindow.hpp"
#include "game/guild/view/GuildChatWindow.hpp"
#include "game/guild/view/GuildMembersLuck.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/guild/view/GuildWareHouseView.hpp"
#include "game/guild/view/InfoView.hpp"
#include "game/guild/view/InviteListView.hpp"
#include "game/guild/view/InviteView.hpp"
#include "game/guild/view/ModifyDepartmentView.hpp"
#include "game/guild/view/ModifyMemberView.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class GuildCloseButtons : public InWorld {
protected:
    /// A tap at the middle of the close button reaches it, whatever the window has drawn over its frame.
    template <class Window>
    void closesByItsButton(const char* what) {
        advance(300);
        // The reference is held across the tap, so the window can still be asked whether it is
        // open after it has closed.
        const Ref<Window> window = screen.get<Window>();
        // A failure here leaves only this helper; the test goes on to the next window, and the
        // label tells which one failed.
        ASSERT_TRUE(window && window->isPop()) << what;
        // Taps a point and not the button by name, so anything lying over the button would take
        // the tap and fail the check below.
        player.tap(window->closeBtn->stageBounds().center());
        advance(300);
        EXPECT_FALSE(window->isPop()) << what;
    }
};

TEST_F(GuildCloseButtons, EachDialogClosesByItsOwnButton) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.dispatchEvent(EventName::GUILD_RISE_GUILD_CHECK_VIEW);
    closesByItsButton<CheckView>("search");
    bus.dispatchEvent(EventName::GUILD_RISE_GUILD_INFO_VIEW,
                      SCMDGuildInfo{.c_name = "青云门", .e_hordeId = 1});
    closesByItsButton<InfoView>("info");
    bus.dispatchEvent(EventName::GUILD_RISE_MODIFY_DEPARTMENT_VIEW);
    closesByItsButton<ModifyDepartmentView>("departments");
    bus.dispatchEvent(EventName::GUILD_BLESSING_SHOW);
    closesByItsButton<GuildBlessingMainWindow>("blessing");
}

class MemberCloseButtons : public GuildCloseButtons {
protected:
    // Filled in before SetUp() and the test body run: level 40, in guild 7, with the chief's post.
    MemberCloseButtons() {
        role.j_level = 40;
        role.x_bangID = 7;
        role.y1_bangCareer = 1;
    }
};

TEST_F(MemberCloseButtons, EachWindowOfAMemberClosesByItsOwnButton) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    player.key('O');
    closesByItsButton<GuildView>("guild");
    bus.dispatchEvent(EventName::GUILD_RISE_INVITE_VIEW);
    closesByItsButton<InviteView>("invite");
    bus.dispatchEvent(EventName::GUILD_RISE_INVITE_LIST_VIEW);
    closesByItsButton<InviteListView>("invitations");
    bus.dispatchEvent(EventName::GUILD_RISE_DONATE_VIEW);
    closesByItsButton<DonateView>("donate");
    bus.dispatchEvent(EventName::GUILD_RISE_MODIFY_MEMBER_VIEW, SCMDMemberInfo{.a_id = 99, .b_name = "阿福"});
    closesByItsButton<ModifyMemberView>("appoint");
    GuildBlessingController::getInstance().ShowMemberLuckWindow();
    closesByItsButton<GuildMembersLuck>("members' luck");
    bus.dispatchEvent(EventName::GUILD_CHATING_SHOW_HIDE_WINDOW);
    closesByItsButton<GuildChatWindow>("chat room");
    bus.dispatchEvent(EventName::GUILD_RISE_WAREHOUSE);
    // The warehouse sends a request when it is raised, which is answered here before its window is
    // looked for.
    server.expect<CCMD40051>().reply(SCMD40051{.a_total = 25});
    closesByItsButton<GuildWareHouseView>("warehouse");
}

TEST_F(MemberCloseButtons, TheInviteDialogTakesBothTapsOfADoubleTapOnItsCloseButton) {
    player.key('O');
    advance(300);
    player.tap("guildView/inviteButton");
    advance(300);
    const Ref<InviteView> dialog = screen.get<InviteView>();
    // The point is kept from before the dialog closes, because the last tap must hit the same spot
    // once the dialog is gone.
    const Point close = dialog->closeBtn->stageBounds().center();
    // The first page serves as the witness: it disappears as soon as a tap reaches one of the
    // guild window's tabs.
    ASSERT_TRUE(screen.has("guildPage1"));
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        screen.shot("guild-invite-over-guild-" + std::to_string(size.width), size);
    }
    // The guild window's tabs lie under the dialog's close button.
    player.doubleTap(close);
    advance(300);
    EXPECT_FALSE(dialog->isPop());
    EXPECT_TRUE(screen.has("guildPage1")) << "the second tap turned the guild window's page";
    // A tap a moment later is the player's own, for what the dialog uncovered.
    advance(500);
    player.tap(close);
    // The page has turned, so the tap went through: the spot is shielded only for a short while
    // after the dialog closes.
    EXPECT_FALSE(screen.has("guildPage1"));
}

} // namespace
} // namespace korivan::test
