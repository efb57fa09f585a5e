/// The backpack window: page tabs over a grid of cells, the money, and the sort and VIP buttons.
#pragma once

#include "game/shell/drop/dropTargets.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BagCreate;
class BagItemMenu;
class BagSeleteGoods;
class BagTabBar;

/// Using an item raises `EventName::PACK_CHANGE` on the window itself.
class BagView : public PopContainer, public IBagDropTarget {
public:
    static constexpr Event<> BAG_ORDER{"bagOrder"};
    static constexpr Event<> OPEN_SELL{"openSell"};

    BagView();
    ~BagView() override;

    /// Also makes room for a neighbouring window, or gives it back.
    void setIsPop(bool shown) override;
    /// Draws the shown page again.
    void OpenBag();

    /// The capacity in cells.
    int gridNumber() const;
    void setGridNumber(int cells);

    /// Puts the novice guide's marker on the item that it points at.
    void setGuide();
    /// Closes all windows once the guided item has been used, unless a main quest is under way.
    void autoCloseWindowByGoodsId(int id);

    int selectedTab() const override { return 0; }
    /// -1 until a tab has been selected.
    int thePage() const override { return thePage_; }
    Ref<DisplayObjectContainer> itemLayer() const override;

    Ref<Sprite> bg;
    Ref<BagCreate> bagCreate;
    Ref<BagTabBar> bagTarBar;
    Ref<BagSeleteGoods> seleteGood;
    /// 0 for none.
    int currentGuideGoodsId = 0;

private:
    void buildGrid();
    void buildMoney();
    void showPage(int tab);

    Ref<BagItemMenu> menu_;
    int thePage_ = -1;
};

} // namespace korivan
