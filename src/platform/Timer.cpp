#include "platform/Timer.hpp"

#include <algorithm>

#include "base/failures.hpp"
#include "platform/Clock.hpp"

namespace korivan {
namespace {

constexpr double kShortestDelay = 1;

double currentTime() {
    return static_cast<double>(Clock::getInstance().now());
}

} // namespace

Timer::Timer(double delay, int repeatCount) : delay_(delay), repeatCount_(repeatCount) {}

void Timer::onTick(Callback<> callback) {
    onTick_ = std::move(callback);
    arm();
}

void Timer::onComplete(Callback<> callback) {
    onComplete_ = std::move(callback);
    arm();
}

void Timer::start() {
    if (!std::exchange(running_, true)) {
        waitFrom(currentTime());
    }
}

void Timer::stop() {
    running_ = false;
    const DelayId pending = std::exchange(pending_, 0);
    if (Loop* loop = Loop::existing()) {
        loop->cancel(pending);
    }
}

void Timer::reset() {
    currentCount_ = 0;
    stop();
}

void Timer::setDelay(double delay) {
    delay_ = delay;
    waitFrom(currentTime());
}

void Timer::waitFrom(double time) {
    dueAt_ = time + std::max(kShortestDelay, delay_);
    arm();
}

void Timer::arm() {
    if (!running_) {
        return;
    }
    // The delay holds the receivers, so that a receiver may own its timer without a cycle.
    auto fire = [this, heldTick = onTick_.retained(), heldComplete = onComplete_.retained()] { tick(); };
    Loop& loop = Loop::getInstance();
    loop.cancel(std::exchange(pending_, loop.delay(dueAt_ - currentTime(), {this, std::move(fire)})));
}

void Timer::tick() {
    ++currentCount_;
    const bool isLast = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (isLast) {
        stop();
    } else {
        // Keeps the beat, but never bursts to catch up with ticks that were missed.
        waitFrom(currentTime() - dueAt_ < delay_ ? dueAt_ : currentTime());
    }
    contain("timer", [callback = onTick_] { callback(); });
    // A tick handler that reset the timer has taken its completion back.
    if (isLast && currentCount_ > 0) {
        contain("timer", [callback = onComplete_] { callback(); });
    }
}

} // namespace korivan
