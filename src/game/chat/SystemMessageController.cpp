/*
 * Listens for record 11004. Each reply goes out first as a system message event and then to the
 * system feed's model, which stamps and stores it.
 */
#include "game/chat/SystemMessageController.hpp"

#include "game/chat/SystemMessageModel.hpp"
#include "game/chat/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/events.hpp"

namespace korivan {

void SystemMessageController::init() {
    CustomSocket::getInstance().addCmdListener(11004, this, &SystemMessageController::onFeedText);
}

void SystemMessageController::onFeedText(const SCMD11004& reply) {
    dispatcher.dispatchEvent(EventName::SYSTEM_MESSAGE, {reply.a_content});
    SystemMessageModel::getInstance().addData({.content = reply.a_content});
}

} // namespace korivan
