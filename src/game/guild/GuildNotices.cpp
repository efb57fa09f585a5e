// The guild controller's notices of what others did, and the invitations: the tray, the received-invitations
// window, the invite dialog and the invitation list.

#include "game/guild/GuildChatController.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/GuildNotice.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/DonateView.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/guild/view/InviteListView.hpp"
#include "game/guild/view/InviteNotification.hpp"
#include "game/guild/view/InviteView.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

namespace korivan {
namespace {

// Hands listenToNotices to the controller as a Part; no function below calls it by name.
const GuildController::Part kNotices{&GuildController::listenToNotices};

} // namespace

void GuildController::listenToNotices() {
    dispatcher.addEventListener(EventName::GUILD_RISE_INVITE_VIEW, this, &GuildController::onRiseInviteView);
    dispatcher.addEventListener(EventName::GUILD_RISE_INVITE_LIST_VIEW, this,
                                &GuildController::onRiseInviteListView);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40000, this, &GuildController::onNotifyHandler);
    // Both list replies go straight to their windows, and the getters make the window if the reply
    // finds none.
    socket.addCmdListener(
        40013, this, [this](const SCMD40013& reply) { inviteListView().updateInviteList(reply.a_records); });
    socket.addCmdListener(40030, this,
                          [this](const SCMD40030& reply) { inviteView().updateFriendList(reply.a_records); });
}

/// Leaving the guild closes it.
InviteView& GuildController::inviteView() {
    if (!inviteView_) {
        // Inside the test, so the window is tied to the guild switch once, when it is made.
        closeWhenSwitching(madeOnce(inviteView_), ClosedBy::ToNonGuildView);
    }
    return *inviteView_;
}

/// Joining or leaving a guild closes it.
InviteListView& GuildController::inviteListView() {
    if (!inviteListView_) {
        closeWhenSwitching(madeOnce(inviteListView_), ClosedBy::Both);
    }
    return *inviteListView_;
}

NotificationView& GuildController::guildInvitesWindow() {
    if (!guildInvitesWindow_) {
        guildInvitesWindow_ = makeScaled<NotificationView>("收到的帮派邀请", "", "忽略所有");
        guildInvitesWindow_->setName("guildInvitesWindow");
    }
    return *guildInvitesWindow_;
}

void GuildController::onRiseInviteView() {
    // Asked for at every opening, so the window does not rest on an old list. It is shown without
    // waiting and filled when the reply comes.
    loadFriendList();
    inviteView().setIsPop(true);
}

void GuildController::onRiseInviteListView() {
    loadInviteList();
    inviteListView().setIsPop(true);
}

void GuildController::onNotifyHandler(const SCMD40000& record) {
    // duty() is read before anything changes: case 4 needs the old post to tell a promotion from a
    // demotion.
    const GuildNotice notice = readGuildNotice(record, duty(), ownRole().id);
    // joined is tested first because such a notice also carries a duty; the last branch alone
    // would store the post and not the guild. readGuildNotice sets both, so the dereference holds.
    // Guild and post are brought up to date before the loads below, which ask by guildId().
    if (notice.joined) {
        setGuild(notice.joined->guildId, notice.joined->guildName, *notice.duty);
    } else if (notice.freed) {
        makeIsFreedom();
    } else if (notice.duty) {
        ownRole().bangCareer = *notice.duty;
    }
    for (const GuildNotice::Load load : notice.loads) {
        switch (load) {
        case GuildNotice::Load::GuildInfo: loadGuildInfo(guildId()); break;
        case GuildNotice::Load::Members: loadMemberList(guildId()); break;
        case GuildNotice::Load::Skills: loadSkillInfo(guildId()); break;
        case GuildNotice::Load::AdvancedSkills: loadAdvSkillInfo(guildId()); break;
        case GuildNotice::Load::Invitations: loadInviteList(); break;
        }
    }
    if (notice.joined) {
        loadOtherGuildsOnJoining();
    }
    if (notice.closesChatRoom) {
        GuildChatController::getInstance().HideMainWindow();
    }
    switch (notice.window) {
    case GuildNotice::Window::Guild: changeToGuildView(); break;
    case GuildNotice::Window::NonGuild: changeToNonGuildView(); break;
    case GuildNotice::Window::NonGuildIfOpen:
        // A player without the guild window open is not shown another one.
        if (guildView_ && guildView_->isPop()) {
            changeToNonGuildView();
        }
        break;
    case GuildNotice::Window::Unchanged: break;
    }
    // guildView_ is null until the window has been made, and then there are no controls to bring
    // into line. The check comes after the new post was stored above.
    if (guildView_ && notice.checksPermissions) {
        guildView_->validPermission();
    }
    if (guildView_ && notice.unlocksLevelUp) {
        guildView_->unlockUpdateButtong();
    }
    if (notice.invitation) {
        trayInvitation(*notice.invitation);
    }
    // Case 2 and unknown codes leave the message empty, so nothing is said for them.
    toast(notice.message);
}

/// The id is the guild's before the tray sees the icon, so that a second invitation of that guild adds no
/// count.
void GuildController::trayInvitation(const GuildInvitation& invitation) {
    // One icon object serves both the tray and the row in the window, so the row's button gets the
    // same guild id that the tray knows.
    const auto icon = make<InviteNotification>(
        invitation.guildId, invitation.guildName, invitation.inviterId, invitation.inviter,
        NotificationCallback(this, &GuildController::onNotifyClickHandler));
    NotificationsManager::getInstance().addGuildNotify(icon);
    guildInvitesWindow().addItem(icon->msg, icon, "同意", {this, &GuildController::acceptGuildInvite});
}

void GuildController::onNotifyClickHandler(const Ref<INotification>& /*notification*/) {
    guildInvitesWindow().setIsPop(true);
}

/// Hiding the window drops the other rows unanswered.
void GuildController::acceptGuildInvite(const Ref<INotification>& notification) {
    // The cast relies on the row holding the InviteNotification that trayInvitation put there. The
    // answer goes out before the window is hidden, since hiding drops the rows.
    processInvite(notification.as<InviteNotification>()->guildId, true);
    guildInvitesWindow().setIsPop(false);
}

} // namespace korivan
