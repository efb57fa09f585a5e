/// The pager of the guild warehouse, which fills the grid with the records of its page.
#pragma once

#include "game/guild/records.hpp"
#include "ui/navigation/PagingListComponent.hpp"

namespace korivan {

class GuildWareHouseItems;

class GuildWareHousePager : public PagingListComponent {
public:
    static constexpr int kPageSize = 25;

    GuildWareHousePager(const Ref<GuildWareHouseItems>& grid, const std::vector<SCMDItemData>& records);

    /// Page 1 of `total` slots; the page count stays until the next call.
    void setDataProvider(int total);
    int pageSize() const { return pageSize_; }

protected:
    void fill() override;

private:
    Ref<GuildWareHouseItems> grid_;
    /// The window's list, which outlives the pager.
    const std::vector<SCMDItemData>& records_;
};

} // namespace korivan
