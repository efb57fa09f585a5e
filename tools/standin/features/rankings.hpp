/// The sample players of the ranking lists, whom other features show as they show online roles.
#pragma once

#include "game/pets/records.hpp"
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
/// A goddess of the ranking list, which no online role owns; null for any other id.
const SCMDPet* findRankedPet(int id);

} // namespace korivan::standin
