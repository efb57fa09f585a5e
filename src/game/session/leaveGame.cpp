/*
 * Sends the exit command while the loop still runs, then quits.
 */
#include "game/session/leaveGame.hpp"

#include "game/session/ext/ExtManager.hpp"
#include "platform/Loop.hpp"

namespace korivan {

void leaveGame() {
    ExtManager::getInstance().exitSdk();
    Loop::getInstance().quit();
}

} // namespace korivan
