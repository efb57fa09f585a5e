/*
 * Takes turns in a fixed order: pollers, due delays, then a frame, so a frame shows what the other
 * two changed. `delays_` is sorted by due time and id for firing, while `dueTimes_` leads from an
 * id to that key; the two must change together. Time comes from `Clock`, so while it is frozen,
 * delays and frames wait for `advance`.
 */
#include "platform/Loop.hpp"

#include <algorithm>
#include <cmath>

#include "base/failures.hpp"
#include "platform/Clock.hpp"

namespace korivan {
namespace {

constexpr double kSecond = 1000;
constexpr double kSlowestFrameRate = 1;
constexpr double kFastestFrameRate = 1000;
constexpr double kLongestDelay = 1e15;
constexpr std::int64_t kBusyNap = 5;

} // namespace

void Loop::setFrameRate(double framesPerSecond) {
    // Written so that NaN, which fails the comparison, also gives the slowest rate.
    frameRate_ = framesPerSecond > kSlowestFrameRate ? std::min(framesPerSecond, kFastestFrameRate)
                                                     : kSlowestFrameRate;
}

DelayId Loop::delay(double milliseconds, const Callback<>& callback) {
    // The cap keeps the rounding and the sum within 64 bits; negative waits and NaN become 0.
    const double wait = milliseconds > 0 ? std::min(milliseconds, kLongestDelay) : 0;
    const std::int64_t dueAt = Clock::getInstance().now() + std::llround(wait);
    const DelayId id = ++lastDelay_;
    delays_.emplace(std::pair(dueAt, id), callback.retained());
    dueTimes_.emplace(id, dueAt);
    return id;
}

void Loop::cancel(DelayId id) {
    if (const auto due = dueTimes_.extract(id)) {
        // Extracted first, because the receiver that dies with it may cancel other delays.
        const auto cancelled = delays_.extract({due.mapped(), id});
    }
}

void Loop::setIsActive(bool isActive) {
    if (std::exchange(isActive_, isActive) != isActive) {
        dispatchEvent(isActive ? ACTIVATE : DEACTIVATE);
    }
}

void Loop::step() {
    runPollers();
    runDelays(Clock::getInstance().now());
    // The clock is read again, because the delays may have taken time.
    runFrame(Clock::getInstance().now());
}

void Loop::runPollers() {
    std::erase_if(pollers_, [](const Weak<Poller>& poller) { return !poller; });
    // Goes through a copy, since a poller may add another while it is polled.
    for (const Weak<Poller>& poller : std::vector(pollers_)) {
        if (poller) {
            contain("poller", [&] { poller->poll(); });
        }
    }
}

void Loop::runDelays(std::int64_t now) {
    // Delays asked for by a handler get higher ids and wait for the next step; otherwise a zero
    // delay that renews itself would never let this loop end.
    const DelayId newest = lastDelay_;
    while (!delays_.empty()) {
        const auto [dueAt, id] = delays_.begin()->first;
        if (dueAt > now || id > newest) {
            break;
        }
        const auto fired = delays_.extract(delays_.begin());
        // Forgotten before the call, so inside its own handler the delay is no longer pending.
        dueTimes_.erase(id);
        contain("delay", [&] { fired.mapped()(); });
    }
}

void Loop::runFrame(std::int64_t now) {
    const double interval = kSecond / frameRate_;
    // At 50 frames a second the interval is 20 ms. After a frame at 100, one run at 125 counts as
    // 120, so the next is due at 140; one run at 150 is 30 late and counts as 150.
    const double lateness = static_cast<double>(now) - (lastFrameAt_ + interval);
    if (lateness < 0) {
        return;
    }
    // A little lateness is made up for; frames that were missed are dropped.
    lastFrameAt_ = lateness < interval ? lastFrameAt_ + interval : static_cast<double>(now);
    ++frameCount_;
    dispatchEvent(FRAME);
    dispatchEvent(RENDER);
}

std::int64_t Loop::idleTime() const {
    // Rounded up, because waking a fraction of a millisecond early would find no frame due and
    // spin.
    auto nextAt = static_cast<std::int64_t>(std::ceil(lastFrameAt_ + kSecond / frameRate_));
    if (!delays_.empty()) {
        nextAt = std::min(nextAt, delays_.begin()->first.first);
    }
    return std::max<std::int64_t>(nextAt - Clock::getInstance().now(), 0);
}

bool Loop::hasBusyPoller() const {
    return std::ranges::any_of(pollers_,
                               [](const Weak<Poller>& poller) { return poller && poller->isBusy(); });
}

void Loop::run(const std::function<void(int)>& sleep) {
    for (step(); !isQuitting_; step()) {
        const std::int64_t idle = hasBusyPoller() ? std::min(idleTime(), kBusyNap) : idleTime();
        if (idle > 0) {
            sleep(static_cast<int>(idle));
        }
    }
}

} // namespace korivan
