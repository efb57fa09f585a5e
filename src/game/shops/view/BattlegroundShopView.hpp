/// The merit shops of the guild war and the demon tower: six goods a page, each bought by its own count and
/// button, and the merit that the player has to spend.
#pragma once

#include "game/shops/view/ShopItems.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class NewMallNumPage;
struct PointPurchase;

/// A good with its merit price, a count and a buy button that raises `buyEvent`.
class MeritShopItem : public ShopItem {
public:
    static constexpr double kMeritWidth = 232;

    MeritShopItem(int id, std::string name, int merit, const Event<PointPurchase>& buyEvent);

private:
    Ref<NewMallNumPage> count_;
};

class BattlegroundShopItem : public MeritShopItem {
public:
    BattlegroundShopItem(int id, std::string name, int merit);
};

class DemonTowerShopItem : public MeritShopItem {
public:
    DemonTowerShopItem(int id, std::string name, int merit);
};

/// A grid whose cells buy by their own controls: a tap on a cell does nothing.
class BattlegroundShopItems : public ShopItems {
protected:
    void onCellTap(const Ref<IItemIcon>& /*cell*/) override {}
};
using DemonTowerShopItems = BattlegroundShopItems;

class BattlegroundPagingComponent : public PagingComponent {
public:
    explicit BattlegroundPagingComponent(const Ref<ShopItems>& grid) : PagingComponent(grid, 6) {}

protected:
    Ref<IItemIcon> makeCell(const GoodsBasic& basic) const override;
};

class DemonTowerPagingComponent : public PagingComponent {
public:
    explicit DemonTowerPagingComponent(const Ref<ShopItems>& grid) : PagingComponent(grid, 6) {}

protected:
    Ref<IItemIcon> makeCell(const GoodsBasic& basic) const override;
};

/// What the two windows share: the grid, the pager and the line of points.
class MeritShopView : public PopContainer {
public:
    const Ref<PagingComponent>& pager() const { return pager_; }

protected:
    MeritShopView(const std::string& name, const std::string& pointsLabel);
    void setPager(Ref<PagingComponent> pager);
    void showPoints(int points);

    Ref<BattlegroundShopItems> grid_;

private:
    Ref<PagingComponent> pager_;
    Ref<CustomTextfield> points_;
};

/// The guild war's shop, which follows the player's merit.
class BattlegroundShopView : public MeritShopView {
public:
    BattlegroundShopView();

    /// Keeps the goods up to four levels above the role.
    void updateItems(const std::vector<Ref<GoodsBasic>>& goods);
    void updateGongxun();
};

/// The demon tower's shop, whose points its controller gives.
class DemonTowerShopView : public MeritShopView {
public:
    DemonTowerShopView();

    void updateItems(const std::vector<Ref<GoodsBasic>>& goods);
    void updatePoint(int total);
};

} // namespace korivan
