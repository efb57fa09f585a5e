// The god-evil event: what other features of the stand-in refuse a role that is in its court.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// The refusal that a transfer gives from inside the court.
inline constexpr int kTransferFromTheCourt = 41;

/// The role stands in the event's court, which only its guide leaves.
bool isInGodEvilCourt(const Role& role);
/// The role holds 冥王之灵: it may neither ride nor turn to peace.
bool holdsTheSoul(Role& role);

} // namespace korivan::standin
