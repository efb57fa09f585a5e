/*
 * Remembers the selected item by value, so the selection outlives the cells, which are looked up
 * by id whenever the glow has to move. Giving it up clears only isSelete; the other fields keep
 * their last values.
 */
#include "game/bag/view/BagSeleteGoods.hpp"

#include "game/bag/view/BagCreate.hpp"
#include "game/bag/view/BagGlowManage.hpp"
#include "game/bag/view/BagGoods.hpp"
#include "game/items/GoodsListManage.hpp"

namespace korivan {

void BagSeleteGoods::setSelete(const Ref<GoodsInfo>& item) {
    isSelete = true;
    goodsID = item->id;
    goodsType = item->typeId;
    goodsNum = item->number;
    goodsName = item->name;
    BagGlowManage::getInstance().setGlow(BagCreate::getInstance().getBagGoods(goodsID));
}

void BagSeleteGoods::findSelete() {
    if (!isSelete) {
        return;
    }
    const Ref<BagGoods> cell = BagCreate::getInstance().getBagGoods(goodsID);
    // The id alone is not enough: under another template it counts as a different item.
    if (!cell || !cell->isOnStage() || cell->TypeID != goodsType) {
        deleteSelete();
        return;
    }
    goodsNum = cell->myNumber;
    BagGlowManage::getInstance().setGlow(cell);
}

Ref<GoodsDynamic> BagSeleteGoods::goodsData() const {
    return GoodsListManage::getInstance().getDynamic(goodsID);
}

} // namespace korivan
