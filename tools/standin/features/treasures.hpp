// What other features may know of a role's magic treasure.
#pragma once

#include "standin/Role.hpp"

#include <optional>

namespace korivan::standin {

/// The quality colour (0 white, 1 green, 2 blue, 3 gold, 4 purple) and the grade (1 to 7) of a treasure.
struct TreasureStanding {
    int color = 0;
    int grade = 1;
};

/// The role's treasure, or nothing when it has none yet.
std::optional<TreasureStanding> treasureOf(Role& role);

} // namespace korivan::standin
