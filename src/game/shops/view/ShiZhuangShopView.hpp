/// The fashion shop of an NPC, eight fashions a page, and the preview that turns one fashion on a figure.
#pragma once

#include "game/shops/view/ShopItems.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class ArtClip;
class CustomButton;

/// A fashion with its design-sheet price, a buy button and a preview button.
class ShiZhuangShopItem : public ShopItem {
public:
    ShiZhuangShopItem(int id, std::string name, int price, int sheets);
};

/// The shop grid, whose cells buy by their own buttons.
class ShiZhuangShopItems : public ShopItems {
public:
    ShiZhuangShopItems() : ShopItems(4, 2) {}

protected:
    void onCellTap(const Ref<IItemIcon>& /*cell*/) override {}
};

class ShiZhuangPagingComponent : public PagingComponent {
public:
    static constexpr int kPageSize = 8;

    explicit ShiZhuangPagingComponent(const Ref<ShopItems>& grid) : PagingComponent(grid, kPageSize) {}

protected:
    Ref<IItemIcon> makeCell(const GoodsBasic& basic) const override;
    bool places(const GoodsBasic& basic) const override;
};

class ShiZhuangShopView : public PopContainer {
public:
    ShiZhuangShopView();

    void updateItems(const std::vector<Ref<GoodsBasic>>& fashions);
    const Ref<ShiZhuangPagingComponent>& pager() const { return pager_; }

private:
    void toggleFilter();

    Ref<ShiZhuangShopItems> grid_;
    Ref<ShiZhuangPagingComponent> pager_;
    Ref<CustomButton> filter_;
};

class ShiZhuangPreview : public PopContainer {
public:
    ShiZhuangPreview();

    void show(int id);
    int angle() const { return angle_; }
    /// Its first showing puts it to the right of this window, top edges level, as far as the screen allows.
    void placeBeside(const Ref<DisplayObject>& window) { beside_ = window; }

private:
    void onFigureArrived();
    void turn(int by);
    void showAngle();

    Ref<Sprite> rig_;
    Ref<ArtClip> figure_;
    Weak<DisplayObject> beside_;
    int angle_ = 1;
    bool shownBefore_ = false;
};

} // namespace korivan
