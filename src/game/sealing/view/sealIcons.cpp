/*
 * Builds the item icons from a template id or a stack record; those given kLoadingTips have their
 * details fetched when the pointer rolls over them in SealWarehouse.
 */
#include "game/sealing/view/sealIcons.hpp"

#include "base/number.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/sealing/records.hpp"
#include "ui/icons/icons.hpp"

namespace korivan {

Ref<ItemIcon> makePreviewIcon(int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // The type id also serves as item id, and an unknown type gets an empty name.
    return make<ItemIcon>(typeId, typeId, basic ? basic->goods_name : std::string(), "", kLoadingTips);
}

Ref<ItemIcon> makePlaceholderIcon(int typeId, const std::string& tips) {
    return make<ItemIcon>(typeId, 0, "", "", tips);
}

Ref<ItemIcon> makeStackIcon(const SCMDSealItemData& stack) {
    // stackCountOf later reads the count back from this text.
    return make<ItemIcon>(stack.c_typeId, stack.a_itemId, stack.d_name, number::toText(int(stack.b_total)),
                          kLoadingTips);
}

} // namespace korivan
