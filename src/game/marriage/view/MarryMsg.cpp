/*
 * Sets up the proposal's tray icon with its tip and press callback, and keeps the proposer's id
 * and name.
 */
#include "game/marriage/view/MarryMsg.hpp"

namespace korivan {

MarryMsg::MarryMsg(int proposerId, std::string proposerName, NotificationCallback onPress)
    : IconNotificationBase("MarryNotifyIcon"), playerId(proposerId), playerName(std::move(proposerName)) {
    setTips("有人向您提亲啦!");
    setCallback(std::move(onPress));
}

} // namespace korivan
