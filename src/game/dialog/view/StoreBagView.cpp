/*
 * Lists the bag's stones in pages of 30 and lets one be dragged into a StoreItem slot. Showing,
 * hiding or a change of goods runs refill, which sets the page count, and the pager's PAGES_CHANGE
 * runs showPage, which builds the icons anew. Locks arrive as item ids from the dispatcher and are
 * kept apart from the icons, so they outlast a rebuild. A drag starts with a press in the grid and
 * ends with a release anywhere on the stage.
 */
#include "game/dialog/view/StoreBagView.hpp"

#include "display/Stage.hpp"
#include "game/bag/events.hpp"
#include "game/dialog/view/StoreItem.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/shell/effects/looks.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 225;
constexpr double kHeight = 335;
constexpr int kColumns = 5;
constexpr int kPageSize = 30;
constexpr double kCellPitch = 41;
constexpr Point kGridOrigin{10, 26};
constexpr Point kIconInset{3, 3};

constexpr int kGreenStone = 21020;
constexpr int kPurpleStone = 21023;

// With five columns, index 7 falls in row 1, column 2, which gives the offset (82, 41).
Point cellAt(int index) {
    const int row = index / kColumns;
    return Point(index % kColumns, row) * kCellPitch;
}

GoodsListManage::GoodsArray stonesInBag() {
    GoodsListManage::GoodsArray stones = GoodsListManage::getInstance().goodsListArr();
    std::erase_if(stones, [](const Ref<GoodsInfo>& item) {
        // Both ends belong to the range, so type ids 21020 to 21023 stay and all others are
        // dropped.
        return item->typeId < kGreenStone || item->typeId > kPurpleStone;
    });
    return stones;
}

// The mouse may be over the slot itself or over an icon lying in it; for an icon the parent is
// tried. The result is null when neither leads to a StoreItem.
Ref<StoreItem> slotUnder(const MouseEvent& event) {
    const Ref<DisplayObject> target = event.targetAs<DisplayObject>();
    return target.as<IIcon>() ? target->parent().as<StoreItem>() : target.as<StoreItem>();
}

} // namespace

StoreBagView::StoreBagView() {
    setName("stoneList");
    setSize(kWidth, kHeight);
    setImageTitle("task_refresh_title");
    setHasCloseBtn(false);
    for (int index = 0; index < kPageSize; ++index) {
        placeSymbol(*this, "grideBg")->move(kGridOrigin + cellAt(index));
    }
    grid_ = place<IconContainerBase>(*this, kGridOrigin.x, kGridOrigin.y, "stoneGrid");
    grid_->addEventListener(MouseEvent::MOUSE_DOWN, this, &StoreBagView::onPress);
    pager_ = place<CustomPages>(*this, 0, 284);
    pager_->centerOn(kWidth / 2);
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &StoreBagView::showPage);

    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &StoreBagView::refill);
    dispatcher.addWeakEventListener(EventName::PACK_DISABLED_ITEM, this,
                                    [this](int id) { setLocked(id, true); });
    dispatcher.addWeakEventListener(EventName::PACK_ENABLED_ITEM, this,
                                    [this](int id) { setLocked(id, false); });
}

void StoreBagView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    refill();
}

void StoreBagView::refill() {
    // A hidden list counts as empty, so the bag is not searched for it.
    const int count = isPop() ? static_cast<int>(stonesInBag().size()) : 0;
    // Each refill goes back to page 1, so a page number left from a longer list cannot point past
    // the end.
    pager_->update(pageCount(count, kPageSize), 1);
}

void StoreBagView::showPage() {
    grid_->clear();
    if (!isPop()) {
        return;
    }
    const GoodsListManage::GoodsArray stones = stonesInBag();
    const auto [first, end] = pageSpan(pager_->current(), kPageSize, static_cast<int>(stones.size()));
    for (int index = first; index < end; ++index) {
        const GoodsInfo& stone = *stones.at(index);
        const auto icon =
            IconFactory::createItemIcon(stone.typeId, stone.id, stone.name, std::to_string(stone.number),
                                        GoodsListManage::getInstance().getBasicProp(stone.typeId));
        // Cells are counted from the start of the page: if a page begins at index 30, stone 32
        // goes into cell 2.
        icon->move(cellAt(index - first) + kIconInset);
        grid_->putIn(icon);
    }
    // The icons were just created and carry no lock look yet.
    showLocks();
}

void StoreBagView::setLocked(int itemId, bool isLocked) {
    if (isLocked) {
        lockedIds_.insert(itemId);
    } else {
        lockedIds_.erase(itemId);
    }
    showLocks();
}

void StoreBagView::showLocks() {
    for (const Ref<IIcon>& icon : grid_->items()) {
        // Every icon is set one way or the other, so the same pass also lifts the dull look from
        // stones no longer locked.
        const bool isLocked = lockedIds_.contains(icon.as<IItemIcon>()->itemId());
        icon->setEnabled(!isLocked);
        (isLocked ? ColorEffect::addDull : ColorEffect::removeDull)(icon);
    }
}

void StoreBagView::onPress(const MouseEvent& event) {
    if (const auto* const stone = event.targetAs<IItemIcon>()) {
        draggedId_ = stone->itemId();
        // The stage is listened to because the button may be released far outside the grid.
        Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &StoreBagView::onRelease);
    }
}

void StoreBagView::onRelease(const MouseEvent& event) {
    // Removed before any return, so one press leads to one handled release.
    Stage::getInstance().removeEventListener(MouseEvent::MOUSE_UP, this, &StoreBagView::onRelease);
    // Letting go over the grid itself is no move, and the page stays as it is.
    if (grid_->contains(event.targetAs<DisplayObject>())) {
        return;
    }
    if (const Ref<StoreItem> slot = slotUnder(event)) {
        OverPanelManage::getInstance().goodsMove(draggedId_, slot->name(), event.stageX, event.stageY, {},
                                                 slot);
    }
    // The grid has let go of the icon, but the stone is still in the bag.
    showPage();
}

} // namespace korivan
