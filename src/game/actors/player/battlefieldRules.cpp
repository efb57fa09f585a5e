/*
 * Both answers are worked out afresh on each call, so they follow a change of scene or own level
 * without being told.
 */
#include "game/actors/player/battlefieldRules.hpp"

#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"

namespace korivan {

bool isInBattlefield() {
    return SceneManager::getInstance().sceneKind() == SceneKind::kBattlefield;
}

bool hidesGlowsInBattlefield() {
    constexpr int kLastLevelWithGlows = 49;
    return isInBattlefield() && ownRole().lev() > kLastLevelWithGlows;
}

} // namespace korivan
