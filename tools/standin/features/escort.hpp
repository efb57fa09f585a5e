// The escort run: what other features of the stand-in refuse a role that is taking a cart somewhere.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// The refusal that a transfer, a flight or the return stone gives while the role escorts a cart.
inline constexpr int kTransferWhileEscorting = 22;

/// What a dungeon's entry says to a role that escorts a cart.
inline constexpr const char* kNoDungeonWhileEscorting = "运镖状态不能进入此场景";

/// The role holds an escort quest and walks its cart to the hand-in.
bool isEscorting(Role& role);

} // namespace korivan::standin
