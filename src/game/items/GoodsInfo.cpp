/*
 * Chooses the picture path of an item and tells whether an entry uses up bag room; a horse in cell
 * 200 does not.
 */
#include "game/items/GoodsInfo.hpp"

#include "game/items/GoodTypes.hpp"

#include <fmt/format.h>

namespace korivan {

std::string goodsPictureUrl(int typeId, int icon) {
    return fmt::format("assets/icon/goodsPic/{}.png", icon != 0 ? icon : typeId);
}

bool GoodsInfo::takesBagCell() const {
    return sitGrid < kFirstMountCell || type != GoodTypes::EQUIPMENT || subtype != GoodTypes::HORSE;
}

} // namespace korivan
