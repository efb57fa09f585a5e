#include "core/Countdown.hpp"

#include "core/TimerManager.hpp"

namespace korivan {
namespace {

constexpr int kSecondMs = 1000;

} // namespace

void Countdown::start(int seconds, const Callback<int>& onTick, const Callback<>& onEnd) {
    left_ = seconds;
    onTick_ = onTick;
    onEnd_ = onEnd;
    TimerManager::getInstance().add(kSecondMs, {this, &Countdown::tick});
}

void Countdown::stop() {
    TimerManager::getInstance().remove({this, &Countdown::tick});
}

void Countdown::tick() {
    // A count that begins at zero or below ends at the first tick.
    if (left_ > 0 && --left_ > 0) {
        onTick_(left_);
        return;
    }
    stop();
    onEnd_();
}

} // namespace korivan
