/*
 * Keeps one BagGoods per item of the shown page, in a map by item id that mirrors the grid's
 * children. Whole pages are rebuilt from the item store, while the store's count, move and removal
 * events change single cells in place. The set of disabled ids outlives the cells, so a rebuilt
 * cell gets its state back.
 */
#include "game/bag/view/BagCreate.hpp"

#include "game/bag/bagGeometry.hpp"
#include "game/bag/view/BagGoods.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/drop/OverPanelManage.hpp"

namespace korivan {

void BagCreate::init() {
    auto& store = GoodsListManage::getInstance();
    store.addEventListener(GoodsListManage::PAGE_CHANGED, this, &BagCreate::onPageChanged);
    store.addEventListener(GoodsListManage::CELL_COUNT_CHANGED, this, &BagCreate::onCountChanged);
    store.addEventListener(GoodsListManage::CELL_MOVED, this, &BagCreate::onMoved);
    store.addEventListener(GoodsListManage::CELL_REMOVED, this, &BagCreate::delBagGood);
}

void BagCreate::creatGood(int page) {
    // Building only forgets the old cells, so each is disposed first, which ends its press and
    // drops its store listener. The current page number is left as it is.
    for (const auto& [id, cell] : goodsDic_) {
        cell->dispose();
    }
    OverPanelManage::getInstance().setMousechild(true);
    build(page);
    dispatchEvent(REFRESHED);
}

void BagCreate::pageGood(int page) {
    for (const auto& [id, cell] : goodsDic_) {
        if (cell->isHasCopy()) {
            // This reference keeps the dragged cell alive when the map is cleared, and leaving it
            // undisposed lets its drag go on.
            carried_ = cell;
        } else {
            cell->dispose();
        }
    }
    curPage = page;
    build(page);
    dispatchEvent(PAGE_SWITCHED);
}

void BagCreate::build(int page) {
    removeChildren();
    goodsDic_.clear();
    for (const Ref<GoodsInfo>& item : GoodsListManage::getInstance().goodsListArr()) {
        if (BagGeometry::pageOf(item->sitGrid) == page) {
            addCell(item);
        }
    }
}

void BagCreate::addCell(const Ref<GoodsInfo>& item) {
    const auto cell = add<BagGoods>(item);
    cell->setEnabled(!disabled_.contains(item->id));
    goodsDic_[item->id] = cell;
}

Ref<BagGoods> BagCreate::getBagGoods(int id) const {
    const auto found = goodsDic_.find(id);
    return found != goodsDic_.end() ? found->second : nullptr;
}

void BagCreate::delBagGood(int id) {
    // The local reference keeps the cell alive until dispose, after map and grid have let go of
    // it.
    if (const Ref<BagGoods> cell = getBagGoods(id)) {
        goodsDic_.erase(id);
        removeChild(cell);
        cell->dispose();
    }
}

void BagCreate::goodisEnableSwitch(int id, bool enable) {
    if (const Ref<BagGoods> cell = getBagGoods(id)) {
        cell->setEnabled(enable);
    }
}

void BagCreate::changeDisableGoodsArr(int id, bool enable) {
    if (enable) {
        disabled_.erase(id);
    } else {
        disabled_.insert(id);
    }
}

void BagCreate::onPageChanged() {
    if (isOnStage()) {
        creatGood(curPage);
    }
}

void BagCreate::onCountChanged(const GoodsCountChange& change) {
    if (const Ref<BagGoods> cell = getBagGoods(change.id)) {
        cell->setNum(change.number);
    }
}

void BagCreate::onMoved(int id) {
    const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoods(id);
    const bool belongsHere = BagGeometry::pageOf(item->sitGrid) == curPage;
    // A cell is only repositioned if it still shows the store's present object; otherwise it is
    // replaced. A move from cell 24 to 25 changes pageOf from 1 to 2, so page 1 just loses the
    // cell.
    if (const Ref<BagGoods> cell = getBagGoods(id); cell && cell->myInfo == item && belongsHere) {
        cell->updateXY();
        return;
    }
    delBagGood(id);
    if (belongsHere) {
        addCell(item);
    }
}

} // namespace korivan
