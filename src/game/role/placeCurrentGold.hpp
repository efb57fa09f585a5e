/// The own role's ingot balance with its icon, always current, for any window that shows a price in ingots.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class DisplayObject;
class DisplayObjectContainer;

Ref<DisplayObject> placeCurrentGold(DisplayObjectContainer& parent, double x, double y);

} // namespace korivan
