/// The tray icon of an invitation to join a guild.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class InviteNotification : public IconNotificationBase {
public:
    /// Its id is the guild's, by which the tray and the received-invitations window know a repeated
    /// invitation.
    InviteNotification(int guildId, std::string guildName, int inviterId, std::string inviter,
                       NotificationCallback onPress);

    NotificationKind kind() const override { return NotificationKind::GuildInvite; }

    const int guildId;
    const std::string guildName;
    const int inviterId;
    const std::string inviter;
    /// Markup whose guild name links to the guild's information.
    const std::string msg;
};

} // namespace korivan
