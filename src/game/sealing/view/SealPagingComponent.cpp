/*
 * Holds the stacks of the whole warehouse and makes icons just for the page on show.
 */
#include "game/sealing/view/SealPagingComponent.hpp"

#include "game/sealing/view/SealWarehouse.hpp"
#include "game/sealing/view/sealIcons.hpp"
#include "ui/icons/icons.hpp"

#include <algorithm>

namespace korivan {

SealPagingComponent::SealPagingComponent(const Ref<SealWarehouse>& grid, int pageSize)
    : PagingListComponent({}, pageSize), grid_(grid) {
    setName("sealPager");
}

void SealPagingComponent::setEntries(std::vector<SCMDSealItemData> entries) {
    entries_ = std::move(entries);
    setRows(entries_);
}

void SealPagingComponent::forget(int itemId) {
    // Later entries move up, so the next fill of the same page closes the gap.
    std::erase_if(entries_, [itemId](const SCMDSealItemData& entry) { return entry.a_itemId == itemId; });
}

void SealPagingComponent::fill() {
    grid_->clear();
    // With 20 stacks a page, page 2 covers entries 20 to 39; a page number of 0 still starts at
    // entry 0.
    const int first = std::max((current_ - 1) * pageSize_, 0);
    const int end = std::min(first + pageSize_, static_cast<int>(entries_.size()));
    for (int i = first; i < end; ++i) {
        grid_->putIn(makeStackIcon(entries_[i]));
    }
}

} // namespace korivan
