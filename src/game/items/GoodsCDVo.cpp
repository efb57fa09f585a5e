/*
 * Rounds the times of a cool-down down to ticks and lets a timer count them off, so that the ticks
 * left are the starting ticks less the timer's count.
 */
#include "game/items/GoodsCDVo.hpp"

#include "platform/Timer.hpp"

#include <algorithm>
#include <limits>

namespace korivan {

namespace {

constexpr std::int64_t kPercentRun = 96;

int ticksOf(std::int64_t milliseconds) {
    return static_cast<int>(
        std::clamp<std::int64_t>(milliseconds / GoodsCDVo::kTickMs, 0, std::numeric_limits<int>::max()));
}

/// At least one, as a timer that is given none would run for ever.
int ticksToRun(int remainingTicks) {
    // 30 seconds are 150 ticks, of which 144 run, so the end comes with 6 ticks left. A single
    // tick gives 0 and is raised to 1.
    return std::max(1, static_cast<int>(remainingTicks * kPercentRun / 100));
}

} // namespace

GoodsCDVo::GoodsCDVo(std::int64_t remainingMs, std::int64_t totalMs, const Callback<>& onEnd)
    : remainingTicks_(ticksOf(remainingMs)),
      totalTicks_(ticksOf(totalMs)),
      timer_(make<Timer>(kTickMs, ticksToRun(remainingTicks_))) {
    timer_->onComplete(onEnd);
    timer_->start();
}

int GoodsCDVo::lastTimes() const {
    return std::max(0, remainingTicks_ - timer_->currentCount());
}

void GoodsCDVo::stop() {
    timer_->stop();
}

} // namespace korivan
