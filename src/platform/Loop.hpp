/// The client's one thread: it polls the device, fires delays and ticks frames, one handler at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Callback.hpp"
#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

namespace korivan {

/// Names a pending delay. 0 names none.
using DelayId = std::uint64_t;

/// A source of outside happenings, which the loop asks at every step. It must be an `Object`.
class Poller {
public:
    virtual ~Poller() = default;

    /// Hands on whatever has happened, without waiting.
    virtual void poll() = 0;
    /// While a poller is busy the loop sleeps in short naps only.
    virtual bool isBusy() const { return false; }
};

/// A handler that fails is reported and the loop goes on with the next one.
class Loop : public EventDispatcher, public Single<Loop> {
public:
    static constexpr double kDefaultFrameRate = 24;

    /// Each frame raises FRAME, for whatever moves, and then RENDER, for whatever shows it.
    static constexpr Event<> FRAME{"loopFrame"};
    static constexpr Event<> RENDER{"loopRender"};
    /// The application came to the foreground, or left it.
    static constexpr Event<> ACTIVATE{"activate"};
    static constexpr Event<> DEACTIVATE{"deactivate"};

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);
    std::uint64_t frameCount() const { return frameCount_; }

    /// Calls back once, never before the next step, and holds the receiver until then.
    /// Delays that are due together fire in the order they were asked for.
    DelayId delay(double milliseconds, const Callback<>& callback);
    /// Does nothing for a delay that has fired or was cancelled.
    void cancel(DelayId id);
    bool isPending(DelayId id) const { return dueTimes_.contains(id); }

    bool isActive() const { return isActive_; }
    void setIsActive(bool isActive);

    /// The loop does not own a poller; it forgets one that is gone.
    void addPoller(const Weak<Poller>& poller) { pollers_.push_back(poller); }

    /// One turn: the pollers, the delays that are due, and a frame if one is due.
    void step();
    /// How long nothing is due for.
    std::int64_t idleTime() const;
    bool hasBusyPoller() const;
    /// Steps until `quit`. In between it calls `sleep`, which may return early.
    void run(const std::function<void(int milliseconds)>& sleep);
    void quit() { isQuitting_ = true; }
    bool isQuitting() const { return isQuitting_; }

private:
    void runPollers();
    void runDelays(std::int64_t now);
    void runFrame(std::int64_t now);

    std::vector<Weak<Poller>> pollers_;
    std::map<std::pair<std::int64_t, DelayId>, Callback<>> delays_;
    std::unordered_map<DelayId, std::int64_t> dueTimes_;
    DelayId lastDelay_ = 0;
    double frameRate_ = kDefaultFrameRate;
    double lastFrameAt_ = 0;
    std::uint64_t frameCount_ = 0;
    bool isActive_ = true;
    bool isQuitting_ = false;
};

} // namespace korivan
