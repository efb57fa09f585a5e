/// Tells the server of something the player has done that a quest may ask for.
#pragma once

#include "game/quests/records.hpp"
#include "net/CustomSocket.hpp"

namespace korivan {

/// `windowId` is one of `WindowReport`.
inline void sendWindowReport(int windowId) {
    CustomSocket::getInstance().sendMessage(30010, CCMD30010{.a_windowId = windowId});
}

} // namespace korivan
