/// The tray icon of a master's invitation.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

#include <string>

namespace korivan {

class PrenticeMsg : public IconNotificationBase {
public:
    /// Its id is the master's, by which the tray and the list know a repeated invitation.
    PrenticeMsg(int masterId, std::string masterName, NotificationCallback onPress);

    NotificationKind kind() const override { return NotificationKind::Prentice; }

    const int playerId;
    const std::string playerName;
};

} // namespace korivan
