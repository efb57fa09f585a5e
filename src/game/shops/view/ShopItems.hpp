/// The paged goods grid of the NPC, fashion, honour and merit shops: three rows of two cells and a pager.
#pragma once

#include "core/shopPriceTag.hpp"
#include "game/items/GoodsBasic.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/icons.hpp"
#include "ui/navigation/PagingListComponent.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;

/// A goods cell: the item's picture, its name and its price. `number` is what one tap adds.
class ShopItem : public ItemIcon {
public:
    static constexpr double kWidth = 180;
    static constexpr double kHeight = 52;

    ShopItem(int id, std::string name, int price, std::string_view priceSymbol = "icon_copper",
             double width = kWidth);

    double width() const override { return width_; }
    double height() const override { return kHeight; }

protected:
    /// The line under the name.
    Ref<CustomTextfield> priceText_;
    Ref<Sprite> controls_;

private:
    double width_;
};

/// A grid of six cells without dragging; a tap on a cell raises "shopItemClick" with a copy of it.
class ShopItems : public MultipleIconSlot {
public:
    ShopItems(int rows = 3, int columns = 2);

    int putIn(const Ref<IIcon>& icon) override;
    Ref<IIcon> pullOut(int index) override;

protected:
    virtual void onCellTap(const Ref<IItemIcon>& cell);
};

/// A pager that fills a `ShopItems` with the cells of its page.
class PagingComponent : public PagingListComponent {
public:
    PagingComponent(const Ref<ShopItems>& grid, int pageSize);

    /// Starts at page 1.
    void setGoods(const std::vector<Ref<GoodsBasic>>& goods);
    const std::vector<Ref<GoodsBasic>>& goods() const { return goods_; }

protected:
    void fill() override;
    virtual Ref<IItemIcon> makeCell(const GoodsBasic& basic) const;
    /// Whether the cell goes into the grid; a page may then show fewer cells.
    virtual bool places(const GoodsBasic& /*basic*/) const { return true; }

    Ref<ShopItems> grid_;
    std::vector<Ref<GoodsBasic>> goods_;
    bool hasGoods_ = false;
};

} // namespace korivan
