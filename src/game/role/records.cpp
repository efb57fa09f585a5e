/*
 * Reduces lists from the role records to plain values: title ids in their received order, and one
 * fight total.
 */
#include "game/role/records.hpp"

#include "base/number.hpp"

namespace korivan {

std::vector<int> charmTitleIds(const std::vector<CharmNode>& titles) {
    std::vector<int> ids;
    ids.reserve(titles.size());
    for (const CharmNode& title : titles) {
        ids.push_back(title.a_id);
    }
    return ids;
}

int totalFightValue(const std::vector<fightingValueSCMDVO>& categories) {
    // A double holds sums beyond the int range exactly, such as 4,000,000,000, until the final
    // conversion.
    double total = 0;
    for (const fightingValueSCMDVO& category : categories) {
        total += category.b_value;
    }
    return number::toInt(total);
}

} // namespace korivan
