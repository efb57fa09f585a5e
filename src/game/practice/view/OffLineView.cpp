/*
 * Prices a practice run, checks the player's money before asking for it, and counts the run down.
 * A status reply enters through `setData`, which keeps the prices, refills the list of hours and
 * refreshes the estimate. Button presses only raise bus events; the replies come back through
 * `startPractice`, `stopPractice` and `speedPractice`, which store the new balances and restart or
 * end the timer. `remainTimeInt_` holds the seconds left and ties these paths together. When a
 * countdown ends with the window shown, a fresh status is requested a second later.
 */
#include "game/practice/view/OffLineView.hpp"

#include "core/Tools.hpp"
#include "game/leisure/events.hpp"
#include "game/practice/events.hpp"
#include "game/practice/practicePrices.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Timer.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kSecondMs = 1000;
constexpr int kSecondsAMinute = 60;
constexpr int kMinutesAnHour = 60;
constexpr int kMostHours = 24;
/// A longer time is not a run's.
constexpr int kTimeLimit = 86402;
constexpr const char* kNoTime = "00:00:00";
/// The money choices, in the order they join their group.
constexpr int kCopperChoice = 0;
constexpr int kGoldChoice = 1;

constexpr std::uint32_t kCaptionColor = 0xF3E3B5;
constexpr std::uint32_t kValueColor = 0xFFE36A;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr double kChoiceX = 246;
constexpr double kButtonX = 478;

constexpr const char* kRules =
    "1.每天最多修炼<font color = '#00FF00'>24小时</font>; \n"
    "2.实际修炼费用每<font color = '#00FF00'>1分钟</font>扣取<font color = '#00FF00'>1次</font>，"
    "不足<font color = '#00FF00'>1分钟</font>按<font color = '#00FF00'>1分钟</font>计算；\n"
    "3.修炼时，每分钟获得<font color = '#00FF00'>一次经验</font>，不足<font color = '#00FF00'>1分钟</font>无任何收益。";

// The player's own record: presses are checked against its balances, and replies write the new
// ones back.
PlayerInfoVo& purse() {
    return *RoleManager::getInstance().roleInfo;
}

Ref<CustomTextfield> addValue(Sprite& window, const char* name, double x, double y) {
    return addLabel(window, "0", {.x = x, .y = y, .color = kValueColor, .name = name});
}

Ref<CustomTextfield> addAmount(Sprite& window, const char* name, const char* icon, double x, double y) {
    constexpr double kIconWidth = 22;
    placeSymbol(window, icon, x, y + 1);
    return addValue(window, name, x + kIconWidth, y);
}

void addCaption(Sprite& window, const char* text, double x, double y) {
    addLabel(window, text, {.x = x, .y = y, .color = kCaptionColor});
}

void showNumber(CustomTextfield& field, std::int64_t value) {
    field.setText(std::to_string(value));
}

} // namespace

OffLineView::OffLineView() : timer_(make<Timer>(kSecondMs)) {
    setSize(600, 430);
    setImageTitle("offline_title");
    placeSymbol(*this, "offline_panels");
    addHtmlLabel(*this, kRules,
                 {.x = 26, .y = 38, .width = 550, .wrap = true, .leading = 4, .name = "textHead"});
    buildSummary();
    buildRunChoice();
    buildSpeedChoice();
    // Stays after the builders: it fills the combo box, whose change handler writes to labels made
    // in `buildSummary` and `buildRunChoice`. Until the first status arrives, 24 hours are on
    // offer with 1 chosen.
    offerHours(kMostHours * kMinutesAnHour, 1);
    showRunning(false);

    timer_->onTick({this, &OffLineView::onTick});
    timer_->onComplete({this, &OffLineView::endCountdown});
    // Closing stops the ticks but keeps `remainTimeInt_`; the status fetched on the next opening
    // sets the time anew.
    addEventListener(CLOSE_CONTAINER, timer_, &Timer::stop);
    ownRole().addEventListener(LiveThingVo::CHANGELEV, this, &OffLineView::onLevelChanged);
}

void OffLineView::buildSummary() {
    constexpr double kRowPitch = 34;
    double y = 228;
    // `std::exchange` hands the value its row's `y` and moves on by the pitch, so the four rows
    // stand at 228, 262, 296 and 330. The caption must be placed first, while `y` still names the
    // current row.
    const auto addRow = [this, &y](const char* caption, const char* name) {
        addCaption(*this, caption, 24, y);
        return addValue(*this, name, 138, std::exchange(y, y + kRowPitch));
    };
    currentLevel_ = addRow("当前等级：", "currentLevel");
    getSpirit_ = addRow("预计获得灵力：", "getSpirit");
    getExp_ = addRow("预计获得经验：", "getExp");
    targetLevel_ = addRow("目标等级：", "targetLevel");

    addCaption(*this, "当前元宝数：", 24, 388);
    placeSymbol(*this, "text_bg", 126, 385, 130, 28);
    currentGoldNum_ = addAmount(*this, "currentGoldNum", "icon_gold", 131, 388);
}

void OffLineView::buildRunChoice() {
    addCaption(*this, "请输入修炼时间：", kChoiceX, 135);
    chooseTime_ = place<CustomComboBox>(*this, 384, 128);
    chooseTime_->setName("chooseTime");
    chooseTime_->addEventListener(Control::CHANGE, this, [this] { showEstimate(chosenHours()); });

    useGroup_ = make<RadioButtonGroup>();
    // Copper has to join the group before gold: `setData` selects by index, with 0 for copper and
    // 1 for gold. The `value` of each button is what the start request carries.
    const auto useCopper = addRadioButton(*this, useGroup_, "花费铜钱", {kChoiceX, 168});
    useCopper->value = CCMD33001::kCopper;
    useCopper->setName("useCopper");
    copperNum_ = addAmount(*this, "copperNum", "icon_copper", 362, 173);
    const auto useGold = addRadioButton(*this, useGroup_, "花费元宝", {kChoiceX, 200});
    useGold->value = CCMD33001::kGold;
    useGold->setName("useGold");
    useGold->setSelected(true);
    goldNum_ = addAmount(*this, "goldNum", "icon_gold", 362, 205);
    addLabel(*this, "(奖励加成10%)", {.x = 468, .y = 206, .size = 15, .color = kGreen});

    addCaption(*this, "剩余时间：", kChoiceX, 246);
    placeSymbol(*this, "text_bg", 332, 242, 130, 30);
    remainTime_ = addLabel(*this, kNoTime,
                           {.x = 332,
                            .y = 246,
                            .width = 130,
                            .color = kGreen,
                            .align = TextAlign::Center,
                            .name = "remainTime"});
    // Both buttons share one place; `showRunning` shows one and hides the other.
    const ButtonSpec runButton{.x = kButtonX, .y = 239, .width = 96};
    start_ = addButton(*this, "开始修炼", runButton, {this, &OffLineView::onStartPressed});
    stop_ = addButton(*this, "停止修炼", runButton, {this, &OffLineView::onStopPressed});
}

void OffLineView::buildSpeedChoice() {
    speedGroup_ = make<RadioButtonGroup>();
    addRadioButton(*this, speedGroup_, "加速10分钟", {kChoiceX, 294})->value = CCMD33004::kTenMinutes;
    addRadioButton(*this, speedGroup_, "加速60分钟", {412, 294})->value = CCMD33004::kSixtyMinutes;
    // Selected before the listener is attached, because `showSpeedCost` writes to `cost_`, which
    // is created further down.
    speedGroup_->setSelectedIndex(0);
    speedGroup_->addEventListener(RadioButtonGroup::CHANGE, this, &OffLineView::showSpeedCost);

    addCaption(*this, "花费：", kChoiceX, 337);
    cost_ = addAmount(*this, "cost", "icon_gold", 298, 337);
    addSpeed_ = addButton(*this, "加速", {.x = kButtonX, .y = 330, .width = 96, .name = "addSpeed"},
                          {this, &OffLineView::onSpeedPressed});
}

// `removeAllContainer` is called only on the change from closed to shown, and before the base
// class marks this window as shown.
void OffLineView::setIsPop(bool shown) {
    if (shown && !isPop()) {
        PopManage::getInstance().removeAllContainer();
    }
    PopContainer::setIsPop(shown);
}

// Besides `complete`, this is where the stop button is enabled again after a press.
void OffLineView::openWindow() {
    start_->setEnabled(true);
    stop_->setEnabled(true);
    if (!isPop()) {
        setIsPop(true);
    }
}

void OffLineView::enableStart() {
    start_->setEnabled(true);
}

void OffLineView::enableSpeedUp() {
    addSpeed_->setEnabled(true);
}

// The status is stored first, because the speed-up cost and the estimate below read their figures
// from `status_`.
void OffLineView::setData(const SCMD33000& status) {
    status_ = status;
    remainTimeInt_ = std::max<int>(status.b_remainTime, 0);
    remainTime_->setText(Tools::timeConvert(remainTimeInt_));
    const bool isIdle = status.a_type == SCMD33000::kIdle;
    if (isIdle) {
        resetCountdown();
        showRunning(false);
    } else if (hasTimeLeft()) {
        restartCountdown();
        showRunning(true);
    }
    // A run under way shows the money it was paid in, also to a window made after a new login.
    if (status.a_type == SCMD33000::kRunning || status.a_type == SCMD33000::kAlsoRunning) {
        useGroup_->setSelectedIndex(status.a_type == SCMD33000::kAlsoRunning ? kCopperChoice : kGoldChoice);
    }

    // The server gives the run's length in minutes: 180 makes 3 hours, and 0 falls back to 1.
    const int runHours = status.c_totalTime > 0 ? status.c_totalTime / kMinutesAnHour : 1;
    offerHours(status.f_enableTime, runHours);
    showSpeedCost();
    showNumber(*currentGoldNum_, status.m_currentGold);
    // Has to precede the estimate, since `setInfo` copies this label's text into the target level.
    showNumber(*currentLevel_, status.n_currentLevel);
    // What the start button would ask for is what has to be priced.
    showEstimate(isIdle && chosenHours() > 0 ? chosenHours() : runHours);
}

// Part of an hour counts as a whole one: 61 minutes give (61 + 59) / 60 = 2 entries, 60 give 1.
// The wanted length is cut to the list, so a run of 5 hours with 2 on offer selects index 1. With
// no minutes left the list is empty and the index is -1, for no selection.
void OffLineView::offerHours(int minutesLeft, int runHours) {
    const int hoursLeft = std::clamp((minutesLeft + kMinutesAnHour - 1) / kMinutesAnHour, 0, kMostHours);
    std::vector<ListItem> entries;
    for (int hours = 1; hours <= hoursLeft; ++hours) {
        entries.push_back({fmt::format("{}小时", hours), hours});
    }
    chooseTime_->setItems(std::move(entries));
    chooseTime_->setSelectedIndex(std::min(std::max(runHours, 1), hoursLeft) - 1);
}

int OffLineView::chosenHours() const {
    const ListItem* const entry = chooseTime_->selectedItem();
    return entry != nullptr ? entry->as<int>() : 0;
}

// The order matters: `setInfo` decides `levup_`, and `setUseData` picks this level's or the next
// level's prices by it.
void OffLineView::showEstimate(int hours) {
    setInfo(hours);
    setUseData(hours);
}

void OffLineView::setInfo(int hours) {
    const std::int64_t minutes = std::int64_t{hours} * kMinutesAnHour;
    const std::int64_t experience = status_.d_getExp * minutes;
    showNumber(*getSpirit_, status_.e_getSpirit * minutes);
    showNumber(*getExp_, experience);

    const RoleManager& role = RoleManager::getInstance();
    targetLevel_->setText(currentLevel_->text());
    if (role.roleInfo->exp() == 0) {
        return;
    }
    // The limit has to be passed, not just met: with 900 of 1000, a gain of 100 does not count as
    // a level and 101 does. However large the gain, the target shown is one level up at most.
    levup_ = role.roleInfo->exp() + experience > role.roleInfo->expLim();
    if (levup_) {
        showNumber(*targetLevel_, role.roleBaseInfo->lev() + 1);
    }
}

// The results are kept for the check in `onStartPressed`. For 3 hours, a copper figure of 50 costs
// 50 * 6 * 3 = 900, and a gold figure of 25 makes 450 hundredths, rounded up to 5 ingots.
void OffLineView::setUseData(int hours) {
    copperCost_ = practiceCopperCost(levup_ ? status_.i_copperofHourNext : status_.g_copperofHour, hours);
    goldCost_ = practiceGoldCost(levup_ ? status_.j_goldofHourNext : status_.h_goldofHour, hours);
    showNumber(*copperNum_, copperCost_);
    showNumber(*goldNum_, goldCost_);
}

int OffLineView::chosenSpeed() const {
    return speedGroup_->selectedData().value_or(CCMD33004::kTenMinutes);
}

int OffLineView::speedCost() const {
    return chosenSpeed() == CCMD33004::kTenMinutes ? int{status_.k_speedTen} : int{status_.l_speedSixty};
}

void OffLineView::showSpeedCost() {
    showNumber(*cost_, speedCost());
}

// Keeps the player's record and the label in this window in step.
void OffLineView::storeGold(int gold) {
    purse().setGlod(gold);
    showNumber(*currentGoldNum_, gold);
}

void OffLineView::startPractice(const SCMD33001& reply) {
    showRunning(true);
    // This reply counts in minutes, unlike the seconds of the status: 120 becomes 7200.
    remainTimeInt_ = std::max<int>(reply.e_remainTime, 0) * kSecondsAMinute;
    if (hasTimeLeft()) {
        restartCountdown();
    }
    storeGold(reply.b_remainGold);
    purse().setCopper(reply.c_remainCopper);
    purse().setLockCopper(reply.d_remainLockedCopper);
}

void OffLineView::stopPractice(const SCMD33002& reply) {
    storeGold(reply.a_remainGold);
    purse().setLockCopper(reply.b_remainLockedCopper);
    // Zeroes the time at once, while the start button returns only when `complete` runs.
    endCountdown();
    dispatcher.dispatchEvent(EventName::SHOW_ICON_CULTIVATION, false);
}

void OffLineView::speedPractice(const SCMD33004& reply) {
    storeGold(reply.b_remainGold);
    // A ten-minute speed-up takes off 600 seconds: 900 left become 300 and the countdown restarts,
    // while 500 left become -100, which ends it and resets the time to 0.
    remainTimeInt_ -= secondsSavedBy(reply.c_type);
    if (hasTimeLeft()) {
        restartCountdown();
    } else {
        endCountdown();
    }
}

bool OffLineView::hasTimeLeft() const {
    return remainTimeInt_ > 0 && remainTimeInt_ < kTimeLimit;
}

// A pending completion is cancelled first; otherwise a run begun within a second of the last one's
// end would be switched back to idle. The timer then gets one repeat for each second left, so its
// own completion marks the end of the run.
void OffLineView::restartCountdown() {
    completion_.cancel();
    timer_->reset();
    timer_->setRepeatCount(remainTimeInt_);
    timer_->start();
    remainTime_->setText(Tools::timeConvert(remainTimeInt_));
}

void OffLineView::onTick() {
    if (hasTimeLeft()) {
        remainTime_->setText(Tools::timeConvert(--remainTimeInt_));
    }
}

// An idle status uses this and not `endCountdown`, which would schedule `complete`; that asks for
// the status again, and each idle reply would set off the next request.
void OffLineView::resetCountdown() {
    remainTimeInt_ = 0;
    timer_->stop();
    remainTime_->setText(kNoTime);
}

// Nothing is scheduled while the window is closed, as the status reply that follows `complete`
// would open it.
void OffLineView::endCountdown() {
    resetCountdown();
    if (isPop()) {
        completion_.start(kSecondMs, {this, &OffLineView::complete});
    }
}

void OffLineView::complete() {
    for (const Ref<CustomButton>& button : {start_, stop_, addSpeed_}) {
        button->setEnabled(true);
    }
    showRunning(false);
    // Asked again because the window may have been closed during the one-second wait.
    if (isPop()) {
        dispatcher.dispatchEvent(EventName::OFFLINE_LEVEL_UP);
    }
}

void OffLineView::showRunning(bool isRunning) {
    start_->setVisible(!isRunning);
    stop_->setVisible(isRunning);
}

// The costs are those of the latest estimate, and having exactly the price is enough: a cost of 5
// passes with 5 ingots. An empty list gives 0 hours and is refused before money is looked at. The
// server still gives its own verdict on a request that passes.
void OffLineView::onStartPressed() {
    const int money = useGroup_->selectedData().value_or(CCMD33001::kGold);
    if (chosenHours() == 0) {
        raiseSystemMessage("您今天的修炼时间已经24小时，无法再修炼！");
    } else if (money == CCMD33001::kGold && goldCost_ > purse().glod()) {
        raiseSystemMessage("元宝不足，无法修炼！");
    } else if (money == CCMD33001::kCopper && copperCost_ > purse().allcopper()) {
        raiseSystemMessage("铜币不足，无法修炼！");
    } else {
        start_->setEnabled(false);
        dispatcher.dispatchEvent(EventName::OFFLINE_START_PRACTICE, {.type = money, .time = chosenHours()});
    }
}

void OffLineView::onStopPressed() {
    stop_->setEnabled(false);
    dispatcher.dispatchEvent(EventName::OFFLINE_STOP_PRACTICE);
}

void OffLineView::onSpeedPressed() {
    if (remainTimeInt_ == 0 || remainTimeInt_ > kTimeLimit) {
        raiseSystemMessage("您当前没在修炼，无法加速！");
    } else if (purse().glod() < speedCost()) {
        raiseSystemMessage("元宝不足，无法加速！");
    } else {
        addSpeed_->setEnabled(false);
        dispatcher.dispatchEvent(EventName::OFFLINE_SPEED_PRACTICE, chosenSpeed());
    }
}

// Gains and prices depend on the level, so a run in progress needs a new status; with no time left
// nothing is requested.
void OffLineView::onLevelChanged() {
    if (remainTimeInt_ > 0) {
        dispatcher.dispatchEvent(EventName::OFFLINE_LEVEL_UP);
    }
}

} // namespace korivan
