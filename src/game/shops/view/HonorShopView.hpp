/// The two honour shops: six goods a page, each bought for honour by its own button, and the copper left.
#pragma once

#include "game/shops/view/ShopItems.hpp"
#include "ui/windows/IView.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class Copper;

/// A good with its honour price and a buy button that raises `buyEvent` with the template.
class HonorShopItem : public ShopItem {
public:
    HonorShopItem(int id, std::string name, int honour, const Event<int>& buyEvent);
};

/// A grid whose cells buy by their own buttons.
class HonorShopItems : public ShopItems {
protected:
    void onCellTap(const Ref<IItemIcon>& /*cell*/) override {}
};
using ZhuXianHonorShopItems = HonorShopItems;

class HonorPagingComponent : public PagingComponent {
public:
    HonorPagingComponent(const Ref<ShopItems>& grid, const Event<int>& buyEvent)
        : PagingComponent(grid, 6), buyEvent_(buyEvent) {}

protected:
    Ref<IItemIcon> makeCell(const GoodsBasic& basic) const override;

private:
    Event<int> buyEvent_;
};

class ZhuXianHonorPagingComponent : public HonorPagingComponent {
public:
    explicit ZhuXianHonorPagingComponent(const Ref<ShopItems>& grid);
};

/// What the two windows share.
class HonorShopBase : public PopContainer, public IView {
public:
    void updateItems(const std::vector<Ref<GoodsBasic>>& goods);
    void updateCopper(unsigned copper);
    void clearUp() override {}
    const Ref<PagingComponent>& pager() const { return pager_; }

protected:
    HonorShopBase(const std::string& name, const std::string& title);
    void setPager(Ref<PagingComponent> pager);

    Ref<HonorShopItems> grid_;

private:
    Ref<PagingComponent> pager_;
    Ref<Copper> copper_;
};

class HonorShopView : public HonorShopBase {
public:
    HonorShopView();
};

class ZhuXianHonorShopView : public HonorShopBase {
public:
    ZhuXianHonorShopView();
};

} // namespace korivan
