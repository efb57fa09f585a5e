/*
 * Pages through one category of the fashion collection. updatePageGoodData fetches the list, works
 * out the page count and hands over to the subclass through resetPager; the pager then comes back
 * through showPage, which rebuilds the cells. currPageList, category and totalPage are the state
 * that these steps share, so a changed category takes effect only after updatePageGoodData.
 */
#include "game/bag/view/ClothesRoomBase.hpp"

#include "game/bag/events.hpp"
#include "game/bag/view/clothesItems.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr Rect kPanel{11, 64, 417, 336};
constexpr Point kCells{16, 70};
constexpr int kLooksAPage = 2;
constexpr int kOffersAPage = 8;
constexpr int kOffersARow = 2;
constexpr double kOfferGap = 2;

constexpr std::string_view kEmptyText =
    "\n\n\n您的衣橱现在还是空的哦！快去个性商城选购吧！\n\n\n\n\n衣橱的用途\n"
    "衣橱可以用于存放各种时装，节约背包空间，同时还能快速提供预览、\n穿戴功能哦！";

} // namespace

ClothesRoomBase::ClothesRoomBase() {
    placeSymbol(*this, "commonBg1", kPanel.x, kPanel.y, kPanel.width, kPanel.height);
    container = place<Sprite>(*this, kCells.x, kCells.y);
    buildEmptyView();
}

void ClothesRoomBase::buildEmptyView() {
    emptyView_ = place<Sprite>(*this, kPanel.x, kPanel.y);
    emptyView_->setVisible(false);
    addLabel(
        *emptyView_, kEmptyText,
        {.y = 10, .width = kPanel.width, .size = 13, .align = TextAlign::Center, .wrap = true, .leading = 4});

    const auto button = placeSymbol<Sprite>(*emptyView_, "PutClothesToPackBg", 148, 266);
    addLabel(*button, "放入时装",
             {.y = 9,
              .width = button->width(),
              .size = 16,
              .color = 0x00FF00,
              .align = TextAlign::Center,
              .bold = true});
    button->setButtonMode(true);
    onTap(button, {this, [this] { dispatcher.dispatchEvent(EventName::PUT_CLOTHES_TOROOM, 0); }});
}

int ClothesRoomBase::pageSize() const {
    // Looks are stacked one to a row, offers stand in two columns, so a full shop page has four
    // rows.
    return category == ClothesRoomManage::kShopTab ? kOffersAPage : kLooksAPage;
}

void ClothesRoomBase::updatePageGoodData() {
    currPageList = ClothesRoomManage::getInstance().getGoodsByType(category);
    totalPage = pageCount(static_cast<int>(currPageList.size()), pageSize());
    emptyView_->setVisible(currPageList.empty());
    // Has to come last: the pager's answer draws from currPageList and needs the new totalPage.
    resetPager();
}

void ClothesRoomBase::showPage(int page) {
    currentPage = page;
    container->removeChildren();
    const auto [first, end] = pageSpan(page, pageSize(), static_cast<int>(currPageList.size()));
    for (int index = first; index < end; ++index) {
        // The position restarts at 0 on each page, so cells are laid out from the top whatever
        // their index in the list.
        const Ref<BaseClothesItem> cell = addCell(currPageList[index], index - first);
        // The raw pointer serves only as an identity: select compares it with the cells and does
        // not dereference it.
        onTap(cell, {this, [this, chosen = cell.get()] { select(chosen); }});
    }
}

Ref<BaseClothesItem> ClothesRoomBase::addCell(const ClothesEntry& entry, int position) {
    if (const auto* look = std::get_if<ClothesItemVO>(&entry)) {
        return place<ClothesPanelItem>(*container, 0, position * ClothesPanelItem::kSize.y, *look);
    }
    const Point pitch = MallClothesItem::kSize + Point(kOfferGap, kOfferGap);
    // Position 5 lands in row 2, column 1, both counted from 0.
    const int row = position / kOffersARow;
    return place<MallClothesItem>(*container, pitch.x * (position % kOffersARow), pitch.y * row,
                                  std::get<Good>(entry));
}

void ClothesRoomBase::select(const BaseClothesItem* chosen) {
    for (const Ref<DisplayObject>& child : container->children()) {
        // The container must hold nothing but cells, because each child is used as one without a
        // check.
        const Ref<BaseClothesItem> cell = child.as<BaseClothesItem>();
        cell->setSelected(cell == chosen);
    }
}

} // namespace korivan
