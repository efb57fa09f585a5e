#include "game/dating/view/LoveTime.hpp"

#include "core/DateUtil.hpp"
#include "platform/Timer.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <cmath>
#include <string>

namespace korivan {
namespace {

constexpr double kWidth = 200;
constexpr double kTop = 100;
constexpr double kTickMs = 1000;
constexpr char kCaption[] = "鲜花绽放倒计时：";

} // namespace

LoveTime::LoveTime() {
    label_ = make<CustomTextfield>();
    label_->setName("loveFlowerCountdown");
    label_->setSize(15);
    label_->setAlign(TextAlign::Center);
    label_->setSelectable(false);
    label_->setSize(kWidth, 22);
}

void LoveTime::setTimer(int seconds) {
    if (seconds <= 0) {
        return;
    }
    label_->move(std::floor((StageProxy::width() - kWidth) / 2), kTop);
    LayerManager::topLayer()->addChild(label_);
    remaining_ = seconds;
    showRemaining();
    if (!timer_) {
        timer_ = make<Timer>(kTickMs, seconds);
        timer_->onTick({this, &LoveTime::onTick});
        timer_->onComplete({this, &LoveTime::onComplete});
    } else {
        timer_->reset();
        timer_->setRepeatCount(seconds);
    }
    timer_->start();
}

void LoveTime::showRemaining() {
    label_->setText(std::string(kCaption) + DateUtil::getBiaoString(remaining_));
}

void LoveTime::onTick() {
    --remaining_;
    showRemaining();
}

void LoveTime::onComplete() {
    remaining_ = 0;
    if (timer_) {
        timer_->stop();
    }
    label_->removeFromParent();
}

void LoveTime::dispose() {
    label_->removeFromParent();
    if (timer_) {
        timer_->stop();
        timer_ = {};
    }
    remaining_ = 0;
}

} // namespace korivan
