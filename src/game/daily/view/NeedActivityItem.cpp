/*
 * Draws one liveness box and raises ACTIVITY_LINGQU_BOX with its number when the claim button is
 * pressed. Pressing changes nothing here: label and button follow only from updateBoxState.
 */
#include "game/daily/view/NeedActivityItem.hpp"

#include "core/GameDispatcher.hpp"
#include "game/daily/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

// The numbers do not follow a box's progress, as claimed is 1 and claimable is 2, so test them for
// equality and not with greater or less.
constexpr int kTooLow = 0;
constexpr int kClaimed = 1;
constexpr int kClaimable = 2;

} // namespace

// The box number counts from 1 and both tables from 0: box 3 reads entry 2, item 31005 at 120
// liveness. A number outside 1 to 4 would read past the tables.
NeedActivityItem::NeedActivityItem(int boxType) : boxType_(boxType) {
    setName("box" + std::to_string(boxType));
    const int item = TYPE_OF_GOODID[boxType - 1];
    placeSymbol(*this, "grideBg", 0, 0);
    picture_ = place<PicLoadingContent>(*this, 2, 2, "assets/icon/goodsPic/" + std::to_string(item) + ".png",
                                        Callback<>{}, 36, 36);
    picture_->setName("boxPicture");
    tip_ = make<TipHelps>();
    tip_->setToolTips(picture_, GoodsListManage::getInstance().getBasicProp(item));
    needed_ =
        addLabel(*this, "需要活跃度：" + std::to_string(kNeeded[boxType - 1]), {.x = 46, .y = 0, .size = 14});
    claim_ =
        addButton(*this, "领取", {.x = 46, .y = 22, .width = 70, .height = 30, .style = 24, .name = "claim"},
                  {this, [this] { bus().dispatchEvent(EventName::ACTIVITY_LINGQU_BOX, boxType_); }});
    placeSymbol(*this, "npcLines", 0, 62, 150, 0);
}

// The state is stored before the switch, so an unknown value is reported by state() while the
// button stays as it was.
void NeedActivityItem::updateBoxState(int state) {
    state_ = state;
    switch (state) {
    case kTooLow:
        claim_->setLabel("领取");
        claim_->setEnabled(false);
        break;
    case kClaimed:
        claim_->setLabel("已领取");
        claim_->setEnabled(false);
        break;
    case kClaimable:
        claim_->setLabel("领取");
        claim_->setEnabled(true);
        break;
    default: break;
    }
}

void NeedActivityItem::dispose() {
    picture_->dispose();
    claim_->dispose();
    needed_->dispose();
    Sprite::dispose();
}

} // namespace korivan
