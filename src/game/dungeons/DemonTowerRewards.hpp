/// What a place in the demon tower's solo ranking earns, and how the start page pictures it.
#pragma once

namespace korivan {

struct DemonTowerReward {
    int lingli = 0;
    int copper = 0;
};

namespace demonTower {

/// 7 for the first place down to 1 for places 201 to 500 and any other value.
int tierOfRank(int rank);
/// At the own level; a rank of 0 counts as 500.
DemonTowerReward rewardOfRank(int rank, int level);
/// 5 for places 1 to 20 down to 1 for 201 to 500 and any other value.
int boxOfRank(int rank);
/// The first and last place of a tier.
int firstRankOfTier(int tier);
int lastRankOfTier(int tier);

} // namespace demonTower
} // namespace korivan
