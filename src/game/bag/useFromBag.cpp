/*
 * Turns an item into a PACK_CHANGE event of the use kind, so that callers need no knowledge of the
 * bag's own handling.
 */
#include "game/bag/useFromBag.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsInfo.hpp"

namespace korivan {

void useFromBag(const GoodsInfo& item) {
    // The cell fields and tid stay 0, because only a move needs them.
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_CHANGE, {.UseType = PackUse::kUse,
                                                                         .id = item.id,
                                                                         .typeID = item.typeId,
                                                                         .num = 1,
                                                                         .goodsType = item.type,
                                                                         .goodSubType = item.subtype});
}

} // namespace korivan
