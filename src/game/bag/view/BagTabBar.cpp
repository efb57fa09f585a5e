/*
 * Builds a row of tabs with a lock over each, and derives from the capacity which of them may be
 * selected. Taps and outside calls both go through setIndex, which either announces a new page or
 * offers to buy a locked one. In a bar with locks, every tab stays locked until setGridNumber has
 * given a capacity.
 */
#include "game/bag/view/BagTabBar.hpp"

#include "game/bag/bagGeometry.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kWarehouseCellsAPage = 36;
constexpr int kTabStyle = 23;
constexpr Point kTabSize{83, 40};
constexpr Point kLockPlace{64, 2};
/// With this many pages unlocked, every locked tab makes its offer.
constexpr int kPagesForAnyOffer = 3;

int cellsAPageOf(std::string_view kind) {
    if (kind == BagTabBar::BACKPACK) {
        return BagGeometry::kCellsAPage;
    }
    return kind == BagTabBar::WAREHOUSE ? kWarehouseCellsAPage : 0;
}

} // namespace

BagTabBar::BagTabBar(double gap, std::string_view kind) : gap_(gap), cellsAPage_(cellsAPageOf(kind)) {}

void BagTabBar::setTab(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures) {
        // Counting on from the existing tabs lets a second call append. With a gap of 2, tab 1
        // stands at 85 and its lock at 149.
        const int index = static_cast<int>(tabs_.size());
        const auto tab = place<CustomButton>(*this, index * (kTabSize.x + gap_), 0, kTabStyle, picture,
                                             kTabSize.x, kTabSize.y);
        tab->setName(fmt::format("tab{}", index));
        tab->setToggle(true);
        tab->onClick({this, [this, index] { setIndex(index); }});
        tabs_.push_back(tab);

        const auto lock = placeSymbol<Sprite>(*this, "bag_pageLock", tab->x() + kLockPlace.x, kLockPlace.y);
        // Taps must pass through to the tab, which makes the offer.
        lock->setTouchable(false);
        locks_.push_back(lock);
    }
    showTabs();
}

void BagTabBar::setGridNumber(int cells) {
    gridNumber_ = cells;
    showTabs();
}

// A page counts as unlocked once its first cell exists. In a warehouse of 72 cells, tab 1 is open
// (36 < 72) and tab 2 is locked (72 is not below 72).
bool BagTabBar::isUnlocked(int index) const {
    return cellsAPage_ == 0 || index * cellsAPage_ < gridNumber_;
}

void BagTabBar::setIndex(int index) {
    // The order matters: a locked index must not reach the exchange, or it would become the
    // selected one.
    const bool isNew = isUnlocked(index) && std::exchange(selectedId_, index) != index;
    // Needed after a refused tap too, to put the highlight back on the selected tab.
    showTabs();
    if (isNew) {
        dispatchEvent(BAG_TAB_CHANGE, index);
    } else if (!isUnlocked(index)) {
        offerExpansion(index);
    }
}

void BagTabBar::offerExpansion(int index) {
    const int pages = pageCount(gridNumber_, cellsAPage_);
    // With two pages unlocked, tab 2 makes its offer and tab 3 stays silent. A plain bar never
    // gets here, so the page size is not 0.
    if (index == pages || pages >= kPagesForAnyOffer) {
        dispatchEvent(EXPANSION_WANTED, index);
    }
}

void BagTabBar::showTabs() {
    for (int index = 0; index < static_cast<int>(tabs_.size()); ++index) {
        tabs_[index]->setSelected(index == selectedId_);
        locks_[index]->setVisible(!isUnlocked(index));
    }
}

} // namespace korivan
