/*
 * Lays out one reward entry from a copy of its data and turns taps into events on the game's bus.
 * The constructor fixes texts, links and button state, so a changed entry needs a new row. A tap
 * on a related achievement sends its id, and a tap on the button sends a claim naming the entry
 * and its list; neither changes the row itself.
 */
#include "game/achievements/view/AchieveTreasureItem.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/achievements/events.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <string>

namespace korivan {
namespace {

constexpr int kCompleted = 1;
/// The list a claim names: 1 the newcomer rewards, any other the achievement rewards.
constexpr int kNewcomerList = 1;
constexpr int kAchievementList = 0;

// Each link carries its achievement's id after "event:", which jump reads back as a number. Ids
// without a definition are skipped, and when none is left the result is empty, without the
// heading.
std::string relatedLinks(const std::vector<std::string>& ids) {
    const AchievementModel& model = AchievementModel::getInstance();
    std::string links;
    for (const std::string& id : ids) {
        const AchievementVo* const found = model.definition(number::parseInt(id));
        if (found == nullptr) {
            continue;
        }
        links += "<a href='event:" + std::to_string(found->id) + "'><font color='#00FF00'><u>" +
                 text::escapeMarkup(found->name) + "</u></font></a>  ";
    }
    return links.empty() ? "" : "相关成就：" + links;
}

} // namespace

AchieveTreasureItem::AchieveTreasureItem(const AchieveTreasureVo& data) : data_(data) {
    setName("treasure" + std::to_string(data.id));
    // The background stops 4 short of the height that the row reports, which leaves a gap at its
    // foot.
    placeSymbol(*this, "AchievementTreasureItemBg", 0, 0, kWidth, kHeight - 4);
    addLabel(*this, data.name,
             {.x = 12, .y = 8, .width = 300, .color = 0xFFCC00, .bold = true, .name = "name"});
    addHtmlLabel(*this, data.info,
                 {.x = 12, .y = 34, .width = 300, .size = 14, .wrap = true, .name = "info"});
    addHtmlLabel(*this, relatedLinks(data.idGroup),
                 {.x = 330, .y = 10, .width = 240, .size = 14, .wrap = true, .name = "related"},
                 {this, &AchieveTreasureItem::jump});
    // An entry without goods leaves reward_ null, which dispose has to check for.
    if (data.goodsId > 0) {
        reward_ = place<AwardItem>(*this, 586, 14);
        reward_->setData(data.goodsId, 1);
    }
    const bool isClaimed = data.rewards == kClaimed;
    const bool isDone = data.complete == kCompleted;
    // Claimed is tested before done, so a finished entry whose reward was taken reads as claimed.
    // The button is enabled in one of the three states: done and not yet claimed.
    const char* const label = isClaimed ? "已领取" : (isDone ? "领取奖励" : "未完成");
    claimBtn_ = addButton(*this, label, {.x = 645, .y = 20, .width = 86, .name = "claim"},
                          {this, &AchieveTreasureItem::claim});
    claimBtn_->setEnabled(isDone && !isClaimed);
}

void AchieveTreasureItem::claim() {
    // The entry's id is looked up as an achievement to learn its kind; one without a definition is
    // claimed from the achievement list.
    const AchievementVo* const found = AchievementModel::getInstance().definition(data_.id);
    const bool isNewcomer = found != nullptr && found->typeId == AchievementVo::kNewcomerKind;
    bus().dispatchEvent(EventName::ACHIEVEMENT_GET_TREASURE_REWARDS,
                        {.type = isNewcomer ? kNewcomerList : kAchievementList, .id = data_.id});
}

void AchieveTreasureItem::jump(const TextEvent& link) {
    bus().dispatchEvent(EventName::ACHIEVEMENT_TREASURE_JUMP_TO_ACHIEVEDETAIL, number::parseInt(link.text));
}

void AchieveTreasureItem::dispose() {
    // The reward icon is disposed while it is still a child of the row, before the children are
    // removed.
    if (reward_) {
        reward_->dispose();
    }
    removeChildren();
    Sprite::dispose();
}

} // namespace korivan
