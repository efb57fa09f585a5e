/*
 * Counts a boss's seconds down on a one-second timer and shows either the time left or that it can
 * be killed. The timer is started only if seconds are left, and is removed at zero or when the row
 * is disposed of.
 */
#include "game/daily/view/DailyBossInfoItem.hpp"

#include "core/DateUtil.hpp"
#include "core/TimerManager.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kSecond = 1000;

} // namespace

DailyBossInfoItem::DailyBossInfoItem(const Ref<DailyTaskVo>& entry, int secondsLeft)
    : DailySimpleInfoItem(entry, Unfilled{}), leaveTime_(secondsLeft) {
    setBossData(entry);
}

DailyBossInfoItem::~DailyBossInfoItem() = default;

// Left empty so that a fill through the base type cannot disturb the countdown.
void DailyBossInfoItem::setData(const Ref<DailyTaskVo>& /*entry*/) {}

void DailyBossInfoItem::setBossData(const Ref<DailyTaskVo>& entry) {
    entry_ = entry;
    showNameAndButtons();
    showTime();
    if (leaveTime_ > 0) {
        TimerManager::getInstance().add(kSecond, {this, &DailyBossInfoItem::tick});
    }
}

void DailyBossInfoItem::tick() {
    --leaveTime_;
    showTime();
    if (leaveTime_ <= 0) {
        TimerManager::getInstance().remove({this, &DailyBossInfoItem::tick});
    }
}

void DailyBossInfoItem::showTime() {
    if (leaveTime_ <= 0) {
        time_->setHtmlText("可击杀");
    } else {
        time_->setHtmlText("<font color='#FF0000'>" + DateUtil::getBiaoString(leaveTime_) + "</font>");
    }
}

void DailyBossInfoItem::dispose() {
    // A row dropped before zero would otherwise still be ticked.
    TimerManager::getInstance().remove({this, &DailyBossInfoItem::tick});
    DailySimpleInfoItem::dispose();
}

} // namespace korivan
