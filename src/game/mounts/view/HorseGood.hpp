/// A cell of the add-mount list: the mount item's picture, its name in its colour and its strengthening.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class GoodsInfo;

class HorseGood : public Sprite {
public:
    static constexpr double kWidth = 136;
    static constexpr double kHeight = 50;

    HorseGood();

    /// `category` is the workshop's: 1 shows the strengthening count.
    void setData(const Ref<GoodsInfo>& item, int category);
    const Ref<GoodsInfo>& data() const { return item_; }
    void selected(bool on);
    double width() const override { return kWidth; }
    double height() const override { return kHeight; }

private:
    Ref<GoodsInfo> item_;
    Ref<DisplayObject> highlight_;
};

} // namespace korivan
