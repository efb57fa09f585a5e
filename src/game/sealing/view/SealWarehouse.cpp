/*
 * Holds the warehouse's icons in a slot grid and turns presses, roll-overs and drags on them into
 * requests. A double press dims the icon and sends a pickup event, and the icon stays in place
 * until something calls takeOut or clear. Control forks in pullOut: outside takeOut it only asks
 * the player, and a confirmed answer sends the drop event, goes back through takeOut and then
 * announces the item id.
 */
#include "game/sealing/view/SealWarehouse.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/sealing/SealController.hpp"
#include "game/sealing/events.hpp"
#include "game/sealing/view/sealIcons.hpp"
#include "ui/icons/icons.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kPendingAlpha = 0.3;

} // namespace

// Reads the count back from the icon's text: "20" gives 20, and text that parses to zero or less
// gives 1.
int stackCountOf(const IItemIcon& icon) {
    return std::max(number::parseInt(icon.text()), 1);
}

SealWarehouse::SealWarehouse() : MultipleIconSlot("sealWarehouse", {}, 5, 10, 6, 6, false) {
    setOffset(0, 0);
}

int SealWarehouse::putIn(const Ref<IIcon>& icon) {
    const int index = MultipleIconSlot::putIn(icon);
    icon->addEventListener(MouseEvent::ROLL_OVER, this, [](const MouseEvent& event) {
        // Only an icon that still shows the loading text asks for its details, so once the tips
        // are replaced, further roll-overs send nothing.
        if (auto* const item = event.currentTargetAs<IItemIcon>(); item && item->tips() == kLoadingTips) {
            SealController::getInstance().loadTips(Ref<IItemIcon>(item));
        }
    });
    return index;
}

Ref<IIcon> SealWarehouse::pullOut(int index) {
    if (index < 0 || index >= size()) {
        return {};
    }
    const Ref<IIcon> icon = items()[index];
    if (!pullingOut_) {
        // A drag let go outside the grid.
        if (const auto item = icon.as<IItemIcon>()) {
            askToDrop(item);
        }
        return {};
    }
    presses_.reset();
    // Undoes the listener that putIn added, so an icon that lives on elsewhere no longer calls
    // this grid.
    icon->removeEventListeners(this);
    return MultipleIconSlot::pullOut(index);
}

void SealWarehouse::clear() {
    presses_.reset();
    // The listeners have to go first, while items() still lists the icons.
    for (const Ref<IIcon>& icon : items()) {
        icon->removeEventListeners(this);
    }
    MultipleIconSlot::clear();
}

void SealWarehouse::takeOut(int index) {
    // Lets pullOut tell this call from a drag; left set, it would make the next drag remove its
    // icon without asking.
    pullingOut_ = true;
    pullOut(index);
    pullingOut_ = false;
}

Ref<IItemIcon> SealWarehouse::iconOf(int itemId) const {
    for (const Ref<IIcon>& icon : items()) {
        if (const auto item = icon.as<IItemIcon>(); item && item->itemId() == itemId) {
            return item;
        }
    }
    return {};
}

void SealWarehouse::onIconPress(const MouseEvent& event) {
    const Ref<IItemIcon> icon = event.currentTargetAs<IItemIcon>();
    if (!icon) {
        return;
    }
    switch (presses_.press()) {
    case DoublePress::Press::kFirst: MultipleIconSlot::onIconPress(event); break;
    case DoublePress::Press::kDouble: moveToBag(icon); break;
    case DoublePress::Press::kLate: break;
    }
}

void SealWarehouse::moveToBag(const Ref<IItemIcon>& icon) {
    // The dimming marks a pending move; SealWarehouseView::resetItemState sets the alpha back to
    // 1.
    icon->setAlpha(kPendingAlpha);
    bus().dispatchEvent(EventName::SEAL_PICKUP_ITEM,
                        {.itemId = icon->itemId(), .total = stackCountOf(*icon), .index = indexOf(icon)});
}

void SealWarehouse::askToDrop(const Ref<IItemIcon>& icon) {
    // The grid may be refilled while the question is open, so the icon is held weakly and its
    // index is looked up only when the answer comes.
    const Weak<IItemIcon> asked = icon;
    Alert::show("是否要丢弃该物品", "", Alert::kYesNo,
                {this,
                 [this, asked] {
                     presses_.reset();
                     const Ref<IItemIcon> dropped = asked.lock();
                     const int index = dropped ? indexOf(dropped) : -1;
                     if (index < 0) {
                         return;
                     }
                     bus().dispatchEvent(EventName::SEAL_DROP_ITEM,
                                         {.itemId = dropped->itemId(), .total = stackCountOf(*dropped)});
                     const int itemId = dropped->itemId();
                     // Calling pullOut directly would open the question again.
                     takeOut(index);
                     dispatchEvent(DROPPED, itemId);
                 }},
                {this, [this] { presses_.reset(); }}, Alert::OKLABEL, "取消");
}

} // namespace korivan
