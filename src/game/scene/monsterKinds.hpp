/// What the own role makes of the kinds of monster (`MonsterVo::bigType`).
#pragma once

#include "game/map/MonsterVo.hpp"

namespace korivan::MonsterKind {

/// Each attack on it costs ingots.
inline constexpr int kPaid = 9;
/// Captured with a rope.
inline constexpr int kGoddess = 32;

/// Gathered or captured with bare hands.
inline bool isGathered(const MonsterVo& monster) {
    return (monster.isGatherTarget() || monster.isCaptureTarget()) && monster.bigType != kGoddess;
}

/// Fought with a weapon, and so fit for auto-fight.
inline bool isFought(const MonsterVo& monster) {
    return !monster.isGatherTarget() && !monster.isCaptureTarget() && monster.isSelectable();
}

} // namespace korivan::MonsterKind
