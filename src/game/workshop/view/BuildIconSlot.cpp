/*
 * Checks each incoming icon against the goods store and keeps the held icon's picture and tips
 * current. putIn rejects what accepts does not allow, places the icon and hands it to the base
 * slot. The constructor subscribes to the store's detail changes, which onDetail applies to the
 * held item, and dispose ends that subscription.
 */
#include "game/workshop/view/BuildIconSlot.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/icons/icons.hpp"

namespace korivan {

BuildIconSlot::BuildIconSlot(std::string name, const Ref<DisplayObject>& background, bool showBackground)
    : SingleIconSlot(std::move(name), background, showBackground) {
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &BuildIconSlot::onDetail);
}

int BuildIconSlot::putIn(const Ref<IIcon>& icon) {
    const auto item = icon.as<IItemIcon>();
    // An item id of 0 skips the store lookup, since a preview has no owned item to find.
    if (!item || (item->itemId() != 0 && !accepts(item->itemId()))) {
        return 0;
    }
    if (item->itemId() == 0) {
        setDraggable(false);
    }
    item->move(iconX, iconY);
    SingleIconSlot::putIn(item);
    return 0;
}

// Looks up twice: the item id gives the owned item, whose typeId gives the template that knows the
// kind. If either is missing the icon is refused.
bool BuildIconSlot::accepts(int itemId) const {
    const auto& store = GoodsListManage::getInstance();
    const Ref<GoodsInfo> item = store.getGoodsFromAll(itemId);
    const Ref<GoodsBasic> basic = item ? store.getBasicGood(item->typeId) : nullptr;
    return basic && (isWeaponOnly ? basic->isWeapon() : basic->isEquipment());
}

void BuildIconSlot::onDetail(const GoodsDetailChange& change) {
    const auto& store = GoodsListManage::getInstance();
    const auto held = icon<IItemIcon>();
    const Ref<GoodsDynamic> detail = store.getDynamic(change.id);
    // The store announces changes for other items too, so the id must match the held icon, and the
    // detail must be present before its icon field is read.
    if (held && held->itemId() == change.id && detail) {
        held->setPic(getEquipTooltipPic(change.id, change.typeID, detail->zi4_icon));
        held->setTips(store.getEquipProp(change.id, change.typeID, GoodsListManage::BACKPACK));
    }
}

void BuildIconSlot::dispose() {
    SingleIconSlot::dispose();
    // The store is a singleton that outlives the slot, so its listeners must be dropped here.
    GoodsListManage::getInstance().removeEventListeners(this);
    removeChildren();
}

} // namespace korivan
