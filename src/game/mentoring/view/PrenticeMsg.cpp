/*
 * Carries one master's invitation as a tray icon, with the master's id serving as the
 * notification's id too.
 */
#include "game/mentoring/view/PrenticeMsg.hpp"

namespace korivan {

PrenticeMsg::PrenticeMsg(int masterId, std::string masterName, NotificationCallback onPress)
    : IconNotificationBase("GetPrenticeNotifyIcon"), playerId(masterId), playerName(std::move(masterName)) {
    setId(playerId);
    setTips("有人向您发出了收徒邀请");
    setCallback(std::move(onPress));
}

} // namespace korivan
