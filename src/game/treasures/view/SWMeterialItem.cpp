/*
 * Holds at most one AwardItem in a cell and swaps it when another type is set.
 */
#include "game/treasures/view/SWMeterialItem.hpp"

#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"

namespace korivan {

SWMeterialItem::SWMeterialItem() {
    setName("materialItem");
    placeSymbol(*this, "grideBg", 0, 0, 40, 40);
}

void SWMeterialItem::setData(int typeId) {
    // The same type keeps its icon, so a window may call this on each redraw without rebuilding
    // it.
    if (typeId == typeId_ && item_) {
        return;
    }
    typeId_ = typeId;
    if (item_) {
        item_->dispose();
        item_->removeFromParent();
        item_.reset();
    }
    if (typeId != 0) {
        item_ = place<AwardItem>(*this, 2, 2);
        item_->setData(typeId, AwardItem::kNoCount);
    }
}

void SWMeterialItem::dispose() {
    if (item_) {
        item_->dispose();
    }
    Sprite::dispose();
}

} // namespace korivan
