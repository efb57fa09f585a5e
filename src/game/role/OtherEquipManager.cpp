/*
 * Keeps the viewed player's worn items by slot, making a new container first if the old one was
 * cleared.
 */
#include "game/role/OtherEquipManager.hpp"

namespace korivan {

const Ref<EquipmentVo>& OtherEquipManager::ensureEquipment() {
    if (!Equipment) {
        Equipment = make<EquipmentVo>();
    }
    return Equipment;
}

void OtherEquipManager::createEquipment(const std::vector<SCMDGoodsList>& list, int fashionFlag) {
    fashionOnshow = fashionFlag == 0;
    ensureEquipment()->fill(list, &EquipmentVo::namedEntry);
}

} // namespace korivan
