/*
 * Answers the shared item questions from the store's details and templates, or from the subtype
 * number alone.
 */
#include "game/bag/itemRules.hpp"

#include "game/items/GoodsListManage.hpp"

namespace korivan {

bool mayBeShownInChat(int itemId) {
    constexpr int kHiddenStep = 5;
    const auto& store = GoodsListManage::getInstance();
    const Ref<GoodsDynamic> detail = store.getDynamic(itemId);
    const Ref<GoodsBasic> basic = detail ? store.getBasicGood(detail->b_typeID) : nullptr;
    // An item whose detail or template is not in the store passes.
    return !basic || detail->v0_lingli != 1 || basic->step != kHiddenStep;
}

bool mayBeRated(const GoodsInfo& equipment) {
    return equipment.subtype <= GoodTypes::kClothes;
}

} // namespace korivan
