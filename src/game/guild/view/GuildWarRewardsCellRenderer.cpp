/*
 * Draws one reward of the guild's stock as a row and lets the player hand out a chosen number of
 * it. The row follows the shared good through its change event, while the receiver is whoever is
 * chosen in the panel when the button is tapped.
 */
#include "game/guild/view/GuildWarRewardsCellRenderer.hpp"

#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "game/guild/view/GuildRewardsPanel.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/NewMallNumPage.hpp"

#include <fmt/format.h>

namespace korivan {

GuildWarRewardsCellRenderer::GuildWarRewardsCellRenderer(const Ref<GuildWarRewardsGoods>& good,
                                                         const GuildRewardsPanel& panel)
    : good_(good), panel_(panel) {
    setName(fmt::format("reward{}", good->typeId));
    placeSymbol(*this, "blessingMemberRowBg", 0, 0, kWidth, kHeight - 4);
    place<AwardItem>(*this, 6, 4)->setData(good->typeId, AwardItem::kNoCount);
    // The lookup may yield null for a type; the row then has no name but still works, since
    // assigning needs only the ids.
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(good->typeId);
    addLabel(*this, basic ? basic->goods_name : "", {.x = 50, .y = 4, .width = 120, .size = 13});
    num_ = addLabel(*this, "", {.x = 50, .y = 24, .size = 13, .color = 0xFFE38A, .name = "num"});
    count_ = place<NewMallNumPage>(*this, 180, 10);
    count_->setName("count");
    addButton(*this, "分配", {.x = 302, .y = 8, .width = 58, .height = 30, .name = "assign"},
              {this, &GuildWarRewardsCellRenderer::assign});
    good_->addEventListener(GuildWarRewardsGoods::REWARDS_NUM_CHANGE, this,
                            &GuildWarRewardsCellRenderer::showNum);
    // The event reports later changes only, so the first number is written by hand.
    showNum();
}

void GuildWarRewardsCellRenderer::showNum() {
    num_->setText(fmt::format("剩余：{}", good_->num()));
}

// Raises the request and leaves the remaining number alone; that text changes when the good
// reports a new count. Without a chosen member a toast asks for one and no event goes out.
void GuildWarRewardsCellRenderer::assign() {
    const GuildWarRewardsExploit* const member = panel_.chosenMember();
    if (member == nullptr) {
        toast("请先在左边选择成员");
        return;
    }
    bus().dispatchEvent(EventName::GUILD_REWARDS_ASSIGN, {.rewardType = good_->rewardType,
                                                          .playerId = member->id,
                                                          .typeId = good_->typeId,
                                                          .num = count_->value()});
}

} // namespace korivan
