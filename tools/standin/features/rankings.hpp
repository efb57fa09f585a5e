/// The sample players of the ranking lists, whom other features show as they show online roles.
#pragma once

#include "game/role/records.hpp"
#include "standin/features/inventory.hpp"

#include <vector>

namespace korivan::standin {

struct RankedSample {
    SCMD13001 record;
    /// What the player wears.
    std::vector<ItemStack> items;
};

/// Null when the id is no sample player's.
const RankedSample* findRankedSample(int id);

} // namespace korivan::standin
