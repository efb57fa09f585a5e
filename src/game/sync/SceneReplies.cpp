/*
 * Registers and removes the collected listeners as one set; the flag swapped on entry makes a
 * repeated start or stop do nothing, so no listener is registered twice.
 */
#include "game/sync/SceneReplies.hpp"

#include "net/CustomSocket.hpp"

namespace korivan {

void SceneReplies::start() {
    if (std::exchange(isOn_, true)) {
        return;
    }
    for (const Entry& entry : entries_) {
        CustomSocket::getInstance().addCmdListener(entry.command, entry.listener);
    }
}

void SceneReplies::stop() {
    if (!std::exchange(isOn_, false)) {
        return;
    }
    for (const Entry& entry : entries_) {
        CustomSocket::getInstance().removeCmdListener(entry.command, entry.listener.handler);
    }
}

} // namespace korivan
