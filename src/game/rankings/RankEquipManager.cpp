#include "game/rankings/RankEquipManager.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTooltip.hpp"
#include "game/items/records.hpp"

namespace korivan {
namespace {

Ref<GoodsInfo> rankedEntry(const SCMDGoodsList& element) {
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

void RankEquipManager::createEquipment(const std::vector<SCMDGoodsList>& list) {
    Equipment->fill(list, rankedEntry);
}

} // namespace korivan
