/*
 * Builds goods cells, puts one page of them into a grid and reports taps on them. setGoods hands
 * the list to the pager, whose fill() clears the grid and puts in a cell from makeCell for each
 * good of the page that places() accepts. A tap on a cell reaches onCellTap, which sends a copy
 * out on the bus. Shops with other cells or rules override these virtual methods.
 */
#include "game/shops/view/ShopItems.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/ShopController.hpp"
#include "game/shops/events.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {

ShopItem::ShopItem(int id, std::string name, int price, std::string_view priceSymbol, double width)
    : ItemIcon(id, id, name, "", GoodsListManage::getInstance().getBasicProp(id)), width_(width) {
    setMoney(price);
    // Index 0 puts the background beneath what the base class has already added.
    setChildIndex(placeSymbol(*this, "shopItemBg", -6, -8, width, kHeight + 4), 0);
    addLabel(*this, name, {.x = 44, .y = -6, .width = 128, .size = 14, .color = 0xFFE8A0});
    priceText_ = addLabel(*this, number::toText(price), {.x = 66, .y = 16, .size = 14, .color = 0xF8EF38});
    placeSymbol(*this, priceSymbol, 44, 16);
    controls_ = add<Sprite>();
}

ShopItems::ShopItems(int rows, int columns) : MultipleIconSlot("shopItems", {}, rows, columns, 7, 10, false) {
    setOffset(0, 0);
    setDraggable(false);
}

int ShopItems::putIn(const Ref<IIcon>& icon) {
    const int index = MultipleIconSlot::putIn(icon);
    icon->addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& event) {
        if (auto* const cell = event.currentTargetAs<IItemIcon>()) {
            onCellTap(Ref<IItemIcon>(cell));
        }
    });
    return index;
}

Ref<IIcon> ShopItems::pullOut(int index) {
    if (index >= 0 && index < size()) {
        // The listener comes off first, while the index still names this cell; left on, it would
        // go on answering taps for a grid the cell has left.
        items()[index]->removeEventListeners(this);
    }
    return MultipleIconSlot::pullOut(index);
}

void ShopItems::onCellTap(const Ref<IItemIcon>& cell) {
    // The shop's cell stays in the grid and the receiver gets a cell of its own. Price and count
    // are not part of the factory call, so they are set afterwards.
    const Ref<IItemIcon> copy = IconFactory::createItemIcon(cell->itemId(), cell->itemId(), cell->name(),
                                                            cell->text(), cell->tips(), cell->data());
    copy->setMoney(cell->money());
    copy->setNumber(cell->number());
    bus().dispatchEvent(EventName::SHOP_ITEM_CLICK, copy);
}

PagingComponent::PagingComponent(const Ref<ShopItems>& grid, int pageSize)
    : PagingListComponent({}, pageSize), grid_(grid) {}

void PagingComponent::setGoods(const std::vector<Ref<GoodsBasic>>& goods) {
    goods_ = goods;
    // Set before setRows, since fill() does nothing without it. It tells "no list yet" from an
    // empty list, which does clear the grid.
    hasGoods_ = true;
    setRows(goods_);
}

void PagingComponent::fill() {
    if (!hasGoods_) {
        return;
    }
    grid_->clear();
    // With 14 goods and 6 a page, page 3 runs from 12 up to 14.
    const int first = (current_ - 1) * pageSize_;
    const int end = std::min(first + pageSize_, static_cast<int>(goods_.size()));
    for (int i = std::max(first, 0); i < end; ++i) {
        if (places(*goods_[i])) {
            grid_->putIn(makeCell(*goods_[i]));
        }
    }
}

Ref<IItemIcon> PagingComponent::makeCell(const GoodsBasic& basic) const {
    const auto cell = make<ShopItem>(basic.goods_id, basic.goods_name, basic.price);
    // A tap on a potion sold in sets takes a whole set.
    if (const auto set = ShopController::specialItems.find(basic.goods_id);
        set != ShopController::specialItems.end()) {
        // A set listed with a count of 0 is taken as 1.
        cell->setNumber(static_cast<int>(std::max(set->second.number, 1U)));
    }
    return cell;
}

} // namespace korivan
