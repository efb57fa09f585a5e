/*
 * Fills in a tray icon for a double-cultivation invitation, using the sponsor's id as the
 * notification's id and handing both callbacks to the base class.
 */
#include "game/leisure/view/DoubleCultivaMsg.hpp"

#include <utility>

namespace korivan {

DoubleCultivaMsg::DoubleCultivaMsg(int sponsor, std::string name, NotificationCallback onPress,
                                   NotificationCallback onTimeOut)
    : IconNotificationBase("DoubleCultivationNotifyIcon"), sponsorId(sponsor), sponsorName(std::move(name)) {
    setId(sponsorId);
    setTips("收到了双修请求");
    setCallback(std::move(onPress));
    setTimeOutCallback(std::move(onTimeOut));
}

} // namespace korivan
