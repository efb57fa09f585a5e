/// What a run of practice costs, from the server's price figures, and what a speed-up saves.
#pragma once

#include "game/practice/records.hpp"

namespace korivan {

inline constexpr int kPricedSpansAnHour = 6;

constexpr int practiceCopperCost(int figure, int hours) {
    return figure * kPricedSpansAnHour * hours;
}

/// Rounded up to whole ingots.
constexpr int practiceGoldCost(int hundredths, int hours) {
    return (hundredths * kPricedSpansAnHour * hours + 99) / 100;
}

/// 0 for an unknown kind of speed-up.
constexpr int secondsSavedBy(int speed) {
    switch (speed) {
    case CCMD33004::kTenMinutes: return 10 * 60;
    case CCMD33004::kSixtyMinutes: return 60 * 60;
    default: return 0;
    }
}

} // namespace korivan
