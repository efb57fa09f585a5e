/*
 * Counts a present's remaining seconds down beneath a tray icon and announces when it can be
 * collected. setDuration starts each round; the timer's ticks refresh the text until becomeReady
 * starts the animation and dispatches PRESENTS_DURATION_COMPLETED. The bonus marker is independent
 * of the countdown: callers show or hide it, and a click or disposal hides it too.
 */
#include "game/festivals/view/PresentsNotification.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/festivals/events.hpp"
#include "platform/Timer.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kTimeWidth = 80;
constexpr double kTimeHeight = 20;
constexpr double kTimeSize = 14;
constexpr Point kBonusOffset{-8, -12};

} // namespace

PresentsNotification::PresentsNotification()
    : IconNotificationBase("PresentsIcon"), clip_(icon().as<MovieClip>()) {
    setName("presentsIcon");
    const double width = AssetManagement::getWidth(kTimeWidth);
    time_ = addLabel(*this, "",
                     {.x = (icon()->width() - width) / 2,
                      .y = icon()->height(),
                      .width = width,
                      .size = static_cast<double>(AssetManagement::getHeight(kTimeSize)),
                      .color = 0xFFFF00,
                      .align = TextAlign::Center,
                      .name = "presentsTime"});
    time_->setHeight(AssetManagement::getHeight(kTimeHeight));
    time_->setMouseEnabled(false);
    stop();
}

PresentsNotification::~PresentsNotification() = default;

void PresentsNotification::setDuration(int seconds) {
    // A round still running is stopped first, or its ticks would go on beside those of the new
    // timer.
    if (timer_) {
        timer_->stop();
        timer_ = nullptr;
    }
    duration_ = seconds;
    time_->setText(DateUtil::getBiaoString(seconds));
    stop();
    if (seconds <= 0) {
        becomeReady();
        return;
    }
    // The timer repeats once for each second of the wait. For 3, the first two ticks show 2 and 1,
    // and the third finds 0 left.
    timer_ = make<Timer>(1000, seconds);
    timer_->onTick({this, &PresentsNotification::onTick});
    timer_->start();
}

void PresentsNotification::onTick() {
    const int left = duration_ - timer_->currentCount();
    if (left > 0) {
        time_->setText(DateUtil::getBiaoString(left));
    } else {
        // Dropped before the event goes out, so a listener that starts a new round through
        // setDuration does not have its fresh timer cleared here.
        timer_ = nullptr;
        becomeReady();
    }
}

void PresentsNotification::becomeReady() {
    play();
    time_->setText("可领取");
    GameDispatcher::getInstance().dispatchEvent(EventName::PRESENTS_DURATION_COMPLETED);
}

void PresentsNotification::showbonus() {
    // Created and scaled once; hidebonus only detaches the clip, so later calls reuse it.
    if (!bonus_) {
        bonus_ = AssetManagement::scaleDisPlay(Reflection::createInstance<MovieClip>("Bonus_tip"));
        bonus_->setName("presentsBonus");
        bonus_->setMouseEnabled(false);
        bonus_->setMouseChildren(false);
        bonus_->move(kBonusOffset.x, kBonusOffset.y);
    }
    addChild(bonus_);
    bonus_->gotoAndPlay(1);
}

void PresentsNotification::hidebonus() {
    if (bonus_) {
        bonus_->gotoAndStop(1);
        bonus_->removeFromParent();
    }
}

void PresentsNotification::play() {
    // The clip comes from a cast of the base's icon and may be null; the icon then simply has no
    // animation.
    if (clip_) {
        clip_->play();
    }
}

void PresentsNotification::stop() {
    if (clip_) {
        clip_->gotoAndStop(1);
    }
}

void PresentsNotification::onClickHandler(const MouseEvent& /*event*/) {
    hidebonus();
    runCallback();
}

void PresentsNotification::dispose() {
    // The timer calls back into this object, so it has to be stopped before the base is disposed.
    if (timer_) {
        timer_->stop();
        timer_ = nullptr;
    }
    hidebonus();
    IconNotificationBase::dispose();
}

} // namespace korivan
