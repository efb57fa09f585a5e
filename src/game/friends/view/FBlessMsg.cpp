/*
 * Stores the level-up's data in fields that are const from construction on, and hands the base the
 * icon name and the press callback.
 */
#include "game/friends/view/FBlessMsg.hpp"

namespace korivan {

FBlessMsg::FBlessMsg(int id, std::string name, int level, int exp, int count, NotificationCallback onPress,
                     int type)
    : IconNotificationBase("CongratulateNotifyIcon"),
      playerId(id),
      playerName(std::move(name)),
      playerLevel(level),
      playerExp(exp),
      blessType(type),
      blessNum(count) {
    setCallback(std::move(onPress));
}

} // namespace korivan
