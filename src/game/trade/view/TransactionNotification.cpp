/*
 * Builds the tray icon of one invitation: the inviter's id doubles as the notification's id, and
 * the name is escaped so that its characters cannot act as markup in the tooltip.
 */
#include "game/trade/view/TransactionNotification.hpp"

#include "base/text.hpp"

namespace korivan {

TransactionNotification::TransactionNotification(int inviterId, std::string inviterName,
                                                 NotificationCallback onPress, NotificationCallback onTimeOut)
    : IconNotificationBase("TransactionNotifyIcon"), playerId(inviterId), playerName(std::move(inviterName)) {
    setId(playerId);
    setTips(text::escapeMarkup(playerName) + "向您发出了交易请求");
    setCallback(std::move(onPress));
    setTimeOutCallback(std::move(onTimeOut));
}

} // namespace korivan
