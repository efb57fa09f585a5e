#include "game/sealing/view/SealItemsView.hpp"

#include "game/sealing/SealController.hpp"
#include "game/sealing/records.hpp"
#include "game/sealing/view/sealIcons.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"

namespace korivan {

SealItemsView::SealItemsView() {
    setName("sealItemsWindow");
    setSize(450, 320);
    setImageTitle("SealPreviewTitle");
    placeSymbol(*this, "commonBg4", 10, 12, 430, 226);
    placeSymbol(*this, "SealViewItemsGridBg", 17, 20, 416, 210);
    grid_ = place<MultipleIconSlot>(*this, 23, 26, "sealItems", Ref<DisplayObject>{}, 5, 10, 6, 6, false);
    grid_->setOffset(0, 0);
    grid_->setDraggable(false);
    // The panel covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void SealItemsView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter(true);
    }
}

void SealItemsView::updateItemsData(const std::vector<SCMDSealItemData>& records) {
    grid_->clear();
    // The grid has fifty places; a larger draw shows its first fifty stacks, and all of them reach the
    // warehouse and the list of winnings.
    for (std::size_t i = 0; i < records.size() && i < kPlaces; ++i) {
        const Ref<ItemIcon> icon = makeStackIcon(records[i]);
        icon->addEventListener(MouseEvent::ROLL_OVER, this, [](const MouseEvent& event) {
            if (auto* const item = event.currentTargetAs<IItemIcon>(); item && item->tips() == kLoadingTips) {
                SealController::getInstance().loadTips(Ref<IItemIcon>(item));
            }
        });
        grid_->putIn(icon);
    }
}

} // namespace korivan
