// The escort run: what other features of the stand-in refuse a role that is taking a cart somewhere.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// The refusal that a transfer, a flight or the return stone gives while the role escorts a cart.
inline constexpr int kTransferWhileEscorting = 22;

/// What the entry of a dungeon or an event's scene says to a role that escorts a cart.
inline constexpr const char* kNoDungeonWhileEscorting = "运镖状态不能进入此场景";
/// The guild territory's refusal.
inline constexpr int kTerritoryWhileEscorting = 3;

/// The role holds an escort quest and walks its cart to the hand-in.
bool isEscorting(Role& role);

} // namespace korivan::standin
