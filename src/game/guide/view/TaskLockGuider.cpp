/*
 * Previews a feature tied to a level and offers its reward. setGuider chooses the preview for the
 * role's level and stores it in entry_ without drawing it; onClickWinIconHandler later fills the
 * window from entry_ and toggles it. fill also settles isClaimable_, which decides whether the
 * button announces a claim or merely closes the window.
 */
#include "game/guide/view/TaskLockGuider.hpp"

#include "game/guide/TaskGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/guide/view/guideIcons.hpp"
#include "game/role/ownRole.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kSize{370, 250};
constexpr Point kFeatureSlot{165, 26};
constexpr Point kSecondRewardSlot{190, 145};

std::string describe(const LockGuiderVo& entry, bool isClaimable) {
    std::string html =
        fmt::format("<font color='{}'>需要等级：{}级</font>\n{}\n<font color='#FFFF00'>注：{}</font>",
                    isClaimable ? "#00FF00" : "#FF0000", entry.level, entry.show, entry.tip);
    // A first reward with goodsId 0 is no item: it is told as a line of text here, and showRewards
    // draws no slots when it is the only reward.
    if (!entry.reward.empty() && entry.reward.front().goodsId == 0) {
        html += "\n奖励100绑定元宝";
    }
    return html;
}

} // namespace

TaskLockGuider::TaskLockGuider() {
    setName("taskLockGuider");
    setSize(kSize.x, kSize.y);
    setImageTitle("TaskGuider1");
    placeSymbol(*this, "commonBg1", 14, 18, kSize.x - 28, 176);
    placeSymbol(*this, "grideBg", kFeatureSlot.x, kFeatureSlot.y);
    text_ = addLabel(*this, "",
                     {.x = 20,
                      .y = 72,
                      .width = kSize.x - 40,
                      .size = 15,
                      .align = TextAlign::Center,
                      .wrap = true,
                      .leading = 4});
    // What changes with the entry goes into this layer, so that clearItems can empty it and leave
    // the plates, the text and the button in place.
    items_ = add<Sprite>();
    button_ =
        addButton(*this, "领取奖励", {.x = 135, .y = 201, .width = 100}, {this, &TaskLockGuider::onButton});
    setHasCloseBtn(true);
}

// When no preview is due, entry_ stays empty after the clear, and onClickWinIconHandler then does
// nothing.
void TaskLockGuider::setGuider() {
    clear();
    const int level = ownRole().lev();
    if (const LockGuiderVo* const entry = TaskGuideModel::getInstance().previewAt(level)) {
        setWinIcon(*entry);
    }
}

void TaskLockGuider::onClickWinIconHandler() {
    if (entry_) {
        // Filling on each click reads the role's level and career anew, so the window does not
        // show what held when the preview was chosen.
        fill(*entry_);
        togglePop();
    }
}

void TaskLockGuider::clear() {
    clearItems();
    text_->setText("");
    entry_.reset();
    if (isPop()) {
        setIsPop(false);
    }
}

void TaskLockGuider::clearItems() {
    for (const Ref<DisplayObject>& item : items_->children()) {
        item->dispose();
    }
    // Detached in one call after the loop, since removing children inside it could change the list
    // being walked.
    items_->removeChildren();
    goodsList_.clear();
}

void TaskLockGuider::fill(const LockGuiderVo& entry) {
    const PlayerBaseVo& role = ownRole();
    // The required level itself is enough: an entry of level 30 is claimable at 30 but not at 29.
    // The button goes by this stored value until the next fill.
    isClaimable_ = entry.level <= role.lev();
    clearItems();
    if (const int picture = entry.pictureFor(role.career); picture != 0) {
        addSlotPicture(*items_, kFeatureSlot, picture, entry.show);
    }
    text_->setHtmlText(describe(entry, isClaimable_));
    showRewards(entry, role.career);
    button_->setLabel(isClaimable_ ? "领取奖励" : "稍后领取");
}

// Draws one or two rewards and records in goodsList_ what was drawn. The second is either shared
// by all careers or picked for the role's own. If a template needed here is unknown, or the career
// has no reward, goodsList_ stays empty as clearItems left it, even though the slot plates are
// already there.
void TaskLockGuider::showRewards(const LockGuiderVo& entry, int career) {
    const std::vector<GoodsVo>& rewards = entry.reward;
    if (rewards.empty() || (rewards.size() == 1 && rewards[0].goodsId == 0)) {
        return;
    }
    placeSymbol(*items_, "grideBg", kFirstRewardSlot.x, kFirstRewardSlot.y);
    if (rewards.size() > 1) {
        placeSymbol(*items_, "grideBg", kSecondRewardSlot.x, kSecondRewardSlot.y);
    }
    if (!addSlotItem(*items_, kFirstRewardSlot, rewards[0].goodsId, rewards[0].num)) {
        return;
    }
    if (rewards.size() == 1) {
        goodsList_ = {rewards[0].goodsId};
    } else if (!entry.hasCareerRewards()) {
        if (addSlotItem(*items_, kSecondRewardSlot, rewards[1].goodsId, rewards[1].num)) {
            goodsList_ = {rewards[0].goodsId, rewards[1].goodsId};
        }
    } else if (const GoodsVo* const own = entry.rewardOfCareer(career)) {
        place<AwardItem>(*items_, kSecondRewardSlot.x, kSecondRewardSlot.y)
            ->setData(own->goodsId, AwardItem::kNoCount, true);
        goodsList_ = {rewards[0].goodsId, own->goodsId};
    }
}

void TaskLockGuider::onButton() {
    if (entry_ && isClaimable_) {
        // Claiming only sends out the entry's rank and leaves the window open. The test of entry_
        // guards the dereference, as clear may have dropped the preview.
        dispatcher.dispatchEvent(EventName::TASK_LOCK_GUIDER_SEND_LEVEL_DONE, entry_->rank);
    } else {
        setIsPop(false);
    }
}

} // namespace korivan
