/*
 * Passes the worn list to the shared Equipment object, with EquipmentVo::namedEntry as its lookup.
 */
#include "game/rankings/RankEquipManager.hpp"

namespace korivan {

void RankEquipManager::createEquipment(const std::vector<SCMDGoodsList>& list) {
    Equipment->fill(list, &EquipmentVo::namedEntry);
}

} // namespace korivan
