/*
 * Rebuilds the cached partner list from the rows of a server reply and turns profession codes into
 * career names.
 */
#include "game/leisure/CultivationModel.hpp"

#include "game/leisure/records.hpp"

namespace korivan {

void CultivationModel::setCultivationArr(const std::vector<CultivationPlayerNode>& rows) {
    std::vector<CultivationPlayerVo> players;
    players.reserve(rows.size());
    for (const CultivationPlayerNode& row : rows) {
        players.push_back({.playerId = row.a_id,
                           .playerName = row.b_name,
                           .playerLevel = row.c_lv,
                           .playerProfession = row.d_profession});
    }
    // The new list is built apart and then replaces the old one whole, so nothing of an earlier
    // reply stays.
    cultivationArr_ = std::move(players);
}

std::string CultivationModel::getProfession(int code) {
    switch (code) {
    case 1: return "烈阳";
    case 2: return "苍穹";
    case 3: return "乾坤";
    case 0:
    case 4: return "皓月";
    case 5: return "星辰";
    default: return {};
    }
}

} // namespace korivan
