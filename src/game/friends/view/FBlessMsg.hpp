/// The tray icon of a friend's level-up that waits for the player's congratulation.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

/// Its id stays 0, so the tray keeps one such icon however many friends levelled up.
class FBlessMsg : public IconNotificationBase {
public:
    FBlessMsg(int id, std::string name, int level, int exp, int count, NotificationCallback onPress = {},
              int type = 0);

    NotificationKind kind() const override { return NotificationKind::Congratulation; }

    const int playerId;
    const std::string playerName;
    const int playerLevel;
    const int playerExp;
    const int blessType;
    const int blessNum;
};

} // namespace korivan
