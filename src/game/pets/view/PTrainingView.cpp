/*
 * Lets the player choose how many items a pet trains with, and shows the training time and both
 * prices before the request goes out. Edits of the count run recalculate, which trims the number
 * in the field and then fills the three figures from costOf. The count is kept nowhere but in that
 * text field, so start reads it back from there. The pet given through setPetvo is held until the
 * window closes.
 */
#include "game/pets/view/PTrainingView.hpp"

#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "ui/controls/Control.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr int kMostWithCopper = 3;
// Divided by the level's rate to get the time one item lasts: 200 / (2.0 / 60) is 6000 seconds at
// level 10.
constexpr double kSecondsOfAnItemAtRateOne = 200;
constexpr double kSecondsPerGold = 600;
constexpr double kSecondsPerCopper = 0.4;
constexpr int kPayGold = 1;
constexpr int kPayCopper = 2;

/// Experience a minute by level; levels above 60 train as those of 60.
double rateOf(int level) {
    // Upper bounds are inclusive: level 10 still has 2.0 / 60, level 11 has 3.0 / 60. The
    // numerators must stay floating point, as 2 / 60 in integers is 0 and costOf divides by this
    // result.
    if (level <= 10) {
        return 2.0 / 60;
    }
    if (level <= 30) {
        return 3.0 / 60;
    }
    return level <= 40 ? 4.0 / 60 : 6.0 / 60;
}

// Rounds to the nearest whole number with halves going up: 6.67 gives 7, 3.33 gives 3, 2.5 gives
// 3.
int halvesUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// std::stoi throws on text without digits, so an emptied field has to be caught first and counts
// as 0. The digit filter and the limit of three characters set in the constructor keep the result
// between 0 and 999.
int numberIn(const CustomTextInput& input) {
    return input.text().empty() ? 0 : std::stoi(input.text());
}

} // namespace

PTrainingView::PTrainingView() {
    setName("petTrainingWindow");
    setSize(400, 430);
    setImageTitle("_pet_title");
    placeSymbol(*this, "commonBg1", 10, 10, 380, 410);
    addLabel(*this, "请放入胭脂数：", {.x = 30, .y = 30, .size = 15, .color = 0xFCBC08});
    addLabel(*this, "胭脂 x ", {.x = 30, .y = 64, .size = 15});
    klNum_ = place<CustomTextInput>(*this, 84, 60, 4);
    klNum_->setName("trainCount");
    klNum_->setStyle("upSkin", std::string("text_bg"));
    klNum_->setSize(56, 28);
    klNum_->setRestrict("0-9");
    klNum_->setMaxChars(3);
    klNum_->addEventListener(KeyboardEvent::KEY_UP, this, &PTrainingView::recalculate);
    klNum_->addEventListener(Control::CHANGE, this, &PTrainingView::recalculate);
    addLabel(*this, "= 可修炼时间为", {.x = 146, .y = 64, .size = 15});
    trainingTime_ = place<FrameText>(*this, 266, 60);
    trainingTime_->setName("trainingTime");
    trainingTime_->setWidth(100);
    addLabel(*this, "消耗方式：", {.x = 30, .y = 104, .size = 15, .color = 0xFCBC08});
    useGoldCB_ = addCheckBox(*this, "元宝：", {110, 104}, {this, &PTrainingView::onGold});
    useGoldCB_->setName("payGold");
    needGold_ = place<FrameText>(*this, 190, 100);
    needGold_->setName("goldCost");
    needGold_->setWidth(120);
    useCopperCB_ = addCheckBox(*this, "铜币：", {110, 136}, {this, &PTrainingView::onCopper});
    useCopperCB_->setName("payCopper");
    needCopper_ = place<FrameText>(*this, 190, 132);
    needCopper_->setName("copperCost");
    needCopper_->setWidth(120);
    // Note 4 spells out the limit of 3 with copper and the ban on automatic upgrades. Both are
    // enforced in code, by kMostWithCopper and the check box handlers, so text and code have to
    // change together.
    addLabel(
        *this,
        "修炼说明：\n1、女神修炼可离线增加女神经验。\n2、修炼中的女神无法出战。\n3、女神蕾丝对修炼无效。\n"
        "4、使用铜币修炼，一次性最多只能放入3个胭脂，且无法自动使用女神合欢散升级。",
        {.x = 30, .y = 176, .width = 340, .size = 13, .color = 0xFFFF00, .wrap = true, .leading = 4});
    useUpgradeGood_ =
        addCheckBox(*this, "自动使用女神合欢散升级", {30, 330}, {this, &PTrainingView::onAutoUpgrade});
    useUpgradeGood_->setName("autoUpgrade");
    addButton(*this, "开始修炼", {.x = 150, .y = 370, .width = 100, .height = 36, .name = "startTraining"},
              {this, &PTrainingView::start});
    useGoldCB_->setSelected(true);
    useUpgradeGood_->setSelected(true);
    resetView();
}

// Both prices come from the unrounded seconds of the whole batch, so rounding happens once. One
// item at level 30 lasts 4000 seconds and costs 7 gold or 10000 copper; three cost 20 gold, not
// 21.
PTrainingView::Cost PTrainingView::costOf(int level, int items) {
    const double seconds = items * kSecondsOfAnItemAtRateOne / rateOf(level);
    return {.seconds = halvesUp(seconds),
            .gold = halvesUp(seconds / kSecondsPerGold),
            .copper = halvesUp(seconds / kSecondsPerCopper)};
}

void PTrainingView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // Only closing drops the pet, so setPetvo may be called before the window opens. The figures
    // are reset both ways, while the check boxes keep their state.
    if (!shown) {
        pet_ = nullptr;
    }
    resetView();
}

void PTrainingView::resetView() {
    trainingTime_->setHtmlText("0");
    needGold_->setHtmlText("0");
    needCopper_->setHtmlText("0");
    klNum_->setText("0");
}

void PTrainingView::recalculate() {
    int count = numberIn(*klNum_);
    const int held = GoodsListManage::getInstance().getGoodsNumByTypeId(PItemType::PET_FEEDID);
    // The bag's stock is applied before the copper limit: with 5 held and 8 typed, the field goes
    // to 5 with a message and, if copper is selected, then to 3 without one.
    if (count > held) {
        count = held;
        klNum_->setText(std::to_string(count));
        toast(held == 0 ? std::string("背包中无胭脂") : StringTool::changeTxt("背包中只有{0}个胭脂", held));
    }
    if (useCopperCB_->selected() && count > kMostWithCopper) {
        count = kMostWithCopper;
        klNum_->setText(std::to_string(count));
    }
    // Without a pet the figures are those of level 1, so typing a count works before setPetvo.
    const Cost cost = costOf(pet_ ? pet_->f_level : 1, count);
    trainingTime_->setHtmlText(TimerUtil::formToTimeString(cost.seconds));
    needGold_->setHtmlText(std::to_string(cost.gold));
    needCopper_->setHtmlText(std::to_string(cost.copper));
}

void PTrainingView::onGold() {
    useCopperCB_->setSelected(false);
}

void PTrainingView::onCopper() {
    useGoldCB_->setSelected(false);
    // Runs while copper is already selected, so a count above 3 is cut down at once instead of at
    // the next key press.
    recalculate();
    useUpgradeGood_->setSelected(false);
}

void PTrainingView::onAutoUpgrade() {
    // Undoes a tick made while copper is selected, as copper and automatic upgrade exclude each
    // other.
    if (useCopperCB_->selected()) {
        useUpgradeGood_->setSelected(false);
    }
}

void PTrainingView::start() {
    const int count = numberIn(*klNum_);
    if (count == 0) {
        toast("未放入胭脂，不能开始");
        return;
    }
    if (pet_) {
        dispatcher.dispatchEvent(EventName::PET_TRAINING_START,
                                 CCMD41016{.a_petId = pet_->a_id,
                                           .b_feedNum = count,
                                           .c_payType = useGoldCB_->selected() ? kPayGold : kPayCopper,
                                           .d_isAutoUpgrade = useUpgradeGood_->selected() ? 1 : 0});
    }
    // Closing comes after the event because it clears the pet and the count. A count of 0 returned
    // earlier and leaves the window open.
    setIsPop(false);
}

} // namespace korivan
