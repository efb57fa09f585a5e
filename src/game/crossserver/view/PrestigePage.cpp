/*
 * Shows a list of goods in a grid of two columns and four rows, with an exchange button in each
 * cell. setData() stores the goods and resets the pager; showPage(), run by the pager's
 * PAGES_CHANGE event, clears the grid and builds the cells of that page. A click on a button asks
 * for confirmation, and the exchange request goes out from the confirmation's callback.
 */
#include "game/crossserver/view/PrestigePage.hpp"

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

namespace korivan {
namespace {

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr double kGap = 4;

} // namespace

PrestigePage::PrestigePage() {
    cells_ = place<Sprite>(*this, 0, 0);
    // Eight cells in two columns make four rows, so the pager sits at 4 * 58 + 10 = 242.
    pager_ = place<CustomPages>(*this, 0, (kItemsAPage / 2) * kCellHeight + 10);
    // Half the grid's width: (220 + 4 + 220) / 2 = 222.
    pager_->centerOn(kCellWidth + (kGap / 2));
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &PrestigePage::showPage);
    pager_->update(1, 1);
}

PrestigePage::~PrestigePage() = default;

void PrestigePage::setData(std::span<const PrestigeShopItem> items) {
    // Stored before the pager is updated, because showPage() reads items_ when the page changes.
    items_.assign(items.begin(), items.end());
    pager_->update(pageCount(static_cast<int>(items_.size()), kItemsAPage), 1);
}

void PrestigePage::showPage(int page) {
    cells_->removeChildren();
    const auto [first, end] = pageSpan(page, kItemsAPage, static_cast<int>(items_.size()));
    for (int i = first; i < end; ++i) {
        Ref<Sprite> cell = cellOf(items_.at(static_cast<std::size_t>(i)));
        // The slot counts from the page's first item. Slot 5 falls in column 1, row 2, at x = 224
        // and y = 116.
        const int slot = i - first;
        cell->move((slot % 2) * (kCellWidth + kGap), (slot / 2) * kCellHeight);
        cells_->addChild(cell);
    }
}

Ref<Sprite> PrestigePage::cellOf(const PrestigeShopItem& item) {
    Ref<Sprite> cell = make<Sprite>();
    // The background is 4 pixels shorter than the row step, which leaves the gap between rows.
    placeSymbol(*cell, "commonTxtBg1", 0, 0, kCellWidth, kCellHeight - kGap);
    placeSymbol(*cell, "grideBg", 6, 7);
    place<AwardItem>(*cell, 8, 9)->setData(item.id, 1);
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(item.id);
    // A good without a basic record still gets its cell and button, with an empty name.
    const std::string name = basic ? basic->goods_name : "";
    addLabel(*cell, name, {.x = 52, .y = 5, .width = 100, .size = 14, .color = kYellow});
    addLabel(*cell, number::toText(item.price) + "声望", {.x = 52, .y = 28, .width = 100, .size = 13});
    // The handler copies the item and the name, as both outlive this call and setData() may
    // replace the list the reference points into.
    addButton(*cell, "兑换",
              {.x = 156,
               .y = 12,
               .width = 56,
               .height = 30,
               .style = 12,
               .name = "exchange" + number::toText(item.id)},
              {this, [this, item, name](const MouseEvent&) {
                   askToConfirm("确定花费" + number::toText(item.price) + "跨服声望兑换" + name + "吗？",
                                {this, [item] { send(45026, CCMD45026{item.id, 1}); }});
               }});
    return cell;
}

} // namespace korivan
