/*
 * Works out the reward, tier and box for a ranking place from one fixed table. A rank is matched
 * to a tier, and its reward is the tier's top amount less a step for each place past the tier's
 * first. Nothing is kept between calls.
 */
#include "game/dungeons/DemonTowerRewards.hpp"

#include <array>
#include <cstdint>

namespace korivan::demonTower {
namespace {

constexpr int kLastRanked = 500;

struct Tier {
    int first;
    int last;
    int lingli;
    int lingliStep;
    int copper;
    int copperStep;
};

/// By tier, 1 to 7.
constexpr std::array<Tier, 7> kTiers{{{201, 500, 666, 2, 10000, 30},
                                      {101, 200, 1333, 6, 20000, 95},
                                      {51, 100, 2000, 13, 30000, 195},
                                      {21, 50, 4000, 64, 60000, 960},
                                      {6, 20, 5333, 83, 80000, 1250},
                                      {2, 5, 6666, 266, 100000, 4000},
                                      {1, 1, 10000, 0, 150000, 0}}};

// Tiers count from 1, the table from 0; at() throws for a number outside 1 to 7.
const Tier& tier(int number) {
    return kTiers.at(static_cast<std::size_t>(number - 1));
}

/// Whole 32-bit numbers, as the server works them out.
int wrap(std::int64_t value) {
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

} // namespace

int tierOfRank(int rank) {
    // Tier 1 is not tested: it takes 201 to 500 and whatever matched nothing else.
    for (int number = 7; number > 1; --number) {
        if (rank >= tier(number).first && rank <= tier(number).last) {
            return number;
        }
    }
    return 1;
}

DemonTowerReward rewardOfRank(int rank, int level) {
    const int r = rank == 0 ? kLastRanked : rank;
    const Tier& t = tier(tierOfRank(r));
    const std::int64_t v = level;
    // Level 50 at rank 500: past is 299, so lingli is 50 * 666 - 299 * 50 * 2 = 3400 and copper is
    // 10000 - 299 * 30 = 1030. Copper ignores the level.
    const std::int64_t past = static_cast<std::int64_t>(r) - t.first;
    return {.lingli = wrap((v * t.lingli) - (past * v * t.lingliStep)),
            .copper = wrap(t.copper - (past * t.copperStep))};
}

// Equals the tier up to 5; tiers 5, 6 and 7 share box 5.
int boxOfRank(int rank) {
    if (rank >= 1 && rank <= 20) {
        return 5;
    }
    if (rank >= 21 && rank <= 50) {
        return 4;
    }
    if (rank >= 51 && rank <= 100) {
        return 3;
    }
    if (rank >= 101 && rank <= 200) {
        return 2;
    }
    return 1;
}

int firstRankOfTier(int number) {
    return tier(number).first;
}

int lastRankOfTier(int number) {
    return tier(number).last;
}

} // namespace korivan::demonTower
