/*
 * Builds the honour shop windows, whose goods are bought with honour through a button in each
 * cell. The base constructor makes the grid and the copper line, and the derived one then hands in
 * a pager over that same grid. This order matters: updateItems uses the pager without a check. The
 * pager makes the cells and gives them its own buy event, which is how the two shops tell their
 * purchases apart.
 */
#include "game/shops/view/HonorShopView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/events.hpp"
#include "game/shops/view/Copper.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>

namespace korivan {

HonorShopItem::HonorShopItem(int id, std::string name, int honour, const Event<int>& buyEvent)
    : ShopItem(id, std::move(name), honour, "honorIcon") {
    // The handler keeps its own copies of the id and the event, as a click comes long after the
    // constructor's reference argument may be gone.
    addButton(*controls_, "兑换", {.x = 120, .y = 12, .width = 52, .height = 26, .style = 12, .name = "buy"},
              {this, [id, buyEvent](const MouseEvent&) { bus().dispatchEvent(buyEvent, id); }});
}

Ref<IItemIcon> HonorPagingComponent::makeCell(const GoodsBasic& basic) const {
    // The honour price is looked up in other_data under "ry"; the good's basic price plays no
    // part.
    const auto cell = make<HonorShopItem>(basic.goods_id, basic.goods_name,
                                          shopPriceTag(basic.other_data, "ry"), buyEvent_);
    cell->setButtonMode(false);
    return cell;
}

ZhuXianHonorPagingComponent::ZhuXianHonorPagingComponent(const Ref<ShopItems>& grid)
    : HonorPagingComponent(grid, EventName::ZHUXIAN_HONOR_BUY) {}

HonorShopBase::HonorShopBase(const std::string& name, const std::string& title) {
    setName(name);
    setSize(500, 430);
    setImageTitle(title);
    placeSymbol(*this, "commonBg1", 10, 34, 480, 300);
    grid_ = place<HonorShopItems>(*this, 60, 58);
    copper_ = place<Copper>(*this, 130, 382, "剩余铜币", 70, 100, 0xFFFFFF, false);
    copper_->setName("copper");
    setCenter();
}

void HonorShopBase::setPager(Ref<PagingComponent> pager) {
    pager_ = std::move(pager);
    addChild(pager_);
    pager_->move(0, 340);
    // 250 is half the window's width of 500.
    pager_->centerOn(250);
}

void HonorShopBase::updateItems(const std::vector<Ref<GoodsBasic>>& goods) {
    pager_->setGoods(goods);
    // A negative balance becomes 0 before the cast; -1 would otherwise turn into a huge unsigned
    // number.
    updateCopper(static_cast<unsigned>(std::max(RoleManager::getInstance().roleInfo->copper(), 0)));
}

void HonorShopBase::updateCopper(unsigned copper) {
    copper_->update(copper);
}

HonorShopView::HonorShopView() : HonorShopBase("honorShopWindow", "HonorShopViewTitle") {
    setPager(make<HonorPagingComponent>(grid_, EventName::HONOR_BUY));
}

ZhuXianHonorShopView::ZhuXianHonorShopView()
    : HonorShopBase("zhuXianShopWindow", "ZhuXianHonorShopViewTitle") {
    setPager(make<ZhuXianHonorPagingComponent>(grid_));
}

} // namespace korivan
