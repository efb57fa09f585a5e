/*
 * Acts as a drop target for one stone and tells the rest of the game which bag item it holds.
 * Putting an icon in locks that item through PACK_DISABLED_ITEM, and taking it out, also by a
 * click, unlocks it.
 */
#include "game/dialog/view/StoreItem.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Bitmap.hpp"
#include "game/bag/events.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/icons/icons.hpp"

#include <utility>

namespace korivan {

StoreItem::StoreItem()
    : SingleIconSlot("stoneSlot", make<Bitmap>(TembriBitMapData::getBitMapDataByKey("grideBg"))) {
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
    addEventListener(IconContainerEvent::PUT_IN, this, &StoreItem::onPutIn);
    addEventListener(IconContainerEvent::PULL_OUT, this, &StoreItem::onPullOut);
    addEventListener(MouseEvent::CLICK, this, [this] { pullOut(); });
}

void StoreItem::onPutIn(const IconContainerEvent& event) {
    const auto stone = event.icon.as<IItemIcon>();
    stone->move(3, 3);
    stone->setNumber(1);
    itemId_ = stone->itemId();
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_DISABLED_ITEM, itemId_);
}

void StoreItem::onPullOut() {
    // The id is set to 0 before the event goes out, so listeners calling itemId() already find the
    // slot empty while the event carries the old id.
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_ENABLED_ITEM, std::exchange(itemId_, 0));
}

} // namespace korivan
