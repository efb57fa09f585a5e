#include "game/role/OtherEquipManager.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTooltip.hpp"

namespace korivan {

namespace {

Ref<GoodsInfo> viewedEntry(const SCMDGoodsList& element) {
    Ref<GoodsInfo> entry = EquipmentVo::plainEntry(element);
    entry->isBindable = element.e_bindable;
    if (const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry->typeId)) {
        entry->name = basic->goods_name;
        entry->explain =
            GoodsTooltip::loadingText(basic->goods_name, GoodsTables::qualityColor(basic->color));
    }
    return entry;
}

} // namespace

const Ref<EquipmentVo>& OtherEquipManager::ensureEquipment() {
    if (!Equipment) {
        Equipment = make<EquipmentVo>();
    }
    return Equipment;
}

void OtherEquipManager::createEquipment(const std::vector<SCMDGoodsList>& list, int fashionFlag) {
    fashionOnshow = fashionFlag == 0;
    ensureEquipment()->fill(list, viewedEntry);
}

} // namespace korivan
