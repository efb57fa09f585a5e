/// The slot of the workshop's windows, for a window elsewhere that takes one piece of the player's equipment.
#pragma once

#include "base/Ref.hpp"

#include <string>

namespace korivan {

class DisplayObjectContainer;
class SingleIconSlot;

/// Takes only the player's own equipment, of any kind, with the icon at the slot's corner.
Ref<SingleIconSlot> placeEquipmentSlot(DisplayObjectContainer& parent, double x, double y, std::string name);

} // namespace korivan
