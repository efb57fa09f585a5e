/*
 * Lets the player pick one item from a fixed list, shown as a paged grid of cells. The constructor
 * builds the frame and the pager, and showPage replaces the cells whenever the page changes. A
 * cell's button sends the item's id in a CHOOSE_BLESS_GOOD event; the view itself neither stores
 * the choice nor closes.
 */
#include "game/festivals/view/anniversary/BlessGoodsView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "game/festivals/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/navigation/paging.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

// Two columns take 220 + 5 + 220 = 445 and five rows 5 * 60 + 4 * 3 = 312. From the grid's origin
// they reach 457 and 324, inside the background, which ends at 462 and 328.
constexpr double kWidth = 470;
constexpr double kHeight = 380;
constexpr double kGridX = 12;
constexpr double kGridY = 12;
constexpr double kGapAcross = 5;
constexpr double kGapDown = 3;
constexpr int kColumns = 2;

} // namespace

BlessGoodsView::BlessGoodsView() {
    setName("blessGoodsView");
    setSize(kWidth, kHeight);
    setImageTitle("BlessGoodTitle");
    placeSymbol(*this, "commonBg1", 8, 8, kWidth - 16, kHeight - 60);
    setBottomBar();
    grid_ = place<Sprite>(*this, kGridX, kGridY);
    // Fifteen items at ten a page make two pages. The lower bound keeps one page even for an empty
    // list.
    const int pages = std::max(1, pageCount(static_cast<int>(BlessGoodType::GOOD_TYPE.size()), kPerPage));
    pager_ = place<CustomPages>(*this, 0, kHeight - 46, pages, 1);
    pager_->centerOn(kWidth / 2);
    pager_->addEventListener(CustomPages::PAGES_CHANGE, this, &BlessGoodsView::showPage);
    showPage(1);
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

BlessGoodsView::~BlessGoodsView() = default;

void BlessGoodsView::showPage(int page) {
    // Takes the old cells off the grid first, or the new page would be drawn over them.
    for (const Ref<BlessGoodItem>& cell : std::exchange(cells_, {})) {
        cell->removeFromParent();
    }
    // Pages count from 1, so page 2 starts at item 10. The second loop condition then stops it
    // after five cells, at item 14.
    const int first = (page - 1) * kPerPage;
    const int count = static_cast<int>(BlessGoodType::GOOD_TYPE.size());
    for (int index = 0; index < kPerPage && first + index < count; ++index) {
        // Fills row by row: index 3 falls in column 1 and row 1, at x 225 and y 63.
        const int column = index % kColumns;
        const int row = index / kColumns;
        cells_.push_back(place<BlessGoodItem>(
            *grid_, column * (BlessGoodItem::kWidth + kGapAcross), row * (BlessGoodItem::kHeight + kGapDown),
            BlessGoodType::GOOD_TYPE.at(static_cast<std::size_t>(first) + static_cast<std::size_t>(index))));
    }
}

BlessGoodItem::BlessGoodItem(int typeId) : typeId_(typeId) {
    setName("blessGood" + std::to_string(typeId));
    const auto box = add<Shape>();
    box->graphics().lineStyle(1, 0x3399CC, 0.8);
    box->graphics().beginFill(0x1A8196, 0.5);
    box->graphics().drawRect(0, 0, kWidth, kHeight);
    box->graphics().endFill();
    place<AwardItem>(*this, 8, 10)->setData(typeId, AwardItem::kNoCount);
    // An id unknown to the catalogue gives an empty name in the colour of quality 0; the cell and
    // its button are still made.
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(typeId);
    addHtmlLabel(*this,
                 "<b><font color='" + GoodsTables::qualityColor(item ? item->color : 0) + "'>" +
                     (item ? item->goods_name : "") + "</font></b>",
                 {.x = 56, .y = 19, .width = 100, .size = 14});
    addButton(*this, "祈愿", {.x = kWidth - 56, .y = 5, .width = 50, .height = 50, .name = "wishBtn"},
              {this, [this] {
                   GameDispatcher::getInstance().dispatchEvent(EventName::CHOOSE_BLESS_GOOD, typeId_);
               }});
}

} // namespace korivan
