/*
 * Shows the goods of the points shop in pages and sends purchases over the bus. updateShopItems
 * hands the goods to the pager, whose fill passes the current page to the grid, and the grid
 * builds a new cell for each good. A cell's button dispatches SPORT_BUY without changing the
 * points; updateRemain sets them, both in the label and in the role's record, from which the label
 * is read at each opening.
 */
#include "game/battlefield/view/SportShopView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/shopPriceTag.hpp"
#include "game/battlefield/events.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/navigation/PagingListComponent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/NewMallNumPage.hpp"

namespace korivan {

/// The pager of the goods, which fills the grid with the cells of its page.
class SportPage : public PagingListComponent {
public:
    static constexpr int kGoodsAPage = 6;

    explicit SportPage(Ref<SportShopItems> grid)
        : PagingListComponent({}, kGoodsAPage), grid_(std::move(grid)) {}

protected:
    void fill() override {
        std::vector<Ref<GoodsBasic>> goods;
        for (const ListItem& item : pageItems()) {
            // The cast relies on updateShopItems putting in rows of exactly this type.
            goods.push_back(item.as<Ref<GoodsBasic>>());
        }
        grid_->show(goods);
    }

private:
    Ref<SportShopItems> grid_;
};

namespace {

constexpr double kWidth = 500;
constexpr double kHeight = 430;

} // namespace

void SportShopItems::show(const std::vector<Ref<GoodsBasic>>& goods) {
    // Cells are rebuilt rather than reused, so a count chosen on one page is gone after turning
    // away and back.
    removeChildren();
    int index = 0;
    for (const Ref<GoodsBasic>& basic : goods) {
        // Column and row come from the remainder and the whole quotient by 2: index 3 lands at x =
        // 238, y = 90.
        const auto cell = place<SportShopItem>(*this, (index % 2) * (SportShopItem::kWidth + 8),
                                               (index / 2) * (SportShopItem::kHeight + 34), *basic);
        cell->setName("good" + number::toText(basic->goods_id));
        ++index;
    }
}

SportShopItem::SportShopItem(const GoodsBasic& basic) {
    placeSymbol(*this, "grideBg", 0, 0, 48, 48);
    place<AwardItem>(*this, 4, 4)->setData(basic.goods_id, 1);
    addLabel(*this, basic.goods_name, {.x = 54, .y = 2, .width = 170, .size = 14, .color = 0xFFFFFF});
    placeSymbol(*this, "icon_integral", 54, 28, 18, 18);
    addLabel(*this, number::toText(shopPriceTag(basic.other_data, SportShopView::kPriceTag)),
             {.x = 72, .y = 26, .width = 32, .size = 14, .color = 0xFFFF00, .name = "price"});
    count_ = place<NewMallNumPage>(*this, 104, 24);
    // Copied so that the button's handler doesn't hold the reference to the good, which may not
    // live as long as the cell.
    const int typeId = basic.goods_id;
    addButton(*this, "兑换", {.x = 186, .y = 24, .width = 42, .height = 26, .style = 12, .name = "buy"},
              {this, [this, typeId] {
                   bus().dispatchEvent(EventName::SPORT_BUY, {.typeId = typeId,
                                                              .num = count_->value(),
                                                              .shopId = SportShopView::SPORT_NPC,
                                                              .shopTypeId = SportShopView::kShopType});
               }});
}

SportShopView::SportShopView() {
    setName("sportShopWindow");
    setSize(kWidth, kHeight);
    setImageTitle("sport_exchange_title");
    placeSymbol(*this, "commonBg1", 10, 34, kWidth - 20, 300);
    grid_ = place<SportShopItems>(*this, 20, 50);
    // The pager writes into the grid, so the grid must be created first.
    pager_ = place<SportPage>(*this, 0, 344, grid_);
    pager_->centerOn(kWidth / 2);
    addLabel(*this, "剩余积分", {.x = 150, .y = 384, .size = 14});
    placeSymbol(*this, "text_bg", 222, 382, 110, 22);
    remain_ = addLabel(*this, "0",
                       {.x = 222,
                        .y = 382,
                        .width = 110,
                        .size = 14,
                        .color = 0xFFFF00,
                        .align = TextAlign::Center,
                        .name = "remain"});
    // The role's record may have changed while the window was hidden, and clear has blanked the
    // label, so the points are read afresh.
    addEventListener(OPEN_CONTAINER, this, [this] {
        remain_->setText(number::toText(RoleManager::getInstance().roleInfo->jingjiScore()));
    });
    addEventListener(CLOSE_CONTAINER, this, &SportShopView::clear);
    setCenter();
}

// SportPage is complete only in this source file, so the destructor that releases its Ref is
// defined here.
SportShopView::~SportShopView() = default;

void SportShopView::openWindow() {
    togglePop();
}

void SportShopView::updateShopItems(const std::vector<Ref<GoodsBasic>>& goods) {
    pager_->setRows(goods);
}

void SportShopView::updateRemain(int points) {
    // Writing the role's points as well keeps the next opening, which reads them from there, at
    // the same number.
    remain_->setText(number::toText(points));
    RoleManager::getInstance().roleInfo->setJingjiScore(points);
}

// Runs at every close. The goods stay in the pager, which goes back to its first page for the next
// opening.
void SportShopView::clear() {
    remain_->setText("");
    pager_->jump(1);
}

} // namespace korivan
