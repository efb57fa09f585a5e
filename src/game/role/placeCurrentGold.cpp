/*
 * Keeps the concrete CurrentGoldTxt out of the header, so callers depend only on DisplayObject.
 */
#include "game/role/placeCurrentGold.hpp"

#include "game/role/view/CurrentGoldTxt.hpp"
#include "ui/place.hpp"

namespace korivan {

Ref<DisplayObject> placeCurrentGold(DisplayObjectContainer& parent, double x, double y) {
    return place<CurrentGoldTxt>(parent, x, y);
}

} // namespace korivan
