/*
 * Shows the online time, counted on by the second, and enables the claim button once the required
 * hours are reached. setData stores the server's figures and countOn adds a second with each tick;
 * both end in show, which writes the time and decides the state of the button. The clock runs only
 * while the view is on the stage and has had its first data.
 */
#include "game/daily/view/welfare/TimeRewardsItemView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "game/daily/events.hpp"
#include "platform/Timer.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kGreen = 0x00FF00;
constexpr double kSecond = 1000;

} // namespace

TimeRewardsItemView::TimeRewardsItemView() {
    addLabel(*this, "在 线 时 间：", {.x = 0, .y = 8, .color = kGreen});
    time_ = addLabel(*this, "1", {.x = 110, .y = 6, .size = 18, .name = "onlineTime"});
    addLabel(*this, "奖 励 绑 定 元 宝:", {.x = 240, .y = 8, .color = kGreen});
    reward_ = addLabel(*this, "1", {.x = 390, .y = 6, .size = 18, .name = "onlineReward"});
    // _dayType is read at the click, so the event carries the value of the latest setData.
    claim_ = addButton(*this, "领取", {.x = 580, .y = 0, .width = 90, .height = 36, .name = "onlineClaim"},
                       {this, [this] { bus().dispatchEvent(EventName::WELFARE_GET_TIMEREWARDS, _dayType); }});
    clock_ = make<Timer>(kSecond);
    clock_->onTick({this, &TimeRewardsItemView::countOn});
    addEventListener(ADDED_TO_STAGE, this, [this] {
        // Until the first setData the labels hold only their starting texts, and there is no time
        // to count on from.
        if (hasData_) {
            clock_->start();
        }
    });
    addEventListener(REMOVED_FROM_STAGE, this, [this] { clock_->stop(); });
}

void TimeRewardsItemView::setData(int onlineSeconds, int reward, int claimed, int dayType,
                                  int requiredHours) {
    _dayType = dayType;
    onlineSeconds_ = onlineSeconds;
    claimed_ = claimed;
    requiredHours_ = requiredHours;
    reward_->setText(std::to_string(reward));
    show();
    hasData_ = true;
    // Off the stage the clock stays stopped; hasData_, set just before, lets the ADDED_TO_STAGE
    // handler start it later.
    if (stage()) {
        clock_->reset();
        clock_->start();
    }
}

void TimeRewardsItemView::countOn() {
    ++onlineSeconds_;
    show();
}

void TimeRewardsItemView::show() {
    const std::string time = TimerUtil::formToTimeString(onlineSeconds_);
    time_->setText(time);
    // The hours are read back from the text, up to its first colon, so "01:59:59" gives 1. The
    // check depends on the formatted time starting with the hours.
    const int hours = number::toInt(number::parse(text::split(time, ":").front()));
    if (hours >= requiredHours_) {
        // Only a claimed_ of 1 counts as taken; then the label changes and the button stays
        // disabled although the hours are reached.
        claim_->setLabel(claimed_ == 1 ? "已领取" : "领取");
        claim_->setEnabled(claimed_ != 1);
    } else {
        claim_->setLabel("领取");
        claim_->setEnabled(false);
    }
}

} // namespace korivan
