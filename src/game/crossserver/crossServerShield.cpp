/*
 * Shows the contest manager's message on each refused call; the shield is read live, so callers
 * ask every time.
 */
#include "game/crossserver/crossServerShield.hpp"

#include "game/crossserver/ServerGymkManager.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {

bool refusedByCrossServerShield() {
    const ServerGymkManager& contest = ServerGymkManager::getInstance();
    if (contest.shielded()) {
        Message::show(contest.message);
    }
    return contest.shielded();
}

} // namespace korivan
