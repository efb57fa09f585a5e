/*
 * Scans the whole item list for equipment of the mount subtype and keeps the best candidate found
 * so far.
 */
#include "game/bag/fightHorseItem.hpp"

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"

namespace korivan {

Ref<GoodsInfo> getFightHorseGoodsInfo() {
    Ref<GoodsInfo> best;
    for (const auto& [id, item] : GoodsListManage::getInstance().goodsList()) {
        const bool isMount = item->type == GoodTypes::EQUIPMENT && item->subtype == GoodTypes::HORSE;
        // The strict comparison leaves an equal later mount out, while an empty best admits even
        // strengthening 0.
        if (isMount && item->sitGrid >= GoodsInfo::kFirstMountCell &&
            (!best || item->strengthen > best->strengthen)) {
            best = item;
        }
    }
    return best;
}

} // namespace korivan
