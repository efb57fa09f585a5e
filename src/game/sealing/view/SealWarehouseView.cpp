/*
 * Shows the warehouse's stacks by category, keeping the full list in items_ and handing the pager
 * only those that match the selected tab. New data and tab changes both go through refill, which
 * filters the full list again, so switching tabs needs no new data. A stack that leaves, by a drop
 * in the grid or through removeItem, is taken from the grid, the pager and items_ alike.
 */
#include "game/sealing/view/SealWarehouseView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/sealing/events.hpp"
#include "game/sealing/records.hpp"
#include "game/sealing/view/SealPagingComponent.hpp"
#include "game/sealing/view/SealWarehouse.hpp"
#include "ui/icons/icons.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Splits the stones between two tabs: subtype 13 shows under GEMS, and every other stone under
// ENHANCE_GEMS.
constexpr int kGemSubtype = 13;

} // namespace

SealWarehouseView::SealWarehouseView() {
    setName("sealWarehouseWindow");
    setSize(455, 430);
    setImageTitle("SealWarehouseViewTitle");
    addLabel(*this, "提示: 双击仓库中物品可以将物品移动到背包中",
             {.x = 16, .y = 8, .size = 14, .color = 0xFF0000});
    tabs_ = place<CustomTabBar>(*this, 0, 30);
    // The order has to match the Category enum, because refill passes the tab's index to belongsTo
    // as the category.
    tabs_->setTab({{"全部", 62}, {"强化石头", 78}, {"符", 50}, {"宝石", 56}, {"药品", 56}, {"装备", 56}});
    tabs_->setIndex(ALL);
    // Added after the initial selection, since refill uses pager_, which is created further down.
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, [this](int) { refill(); });
    placeSymbol(*this, "commonBg4", 10, 70, 435, 226);
    placeSymbol(*this, "SealViewItemsGridBg", 20, 78, 416, 210);
    grid_ = place<SealWarehouse>(*this, 26, 84);
    // The grid has already taken the icon out when it sends this, so only the records are left to
    // update.
    grid_->addEventListener(SealWarehouse::DROPPED, this, &SealWarehouseView::forget);
    pager_ = place<SealPagingComponent>(*this, 150, 304, grid_, kPageSize);
    addButton(*this, "全部拾取", {.x = 186, .y = 350, .width = 90, .name = "pickUpAll"},
              {this, [this](const MouseEvent&) {
                   // Counts the stacks of the whole warehouse, whichever tab is selected.
                   bus().dispatchEvent(EventName::SEAL_PICKUP_ALL, static_cast<int>(items_.size()));
               }});
}

void SealWarehouseView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter(true);
    }
}

bool SealWarehouseView::belongsTo(int typeId, int category) {
    if (category == ALL) {
        return true;
    }
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    // A stack whose template isn't in the catalogue shows only under ALL.
    if (!basic) {
        return false;
    }
    switch (category) {
    case ENHANCE_GEMS: return basic->type == GoodTypes::STONE && basic->subtype != kGemSubtype;
    case GLYPHS: return basic->type == GoodTypes::LUCKYCHARM;
    case GEMS: return basic->type == GoodTypes::STONE && basic->subtype == kGemSubtype;
    case MEDICAMENTS: return basic->type == GoodTypes::MEDICINE;
    case EQUIPMENTS: return basic->type == GoodTypes::EQUIPMENT;
    default: return false;
    }
}

void SealWarehouseView::updateSealWarehouseData(const std::vector<SCMDSealItemData>& list) {
    items_ = list;
    refill();
}

void SealWarehouseView::refill() {
    // A negative index, meaning no selected tab, counts as ALL.
    const int category = std::max(tabs_->getIndex(), 0);
    std::vector<SCMDSealItemData> shown;
    // Copying keeps the order of items_, so each tab shows its stacks in the order they were
    // given.
    std::ranges::copy_if(items_, std::back_inserter(shown), [category](const SCMDSealItemData& entry) {
        return belongsTo(entry.c_typeId, category);
    });
    pager_->setEntries(std::move(shown));
}

void SealWarehouseView::removeItem(int itemId) {
    const int index = grid_->indexOf(grid_->iconOf(itemId));
    if (index < 0) {
        return;
    }
    grid_->takeOut(index);
    // takeOut sends no DROPPED event, so the records have to be updated here.
    forget(itemId);
}

void SealWarehouseView::resetItemState(int itemId) {
    // The icon may be gone by now, for instance after a tab change, and then there is nothing to
    // restore.
    if (const Ref<IItemIcon> icon = grid_->iconOf(itemId)) {
        icon->setAlpha(1);
    }
}

void SealWarehouseView::forget(int itemId) {
    pager_->forget(itemId);
    // Without this, the next refill would bring the stack back.
    std::erase_if(items_, [itemId](const SCMDSealItemData& entry) { return entry.a_itemId == itemId; });
}

} // namespace korivan
