/// The guild warehouse window: a page of the guild's items, the pager under it and how to take items out.
#pragma once

#include "game/guild/records.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class GuildWareHouseItems;
class GuildWareHousePager;

class GuildWareHouseView : public PopContainer {
public:
    GuildWareHouseView();

    /// Opens the bag beside it, from which items are dropped in.
    void setIsPop(bool shown) override;
    /// Back to page 1, with the pages of `total` slots.
    void updateItems(int total, std::vector<SCMDItemData> records);
    /// A put-in that the server accepted joins the end of the list.
    void addItemIcon(int itemId, int typeId, int number);
    void removeItemIcon(int itemId);
    void unlockIcon(int itemId);

    /// Ordered by template at each load, later put-ins at the end.
    const std::vector<SCMDItemData>& records() const { return records_; }
    const Ref<GuildWareHouseItems>& grid() const { return grid_; }
    const Ref<GuildWareHousePager>& pager() const { return pager_; }

private:
    void showBesideBag();

    std::vector<SCMDItemData> records_;
    Ref<GuildWareHouseItems> grid_;
    Ref<GuildWareHousePager> pager_;
};

} // namespace korivan
