/*
 * Fills the request's const fields and gives the base the icon name, the tip and the callbacks for
 * a press and for a time-out.
 */
#include "game/friends/view/FriendMsg.hpp"

namespace korivan {

FriendMsg::FriendMsg(int type, int askerId, std::string askerName, NotificationCallback onPress,
                     NotificationCallback onTimeOut)
    : IconNotificationBase("FriendNotifyIcon"),
      playerType(type),
      playerId(askerId),
      playerName(std::move(askerName)) {
    setId(playerId);
    setTips("收到了加好友请求");
    setCallback(std::move(onPress));
    setTimeOutCallback(std::move(onTimeOut));
}

} // namespace korivan
