/*
 * Builds the form for offering a quest for hire and turns its contents into one HIRE_RELEASED
 * event. setData() stores the quests, listQuests() refills the quest list for the chosen kind, and
 * a change of kind, quest or term ends in showFee(). Rewards arrive through setGoodsSprite() and
 * go back to the filter through giveBack(), and showRewards() redraws the icons from rewards_
 * after either. publish() checks the form, sends the offer and then hides the window. Hiding
 * empties the rewards, so the event has to go out first.
 */
#include "game/quests/view/HireTaskReleasedView.hpp"

#include "base/number.hpp"
#include "game/quests/events.hpp"
#include "game/quests/hireRecords.hpp"
#include "game/quests/view/BagFilterView.hpp"
#include "ui/StageProxy.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/icons/BagFilterGoodsVo.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>
#include <limits>

namespace korivan {
namespace {

// Taken from the filter's own constants, because setIsPop() places the two windows as a pair.
constexpr double kWidth = BagFilterView::kNeighbourWidth;
constexpr double kHeight = 420;
constexpr double kLeft = 26;
constexpr std::uint32_t kCaptionColor = 0xF0D080;
// The number of slots is also the limit on rewards_. A third slot would need a third name in
// addRewards() and a third pair of fields in publish().
constexpr std::array kSlots{Point{130, 160}, Point{310, 160}};

// These values tell the entries of the kind list apart in listQuests(). They are not part of the
// published offer.
constexpr int kDungeonKind = 2;
constexpr int kGuildKind = 3;
/// The fee for each level of the quest and for each started span of the term.
constexpr int kFeePerLevel = 350;
// The terms on offer, 6, 12 and 24, are multiples of this, so the division in showFee() leaves no
// remainder.
constexpr int kFeeSpanHours = 6;

// Needs a list with a selected entry, as it dereferences without a check. The kind, term and
// currency lists have fixed entries; the quest list can be empty and goes through selectedQuest()
// instead.
int valueOf(const Ref<CustomComboBox>& choice) {
    return choice->selectedItem()->as<int>();
}

} // namespace

// Not modal: the board behind keeps its own close button, which takes the publisher and the filter with it.
HireTaskReleasedView::HireTaskReleasedView() : PopContainer(1, true) {
    setName("hirePublisher");
    setSize(kWidth, kHeight);
    setImageTitle("task_hire_releasedTitle");
    addQuestChoice();
    addRewards();
    addLabel(*this,
             "\t每天最多发布3次雇佣，接受3个雇佣。发布雇佣和接受雇佣的最低等级均为30级。"
             "发布雇佣前玩家必须行接受此任务。雇佣人选择雇佣时间和奖励后，扣除一定手续费便可成功发布雇佣。",
             {.x = kLeft - 6,
              .y = 294,
              .width = kWidth - 40,
              .size = 13,
              .color = 0xB8CCC0,
              .wrap = true,
              .leading = 3});
    addButton(*this, "确定", {.x = 110, .y = 370}, {this, &HireTaskReleasedView::publish});
    addButton(*this, "取消", {.x = 247, .y = 370}, {this, [this] { setIsPop(false); }});
}

void HireTaskReleasedView::addQuestChoice() {
    const Callback<> updateFee{this, &HireTaskReleasedView::showFee};
    placeSymbol(*this, "commonBg1", 14, 28, kWidth - 28, 94);
    kind_ = addChoice("kind", {kLeft, 36, 130, 36}, {{"副本任务", kDungeonKind}, {"帮派任务", kGuildKind}},
                      {this, &HireTaskReleasedView::listQuests});
    quest_ = addChoice("quest", {166, 36, 248, 36}, {}, updateFee);
    addLabel(*this, "雇佣期限：", {.x = kLeft, .y = 85});
    term_ = addChoice("term", {110, 78, 80, 36}, {{"6", 6}, {"12", 12}, {"24", 24}}, updateFee);
    addLabel(*this, "手续费：", {.x = 210, .y = 85});
    fee_ = addNumberField("fee", {278, 81, 110, 30}, 15);
    // The server works the fee out for itself, so typing another would only mislead.
    fee_->setEditable(false);
    placeSymbol(*this, "icon_copper", 393, 86);
}

void HireTaskReleasedView::addRewards() {
    placeSymbol(*this, "commonBg1", 14, 128, kWidth - 28, 158);
    addLabel(*this, "请放入雇佣的道具奖励", {.x = kLeft, .y = 134, .color = kCaptionColor});
    // Read with at() for each slot, so there must be at least as many names as slots.
    constexpr std::array kNames{"奖励一", "奖励二"};
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
        const Point at = kSlots.at(slot);
        addLabel(*this, kNames.at(slot), {.x = at.x - 60, .y = at.y + 9});
        placeSymbol(*this, "grideBg", at.x, at.y);
    }
    addLabel(*this, "雇佣金钱奖励", {.x = kLeft, .y = 210, .color = kCaptionColor});
    // Twelve digits can exceed a 32-bit integer, which is why publish() checks the amount before
    // converting it.
    amount_ = addNumberField("amount", {70, 241, 150, 30}, 12);
    // Both icons share one place, and showCurrency() leaves one of them visible.
    copperIcon_ = placeSymbol(*this, "icon_copper", 226, 246);
    goldIcon_ = placeSymbol(*this, "icon_gold", 226, 246);
    currency_ =
        addChoice("currency", {256, 238, 95, 36}, {{"铜钱", HireMoney::kCopper}, {"元宝", HireMoney::kGold}},
                  {this, &HireTaskReleasedView::showCurrency});
    // addChoice() makes its first selection without calling back, so the icons have to be set once
    // by hand.
    showCurrency();
}

Ref<CustomComboBox> HireTaskReleasedView::addChoice(std::string name, Rect box, std::vector<ListItem> items,
                                                    const Callback<>& onChange) {
    const auto choice = place<CustomComboBox>(*this, box.x, box.y);
    choice->setName(std::move(name));
    choice->setSize(box.width, box.height);
    choice->setItems(std::move(items));
    choice->setSelectedIndex(0);
    // Attached after the first selection, so that it cannot reach onChange while the form is half
    // built: listQuests() needs quest_, and showFee() needs fee_, which are made later than the
    // list of kinds.
    choice->addEventListener(Control::CHANGE, this, [onChange] { onChange(); });
    return choice;
}

Ref<CustomTextInput> HireTaskReleasedView::addNumberField(std::string name, Rect box, int digits) {
    const auto field = place<CustomTextInput>(*this, box.x, box.y);
    field->setName(std::move(name));
    field->setSize(box.width, box.height);
    field->setRestrict("0-9");
    field->setMaxChars(digits);
    field->setText("0");
    return field;
}

void HireTaskReleasedView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        // Centres both windows together: the left edge lies at half of what the screen leaves
        // beside their joint width, less the pair shift. Widths and shift are unscaled, hence the
        // factor scaleX().
        setX((StageProxy::width() - (kWidth + BagFilterView::kWidth) * scaleX()) / 2 -
             BagFilterView::kPairShift * scaleX());
        return;
    }
    // The rewards are dropped without HIRE_ADD_GOODS_TO_FILTER, since the filter is told to close
    // just below. The chosen quest, term and currency are kept.
    rewards_.clear();
    showRewards();
    amount_->setText("0");
    dispatcher.dispatchEvent(EventName::BAG_CLOSE_FILTER_VIEW);
}

void HireTaskReleasedView::setData(HireableTasks quests) {
    quests_ = std::move(quests);
    listQuests();
}

// Each entry carries the quest itself, so selectedQuest() needs no lookup by name or index. The
// fee is refreshed directly at the end, which also covers a kind without quests.
void HireTaskReleasedView::listQuests() {
    std::vector<ListItem> items;
    for (const Ref<TaskVO>& quest :
         valueOf(kind_) == kDungeonKind ? quests_.copyTaskArr : quests_.clanTaskArr) {
        items.push_back({quest->taskName, quest});
    }
    quest_->setItems(std::move(items));
    quest_->setSelectedIndex(0);
    showFee();
}

// Null when no quest is selected. showFee() then shows 0, and publish() refuses.
Ref<TaskVO> HireTaskReleasedView::selectedQuest() const {
    const ListItem* const item = quest_->selectedItem();
    return item != nullptr ? item->as<Ref<TaskVO>>() : nullptr;
}

void HireTaskReleasedView::showFee() {
    const Ref<TaskVO> quest = selectedQuest();
    // For a quest of level 30 and a term of 12 hours: 12 / 6 = 2 spans, times 350, times 30, gives
    // 21000.
    fee_->setText(std::to_string(quest ? valueOf(term_) / kFeeSpanHours * kFeePerLevel * quest->level : 0));
}

void HireTaskReleasedView::showCurrency() {
    copperIcon_->setVisible(valueOf(currency_) == HireMoney::kCopper);
    goldIcon_->setVisible(valueOf(currency_) == HireMoney::kGold);
}

void HireTaskReleasedView::setGoodsSprite(const Ref<BagFilterGoodsVo>& reward) {
    rewards_.insert(rewards_.begin(), reward);
    if (rewards_.size() > kSlots.size()) {
        // With B and A in the slots, adding C makes C, B, A. Index 2 is then A, the oldest, and
        // giveBack() returns it and redraws, so the other branch is not needed.
        giveBack(kSlots.size());
    } else {
        showRewards();
    }
    // Sent after any surplus reward has gone back, so the list holds just what is still in the
    // slots.
    dispatcher.dispatchEvent(EventName::HIRE_DEL_GOODS, rewards_);
}

void HireTaskReleasedView::giveBack(std::size_t slot) {
    // This reference keeps the reward at hand for the event after it has left the list. The slot
    // must be in use, or at() throws.
    const Ref<BagFilterGoodsVo> reward = rewards_.at(slot);
    std::erase(rewards_, reward);
    showRewards();
    dispatcher.dispatchEvent(EventName::HIRE_ADD_GOODS_TO_FILTER, reward);
}

void HireTaskReleasedView::showRewards() {
    // The icons are rebuilt from scratch because each tap handler remembers its slot number. When
    // slot 0 is given back, the reward from slot 1 moves to 0, and its old handler would point
    // past the end.
    for (const Ref<AwardItem>& icon : std::exchange(rewardIcons_, {})) {
        icon->removeFromParent();
        icon->dispose();
    }
    for (std::size_t slot = 0; slot < rewards_.size(); ++slot) {
        const auto icon =
            rewardIcons_.emplace_back(place<AwardItem>(*this, kSlots.at(slot).x, kSlots.at(slot).y));
        icon->setName("reward" + std::to_string(slot + 1));
        onTap(icon, {this, [this, slot] { giveBack(slot); }});
        icon->setData(rewards_[slot]->goodsId, rewards_[slot]->goodsNum);
    }
}

void HireTaskReleasedView::publish() {
    const Ref<TaskVO> quest = selectedQuest();
    // Held as a double until the range check has passed. 2147483647 is still accepted, and one
    // more is refused.
    const double amount = number::parse(amount_->text());
    if (!quest) {
        Message::show("您无可雇佣的任务");
        return;
    }
    if (amount > std::numeric_limits<std::int32_t>::max()) {
        Message::show("金钱奖励数额过大");
        return;
    }
    // Either money or a single item is enough for an offer.
    if (amount == 0 && rewards_.empty()) {
        Message::show("您必须放入一种奖励");
        return;
    }
    // An unused slot is sent as id 0 and, through countIn, as number 0. With one reward, it is the
    // second pair that stays at zero.
    const auto idIn = [this](std::size_t slot) {
        return slot < rewards_.size() ? rewards_[slot]->goodsId : 0;
    };
    const auto countIn = [this](std::size_t slot) {
        return slot < rewards_.size() ? rewards_[slot]->goodsNum : 0;
    };
    dispatcher.dispatchEvent(EventName::HIRE_RELEASED, {.taskId = quest->id,
                                                        .time = valueOf(term_),
                                                        .rewardsId1 = idIn(0),
                                                        .rewardsNum1 = countIn(0),
                                                        .rewardsId2 = idIn(1),
                                                        .rewardsNum2 = countIn(1),
                                                        .rewardsMoneyType = valueOf(currency_),
                                                        .rewardsMoneyNum = number::toInt(amount)});
    setIsPop(false);
}

} // namespace korivan
