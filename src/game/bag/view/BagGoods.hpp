/// A cell of the backpack: a tap opens its tooltip, and holding it starts a drag.
#pragma once

#include "game/bag/view/ItemCell.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class Shape;
class TipHelps;
struct GoodsDetailChange;

class BagGoods : public ItemCell {
public:
    // These bubble up to the window.
    static constexpr Event<Ref<GoodsInfo>> SELECTED{"bagGoodsSelected"};
    static constexpr Event<Ref<GoodsInfo>> MENU_WANTED{"bagGoodsMenuWanted"};
    static constexpr Event<> HELD{"bagGoodsHeld"};

    explicit BagGoods(const Ref<GoodsInfo>& item);

    /// Goes to the place of the item's present cell.
    void updateXY();
    /// A disabled cell is covered, and takes no touches.
    bool enabled() const { return mouseEnabled(); }
    void setEnabled(bool enabled);
    void dispose() override;

private:
    void onTap(const MouseEvent& event);
    void onPress();
    void onHeld();
    void onRelease(const MouseEvent& event);
    void drop(const MouseEvent& event);
    void endPress();
    void onDetail(const GoodsDetailChange& change);
    void refreshTip();

    Ref<TipHelps> myTip_;
    Ref<Shape> cover_;
    OneShot holdDelay_;
};

} // namespace korivan
