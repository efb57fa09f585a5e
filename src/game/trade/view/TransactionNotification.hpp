/// The tray icon of an invitation to trade.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class TransactionNotification : public IconNotificationBase {
public:
    TransactionNotification(int inviterId, std::string inviterName, NotificationCallback onPress = {},
                            NotificationCallback onTimeOut = {});

    NotificationKind kind() const override { return NotificationKind::Transaction; }

    const int playerId;
    const std::string playerName;
};

} // namespace korivan
