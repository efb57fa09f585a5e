/*
 * Lays reward icons out in a row and reports a size worked out from their number.
 */
#include "game/festivals/view/base/HuoDongGoodItems.hpp"

#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"
#include "ui/place.hpp"

namespace korivan {

HuoDongGoodItems::HuoDongGoodItems() {
    holder_ = add<Sprite>();
}

void HuoDongGoodItems::setData(const HuoDongGifts& goods) {
    // Items are disposed here because taking them off the holder is a separate step.
    for (const Ref<HuoDongBaseGoodItem>& item : std::exchange(items_, {})) {
        item->dispose();
    }
    holder_->removeChildren();
    for (std::size_t i = 0; i < goods.size(); ++i) {
        items_.push_back(place<HuoDongBaseGoodItem>(*holder_, kStep * static_cast<double>(i), 0, goods[i]));
    }
}

double HuoDongGoodItems::width() const {
    // The last icon adds its own side, not a full step: three icons give 60 * 2 + 40 = 160.
    return items_.empty() ? 0 : kStep * static_cast<double>(items_.size() - 1) + HuoDongBaseGoodItem::kSide;
}

double HuoDongGoodItems::height() const {
    return items_.empty() ? 0 : HuoDongBaseGoodItem::kSide;
}

} // namespace korivan
