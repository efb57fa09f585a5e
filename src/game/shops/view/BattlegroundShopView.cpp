/*
 * Builds the two merit shop windows on one base that holds the grid, the points line and the
 * pager. Each derived constructor hands over its own pager, whose makeCell picks the price tag and
 * the buy event of that shop. Goods arrive through updateItems and go on to the pager, and a
 * cell's button puts its id and count on the bus. One window reads the merit from the role itself,
 * the other has its points passed in.
 */
#include "game/shops/view/BattlegroundShopView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/NewMallNumPage.hpp"

namespace korivan {
namespace {

/// Goods up to this many levels above the role are shown.
constexpr int kLevelsAhead = 5;

} // namespace

MeritShopItem::MeritShopItem(int id, std::string name, int merit, const Event<PointPurchase>& buyEvent)
    : ShopItem(id, std::move(name), merit, "honorIcon", kMeritWidth) {
    // Room after the merit icon for a price of four digits, then the count and the button at the row's end.
    priceText_->setX(62);
    count_ = place<NewMallNumPage>(*controls_, 100, 16);
    // The event is captured by value because the parameter is a reference that may be gone by the
    // time of a tap. The count is read at the tap and travels in total as a number of items, not
    // as a price.
    addButton(*controls_, "兑换", {.x = 188, .y = 14, .width = 36, .height = 26, .style = 12, .name = "buy"},
              {this, [this, id, buyEvent](const MouseEvent&) {
                   bus().dispatchEvent(buyEvent, {.id = id, .total = count_->value()});
               }});
}

BattlegroundShopItem::BattlegroundShopItem(int id, std::string name, int merit)
    : MeritShopItem(id, std::move(name), merit, EventName::BATTLEGROUND_BUY) {}

DemonTowerShopItem::DemonTowerShopItem(int id, std::string name, int merit)
    : MeritShopItem(id, std::move(name), merit, EventName::DEMONTOWER_BUY) {}

Ref<IItemIcon> BattlegroundPagingComponent::makeCell(const GoodsBasic& basic) const {
    const auto cell =
        make<BattlegroundShopItem>(basic.goods_id, basic.goods_name, shopPriceTag(basic.other_data, "gx"));
    // The grid ignores taps on a cell, so the cell does not act as a button; the control inside it
    // does the buying.
    cell->setButtonMode(false);
    return cell;
}

// Differs from the guild war's cells in the price tag, tfgx instead of gx, and in the event that
// the cell raises.
Ref<IItemIcon> DemonTowerPagingComponent::makeCell(const GoodsBasic& basic) const {
    const auto cell =
        make<DemonTowerShopItem>(basic.goods_id, basic.goods_name, shopPriceTag(basic.other_data, "tfgx"));
    cell->setButtonMode(false);
    return cell;
}

MeritShopView::MeritShopView(const std::string& name, const std::string& pointsLabel) {
    setName(name);
    setSize(500, 430);
    setImageTitle("BattlegroundShopViewTitle");
    placeSymbol(*this, "commonBg1", 10, 34, 480, 300);
    grid_ = place<BattlegroundShopItems>(*this, 20, 50);
    addLabel(*this, pointsLabel, {.x = 150, .y = 384, .size = 14, .color = 0xFFFFFF});
    placeSymbol(*this, "text_bg", 222, 382, 110, 22);
    points_ = addLabel(*this, "0",
                       {.x = 222,
                        .y = 382,
                        .width = 110,
                        .size = 14,
                        .color = 0xFFFF00,
                        .align = TextAlign::Center,
                        .name = "points"});
    setCenter();
}

// Has to run before pager() is used, since the base constructor does not set a pager.
void MeritShopView::setPager(Ref<PagingComponent> pager) {
    pager_ = std::move(pager);
    addChild(pager_);
    pager_->move(0, 340);
    pager_->centerOn(250);
}

void MeritShopView::showPoints(int points) {
    points_->setText(number::toText(points));
}

BattlegroundShopView::BattlegroundShopView() : MeritShopView("battlegroundShopWindow", "剩余功勋") {
    setPager(make<BattlegroundPagingComponent>(grid_));
    RoleManager::getInstance().roleInfo->addEventListener(PlayerInfoVo::CHANGE_GONGXUN, this,
                                                          &BattlegroundShopView::updateGongxun);
    // The listener hears only of changes, so the first value is fetched here.
    updateGongxun();
}

void BattlegroundShopView::updateItems(const std::vector<Ref<GoodsBasic>>& goods) {
    std::vector<Ref<GoodsBasic>> reachable;
    const int level = ownRole().lev();
    for (const Ref<GoodsBasic>& basic : goods) {
        // Strictly greater, so a role at level 50 sees a good of level 54 (50 > 49) but not one of
        // level 55 (50 > 50).
        if (level > basic->level - kLevelsAhead) {
            reachable.push_back(basic);
        }
    }
    pager()->setGoods(reachable);
    updateGongxun();
}

void BattlegroundShopView::updateGongxun() {
    showPoints(RoleManager::getInstance().roleInfo->gongxun());
}

DemonTowerShopView::DemonTowerShopView() : MeritShopView("demonTowerShopWindow", "诛魔功勋") {
    setPager(make<DemonTowerPagingComponent>(grid_));
}

void DemonTowerShopView::updateItems(const std::vector<Ref<GoodsBasic>>& goods) {
    pager()->setGoods(goods);
}

void DemonTowerShopView::updatePoint(int total) {
    showPoints(total);
}

} // namespace korivan
