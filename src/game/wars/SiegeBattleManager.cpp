/*
 * Stores the holder guild's name before raising the event, so listeners read the new one.
 */
#include "game/wars/SiegeBattleManager.hpp"

#include "game/actors/DungenoLord.hpp"

namespace korivan {

void SiegeBattleManager::setCurrentBangName(const std::string& name) {
    currentBangName_ = name;
    dispatchEvent(SIEGEBATTLE_CHANGE_BANGNAME);
}

} // namespace korivan
