/// A cell of the warehouse: a press selects it, and a double tap or a drag to the bag takes the stack out.
#pragma once

#include "game/bag/view/ItemCell.hpp"

namespace korivan {

class TipHelps;
struct GoodsDetailChange;

class WareHouseItem : public ItemCell {
public:
    static constexpr int kCellsAPage = 36;

    /// Goes to the place of that cell of the page, from 1, in the window.
    WareHouseItem(const Ref<GoodsInfo>& item, int sitNum);

    void dispose() override;

    const int mySitNum;

private:
    void onPress();
    void onRelease(const MouseEvent& event);
    void takeOut();
    void askForDetail();
    void onDetail(const GoodsDetailChange& change);
    Ref<DisplayObject> tooltipPicture() const;

    Ref<TipHelps> myTip_;
};

} // namespace korivan
