/// A row of festival rewards, one icon every 60 pixels.
#pragma once

#include "display/Sprite.hpp"
#include "game/festivals/HuoDongItemVO.hpp"

namespace korivan {

class HuoDongBaseGoodItem;

class HuoDongGoodItems : public Sprite {
public:
    static constexpr double kStep = 60;

    HuoDongGoodItems();

    /// Replaces the icons; an empty list leaves the row empty.
    void setData(const HuoDongGifts& goods);
    const std::vector<Ref<HuoDongBaseGoodItem>>& items() const { return items_; }
    /// The width of the icons shown, 0 when empty.
    double width() const override;
    double height() const override;

private:
    Ref<Sprite> holder_;
    std::vector<Ref<HuoDongBaseGoodItem>> items_;
};

} // namespace korivan
