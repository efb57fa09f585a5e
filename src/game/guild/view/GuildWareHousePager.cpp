/*
 * Shows one page of a record list it does not own, reading the list anew at each fill, so changes
 * to it appear at the next fill.
 */
#include "game/guild/view/GuildWareHousePager.hpp"

#include "game/guild/view/GuildWareHouseItems.hpp"
#include "ui/icons/icons.hpp"
#include "ui/navigation/paging.hpp"

#include <algorithm>

namespace korivan {

GuildWareHousePager::GuildWareHousePager(const Ref<GuildWareHouseItems>& grid,
                                         const std::vector<SCMDItemData>& records)
    : PagingListComponent({}, kPageSize), grid_(grid), records_(records) {
    setName("guildWareHousePager");
}

void GuildWareHousePager::setDataProvider(int total) {
    // The pages follow the slots, not the records: 75 slots holding 30 records give three pages,
    // the last empty. No slots still give one page.
    max_ = std::max(pageCount(total, kPageSize), 1);
    current_ = 1;
    update(max_, current_);
    fill();
}

void GuildWareHousePager::fill() {
    grid_->clear();
    const auto [first, end] = pageSpan(current_, kPageSize, static_cast<int>(records_.size()));
    for (int index = first; index < end; ++index) {
        grid_->addItemIcon(GuildWareHouseItems::makeIcon(records_[index]));
    }
}

} // namespace korivan
