/// The NPC shop's window: the NPC's goods, the player's sellable items, and the areas of goods to buy and
/// items to sell, all moved by taps.
#pragma once

#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/windows/IView.hpp"
#include "ui/windows/PopContainer.hpp"

#include <cstdint>
#include <vector>

namespace korivan {

class Copper;
class CustomVScrollPane;
class IItemIcon;
class PagingComponent;
class ShopItems;

/// The sellable bag items; a tap asks for the item to go to the for-sale area.
class PlayerItemsSwap : public MultipleIconSlot {
public:
    explicit PlayerItemsSwap(int rows);
    int putIn(const Ref<IIcon>& icon) override;
};

/// Goods to buy; a tap on a cell takes it out.
class WaitToBuySwap : public MultipleIconSlot {
public:
    WaitToBuySwap();
    int putIn(const Ref<IIcon>& icon) override;
};

/// Bag items to sell; a tap on one sends it back.
class ForSaleSwap : public MultipleIconSlot {
public:
    ForSaleSwap();
    int putIn(const Ref<IIcon>& icon) override;
};

class ShopView : public PopContainer, public IView {
public:
    static constexpr int kAreaCells = 5;
    /// The count at which a merged set of potions stops growing.
    static constexpr int kFullSet = 40;

    ShopView();
    ~ShopView() override;

    void setIsPop(bool shown) override;
    void clearUp() override {}

    void updateShopItems(const std::vector<Ref<GoodsBasic>>& goods);
    void updatePlayerItems(const std::vector<Ref<GoodsInfo>>& items);
    void updateCopper(int copper, int lockCopper);
    void updateShopData(int npcId, int subtype, bool isBind);
    /// Totals stay within 0 and the largest amount a money field shows.
    void updateWaitToBuyTotal(std::int64_t change);
    void updateForSaleTotal(std::int64_t change);
    void putInToWaitToBuySwap(const Ref<IItemIcon>& icon);
    void putInToForSaleSwap(int index);
    void putBackToPlayerItemsSwap(const Ref<IItemIcon>& icon);
    void clear();
    void addGuider(int place);
    void removeGuider();

    const Ref<WaitToBuySwap>& waitToBuy() const { return waitToBuy_; }
    const Ref<ForSaleSwap>& forSale() const { return forSale_; }
    const Ref<PlayerItemsSwap>& playerItems() const { return playerItems_; }
    const Ref<PagingComponent>& pager() const { return pager_; }
    std::int64_t buyTotal() const { return buyAmount_; }
    std::int64_t saleTotal() const { return saleAmount_; }

private:
    void askToBuy();
    void askToSell();
    void raiseBuy();
    void raiseSale();
    void replacePlayerItems(int rows);
    void onPlayerItemOver(const MouseEvent& event);

    Ref<ShopItems> grid_;
    Ref<PagingComponent> pager_;
    Ref<CustomVScrollPane> pane_;
    Ref<PlayerItemsSwap> playerItems_;
    Ref<WaitToBuySwap> waitToBuy_;
    Ref<ForSaleSwap> forSale_;
    Ref<Copper> copper_;
    Ref<Copper> lockCopper_;
    Ref<Copper> buyTotal_;
    Ref<Copper> saleTotal_;
    std::int64_t buyAmount_ = 0;
    std::int64_t saleAmount_ = 0;
    int npcId_ = 0;
    int subtype_ = 0;
    bool isBind_ = false;
    bool shownBefore_ = false;
};

} // namespace korivan
