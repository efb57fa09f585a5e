#include "game/crossserver/view/PrestigeShopView.hpp"

#include "base/number.hpp"
#include "game/crossserver/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "net/send.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"

#include <array>
#include <span>

namespace korivan {
namespace {

constexpr double kWidth = 470;
constexpr double kHeight = 330;
constexpr double kCellWidth = 220;
constexpr double kCellHeight = 58;
constexpr std::uint32_t kYellow = 0xFFFF00;

/// What the league's prestige buys.
constexpr std::array<PrestigeShopItem, 10> kPrestigeShopItems{{{21100, 20},
                                                               {21101, 60},
                                                               {21200, 20},
                                                               {21201, 60},
                                                               {20100, 30},
                                                               {20101, 90},
                                                               {23007, 40},
                                                               {23107, 40},
                                                               {28200, 100},
                                                               {24000, 15}}};

Ref<Sprite> itemCell(const PrestigeShopItem& item, PrestigeShopView* owner) {
    Ref<Sprite> cell = make<Sprite>();
    placeSymbol(*cell, "commonTxtBg1", 0, 0, kCellWidth, kCellHeight - 4);
    placeSymbol(*cell, "grideBg", 6, 7);
    place<AwardItem>(*cell, 8, 9)->setData(item.id, 1);
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(item.id);
    addLabel(*cell, basic ? basic->goods_name : "",
             {.x = 52, .y = 5, .width = 100, .size = 14, .color = kYellow});
    addLabel(*cell, number::toText(item.price) + "声望", {.x = 52, .y = 28, .width = 100, .size = 13});
    const std::string name = basic ? basic->goods_name : "";
    addButton(*cell, "兑换",
              {.x = 156,
               .y = 12,
               .width = 56,
               .height = 30,
               .style = 12,
               .name = "exchange" + number::toText(item.id)},
              {owner, [item, name, owner](const MouseEvent&) {
                   askToConfirm("确定花费" + number::toText(item.price) + "跨服声望兑换" + name + "吗？",
                                {owner, [item] { send(45026, CCMD45026{item.id, 1}); }});
               }});
    return cell;
}

} // namespace

PrestigeShopView::PrestigeShopView() {
    setName("prestigeShopView");
    setSize(kWidth, kHeight);
    setImageTitle("sergymkShop_title");
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, 4 * kCellHeight + 12);
    items_ = place<Sprite>(*this, 16, 16);
    pager_ = place<CustomPages>(*this, 0, 4 * kCellHeight + 26);
    pager_->centerOn(kWidth / 2);
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &PrestigeShopView::showPage);
    addLabel(*this, "跨服声望", {.x = 16, .y = kHeight - 34, .size = 14});
    placeSymbol(*this, "commonTxtBg1", 86, kHeight - 36, 100, 24);
    points_ = addLabel(*this, "0",
                       {.x = 88,
                        .y = kHeight - 34,
                        .width = 94,
                        .size = 14,
                        .color = kYellow,
                        .align = TextAlign::Right,
                        .name = "prestige"});
    placeSymbol(*this, "prestige_icon", 190, kHeight - 36);
    pager_->update(pageCount(static_cast<int>(kPrestigeShopItems.size()), kItemsAPage), 1);
}

PrestigeShopView::~PrestigeShopView() = default;

void PrestigeShopView::showPage(int page) {
    items_->removeChildren();
    const auto [first, last] = pageSpan(page, kItemsAPage, static_cast<int>(kPrestigeShopItems.size()));
    for (int i = first; i < last; ++i) {
        Ref<Sprite> cell = itemCell(kPrestigeShopItems.at(static_cast<std::size_t>(i)), this);
        const int place = i - first;
        cell->move((place % 2) * (kCellWidth + 4), (place / 2) * kCellHeight);
        items_->addChild(cell);
    }
}

void PrestigeShopView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        send(45025);
    }
}

void PrestigeShopView::setRemain(const std::string& text) {
    points_->setText(text);
}

} // namespace korivan
