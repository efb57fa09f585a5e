/*
 * Holds the arithmetic of the meridians without any state: which ones are next in order, what a
 * raise costs, and how acupoint value and VIP level add to an effect.
 */
#include "game/meridians/meridianRules.hpp"

#include "base/number.hpp"

#include <algorithm>
#include <array>

namespace korivan::MeridianRules {

std::set<int> nextInOrder(const std::vector<Meridian25030>& meridians) {
    if (meridians.size() < kMeridianCount) {
        return {};
    }
    // Ids count from 1 and positions from 0, so the list has to be in id order.
    const auto level = [&](int id) { return meridians[static_cast<std::size_t>(id - 1)].meridianLev; };
    const auto isAtFirstLevel = [&](const Meridian25030& meridian) {
        return meridian.meridianLev == level(1);
    };
    if (std::all_of(meridians.begin(), meridians.begin() + kMeridianCount, isAtFirstLevel)) {
        if (level(1) == meridians[0].meridianMaxLev || level(2) == meridians[1].meridianMaxLev) {
            return {};
        }
        // With all levels equal a new round starts with the first pair, but at level 0 with
        // meridian 1 alone.
        return level(1) == 0 ? std::set{1} : std::set{1, 2};
    }

    std::set<int> ids;
    if (level(1) != level(2)) {
        ids.insert(level(1) < level(2) ? 1 : 2);
    }
    // Compares the pairs 3-4, 5-6 and 7-8 with the pair before. Levels 5, 5, 4, 5, 4, 4, 4, 4 give
    // only 3: it is behind 1 and 2, while the later pairs are level with meridian 3.
    for (int left = 3; left < kMeridianCount; left += 2) {
        const int first = level(left);
        const int second = level(left + 1);
        const int firstBefore = level(left - 2);
        const int secondBefore = level(left - 1);
        if (first < firstBefore && (first < secondBefore || first < second)) {
            ids.insert(left);
        }
        // A right one still at 0 qualifies only once its left partner is ahead of it.
        if (second < firstBefore && (second < first || (second < secondBefore && second != 0))) {
            ids.insert(left + 1);
        }
    }
    return ids;
}

int raiseCost(int linggen) {
    constexpr int kCostAStep = 500;
    // 500 at value 0, then 50 more a point: 30 costs 2000.
    return kCostAStep + kCostAStep / kAcupointStep * linggen;
}

int effectWith(int effect, int linggen) {
    // The top acupoint value adds one half.
    constexpr double kWhole = 2 * kTopAcupoint;
    // An effect of 80 at value 50 gives 80 * 250 / 200 = 100; the double avoids integer division.
    return number::round(effect * (kWhole + linggen) / kWhole);
}

int vipBonus(int vipLevel) {
    constexpr std::array kByLevel{0, 0, 0, 0, 0, 5, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20};
    // Levels outside 0 to 15 give no bonus.
    return vipLevel >= 0 && vipLevel < std::ssize(kByLevel) ? kByLevel[static_cast<std::size_t>(vipLevel)]
                                                            : 0;
}

} // namespace korivan::MeridianRules
