/// The countdown "鲜花绽放倒计时：" at the top of the screen until the flowers of a date bloom.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class CustomTextfield;
class Timer;

class LoveTime : public Object {
public:
    LoveTime();

    /// Starts or restarts the countdown; 0 or less does nothing.
    void setTimer(int seconds);
    void dispose();

    int remaining() const { return remaining_; }

private:
    void place();
    void showRemaining();
    void onTick();
    void onComplete();

    Ref<CustomTextfield> label_;
    Ref<Timer> timer_;
    int remaining_ = 0;
};

} // namespace korivan
