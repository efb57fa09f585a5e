/*
 * Draws one reward cell and builds its icon anew whenever the count changes.
 */
#include "game/festivals/view/base/HuoDongBaseGoodItem.hpp"

#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kIconInset = 2;

} // namespace

HuoDongBaseGoodItem::HuoDongBaseGoodItem(const HuoDongGoodVO& good) : good_(good) {
    placeSymbol(*this, "grideBg", 0, 0, kSide, kSide);
    showItem();
}

void HuoDongBaseGoodItem::setNum(int num) {
    good_.num = num;
    showItem();
}

void HuoDongBaseGoodItem::showItem() {
    if (icon_) {
        icon_->dispose();
        removeChild(icon_);
    }
    icon_ = place<AwardItem>(*this, kIconInset, kIconInset);
    icon_->setName("goodIcon");
    // A count of 1 or less is shown without a number: 5 shows 5, while 1 and 0 show none.
    icon_->setData(good_.id, good_.num > 1 ? good_.num : AwardItem::kNoCount, true);
}

} // namespace korivan
