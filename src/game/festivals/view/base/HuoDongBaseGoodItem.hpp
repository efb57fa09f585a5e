/// One reward of a festival page: the item's picture in its cell, its count and its tooltip.
#pragma once

#include "display/Sprite.hpp"
#include "game/festivals/HuoDongItemVO.hpp"

namespace korivan {

class AwardItem;

class HuoDongBaseGoodItem : public Sprite {
public:
    static constexpr double kSide = 40;

    explicit HuoDongBaseGoodItem(const HuoDongGoodVO& good);

    const HuoDongGoodVO& good() const { return good_; }
    /// Shows another count of the same item.
    void setNum(int num);
    double width() const override { return kSide; }
    double height() const override { return kSide; }

private:
    void showItem();

    HuoDongGoodVO good_;
    Ref<AwardItem> icon_;
};

} // namespace korivan
