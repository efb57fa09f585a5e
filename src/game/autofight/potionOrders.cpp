/*
 * Lists the potion ids a role of a given level may use, ordered by strength from either end. All
 * four functions filter one of two tables through listOf(), so the order of the table rows decides
 * the result.
 */
#include "game/autofight/potionOrders.hpp"

#include <span>

namespace korivan {
namespace {

/// Two potions of like strength, one on the short cool-down and one on the long.
struct PotionPair {
    int level;
    int quick;
    int slow;
};

// Weakest first.
constexpr PotionPair kHpPotions[] = {{0, 23003, 23000},  {0, 23004, 23001},  {0, 23005, 23002},
                                     {40, 23008, 23009}, {50, 23011, 23013}, {60, 23012, 23014}};
constexpr PotionPair kMpPotions[] = {
    {0, 23103, 23100}, {0, 23104, 23101}, {0, 23105, 23102}, {40, 23108, 23109}};

enum class First : bool { Weakest, Strongest };

std::vector<int> listOf(std::span<const PotionPair> pairs, int level, First first) {
    std::vector<int> ids;
    for (const PotionPair& pair : pairs) {
        // At level 45 the first four health pairs qualify, which gives eight ids.
        if (level >= pair.level) {
            // Inserting each pair at the front reverses the pairs but keeps quick before slow. For
            // mana at level 40, strongest first, the list starts 23108, 23109, 23105, 23102.
            ids.insert(first == First::Weakest ? ids.end() : ids.begin(), {pair.quick, pair.slow});
        }
    }
    return ids;
}

} // namespace

std::vector<int> heightToLowHpList(int level) {
    return listOf(kHpPotions, level, First::Strongest);
}

std::vector<int> LowToheightHpList(int level) {
    return listOf(kHpPotions, level, First::Weakest);
}

std::vector<int> heightToLowMpList(int level) {
    return listOf(kMpPotions, level, First::Strongest);
}

std::vector<int> LowToheightMpList(int level) {
    return listOf(kMpPotions, level, First::Weakest);
}

} // namespace korivan
