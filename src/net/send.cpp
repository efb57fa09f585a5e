/*
 * Passes requests straight on to the single `CustomSocket` instance.
 */
#include "net/send.hpp"

#include "net/CustomSocket.hpp"

namespace korivan {

void send(int command, RecordView record) {
    CustomSocket::getInstance().sendMessage(command, record);
}

} // namespace korivan
