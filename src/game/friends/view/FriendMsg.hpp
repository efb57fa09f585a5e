/// The tray icon of a request to be friends.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class FriendMsg : public IconNotificationBase {
public:
    /// Its id is the asking player's, by which the tray and the request list know a repeated request.
    FriendMsg(int type, int askerId, std::string askerName, NotificationCallback onPress = {},
              NotificationCallback onTimeOut = {});

    NotificationKind kind() const override { return NotificationKind::Friend; }

    /// The kind of request, returned with the answer.
    const int playerType;
    const int playerId;
    const std::string playerName;
};

} // namespace korivan
