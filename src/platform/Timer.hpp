/// A repeating timer that may stop by itself after a number of ticks.
#pragma once

#include "platform/Loop.hpp"

namespace korivan {

///     timer_ = make<Timer>(1000, 30);
///     timer_->onTick({this, &Countdown::showSecondsLeft});
///     timer_->start();
///
/// While it runs, the loop holds the timer and the receivers of its callbacks.
class Timer : public Object {
public:
    /// A `repeatCount` of 0 ticks until it is stopped.
    explicit Timer(double delay, int repeatCount = 0);

    void onTick(Callback<> callback);
    /// Called after the last tick of a counted timer.
    void onComplete(Callback<> callback);

    /// Does nothing while running; otherwise the first tick comes one whole delay from now.
    void start();
    void stop();
    /// Stops, and counts from 0 again.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }

    double delay() const { return delay_; }
    /// A running timer starts its wait anew.
    void setDelay(double delay);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int repeatCount) { repeatCount_ = repeatCount; }

private:
    void waitFrom(double time);
    void arm();
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    double dueAt_ = 0;
    DelayId pending_ = 0;
    Callback<> onTick_;
    Callback<> onComplete_;
};

} // namespace korivan
