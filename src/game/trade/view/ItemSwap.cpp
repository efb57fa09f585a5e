/*
 * Runs the two offer grids of a trade: the own grid, which a press and release on an icon empties,
 * and the partner's, whose background rows follow the icons it holds. A press is only remembered;
 * the icon leaves at mouse-up on the stage, after the lock is checked a second time.
 */
#include "game/trade/view/ItemSwap.hpp"

#include "display/Stage.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kIconInset = 4;
constexpr int kMostRows = 12;

} // namespace

ItemSwap::ItemSwap(std::string name, int rows)
    : MultipleIconSlot(std::move(name), nullptr, rows, kColumns, kPitch - IconBase::DEFAULT_HEIGHT,
                       kPitch - IconBase::DEFAULT_WIDTH),
      cells_(add<Sprite>()) {
    setOffset(kIconInset, kIconInset);
    // A drop must land on the container itself.
    cells_->setTouchable(false);
    showRows(kShownRows);
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
}

void ItemSwap::showRows(int rows) {
    while (cells_->numChildren() > rows) {
        cells_->removeChildAt(rows);
    }
    for (int row = cells_->numChildren(); row < rows; ++row) {
        placeSymbol(*cells_, "ItemSwapBackground", 0, row * kPitch);
    }
}

int ItemSwap::indexOf(int itemId) const {
    const auto found = std::ranges::find_if(items(), [itemId](const Ref<IIcon>& icon) {
        const Ref<IItemIcon> item = icon.as<IItemIcon>();
        return item && item->itemId() == itemId;
    });
    return found != items().end() ? static_cast<int>(found - items().begin()) : -1;
}

void ItemSwap::onIconPress(const MouseEvent& event) {
    if (!locked()) {
        pressed_ = event.currentTargetAs<IIcon>();
        Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &ItemSwap::onRelease);
    }
}

void ItemSwap::onRelease() {
    Stage::getInstance().removeEventListener(MouseEvent::MOUSE_UP, this, &ItemSwap::onRelease);
    if (!locked()) {
        // The offer may have been locked since the press, hence the second check. The press is
        // held weakly, so an icon destroyed meanwhile arrives here as null.
        pullOut(indexOf(pressed_.lock()));
    }
}

UndrawableItemSwap::UndrawableItemSwap(std::string name) : ItemSwap(std::move(name), kMostRows) {}

int UndrawableItemSwap::putIn(const Ref<IIcon>& icon) {
    const int index = isFull() ? -1 : ItemSwap::putIn(icon);
    int rows = kShownRows;
    for (const Ref<IIcon>& held : items()) {
        // The row comes from the icon's position: with an inset of 4 and a pitch of 43, the fourth
        // row starts at y = 133, and 133 / 43 + 1 gives 4 rows.
        rows = std::max(rows, static_cast<int>(held->y()) / kPitch + 1);
    }
    showRows(rows);
    return index;
}

void UndrawableItemSwap::clear() {
    ItemSwap::clear();
    showRows(kShownRows);
}

} // namespace korivan
