/// The paged list of the fashion collection, and what shows while it is empty.
#pragma once

#include "game/bag/ClothesRoomManage.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BaseClothesItem;

class ClothesRoomBase : public PopContainer {
public:
    ClothesRoomBase();

    /// Reads the category's list from the model again, and shows its first page.
    void updatePageGoodData();

    /// A tab of `ClothesRoomManage`.
    int category = 0;
    int currentPage = 1;
    int totalPage = 1;
    std::vector<ClothesEntry> currPageList;

protected:
    /// Tells the pager of `totalPage`, which answers with `showPage(1)`.
    virtual void resetPager() = 0;
    void showPage(int page);

    Ref<Sprite> container;

private:
    int pageSize() const;
    Ref<BaseClothesItem> addCell(const ClothesEntry& entry, int position);
    void select(const BaseClothesItem* chosen);
    void buildEmptyView();

    Ref<Sprite> emptyView_;
};

} // namespace korivan
