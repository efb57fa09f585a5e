/*
 * Wires events and socket commands straight to the static Message and Alert calls, so the
 * controller keeps no state of its own and does not depend on a chat panel.
 */
#include "game/chat/NoticeController.hpp"

#include "game/chat/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {

void NoticeController::init() {
    dispatcher.addEventListener(EventName::SYSTEM_MESSAGE, this,
                                [](const MessageLine& line) { Message::show(line.content); });
    // The position depends on the screen, so it is set again after a resize.
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, [] { Message::setXY(); });

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(11081, this, [](const SCMD11081& notice) { Message::show(notice.a_str); });
    socket.addCmdListener(11082, this, [](const SCMD11082& notice) { Alert::show(notice.a_str); });
}

} // namespace korivan
