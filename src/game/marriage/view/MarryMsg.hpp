/// The proposal waiting in the tray.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class MarryMsg : public IconNotificationBase {
public:
    MarryMsg(int proposerId, std::string proposerName, NotificationCallback onPress);

    NotificationKind kind() const override { return NotificationKind::Marry; }

    const int playerId;
    const std::string playerName;
};

} // namespace korivan
