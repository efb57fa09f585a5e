/*
 * Places a workshop slot in any container and resets its weapon limit and icon offset, returning
 * it by its base type.
 */
#include "game/workshop/placeEquipmentSlot.hpp"

#include "game/workshop/view/BuildIconSlot.hpp"
#include "ui/place.hpp"

namespace korivan {

Ref<SingleIconSlot> placeEquipmentSlot(DisplayObjectContainer& parent, double x, double y, std::string name) {
    const auto slot = place<BuildIconSlot>(parent, x, y, std::move(name));
    slot->isWeaponOnly = false;
    slot->iconX = 0;
    slot->iconY = 0;
    return slot;
}

} // namespace korivan
