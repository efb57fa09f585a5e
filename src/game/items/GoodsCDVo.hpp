/// One running cool-down, counted in ticks of 200 ms.
#pragma once

#include "base/Callback.hpp"

#include <cstdint>

namespace korivan {

class Timer;

class GoodsCDVo : public Object {
public:
    static constexpr int kTickMs = 200;

    /// It runs from its creation, and calls `onEnd` after 96 % of the remaining time.
    GoodsCDVo(std::int64_t remainingMs, std::int64_t totalMs, const Callback<>& onEnd);

    /// The ticks of the whole cool-down.
    int allTimes() const { return totalTicks_; }
    /// The ticks that are left.
    int lastTimes() const;
    /// The end callback will not be called.
    void stop();

private:
    int remainingTicks_;
    int totalTicks_;
    Ref<Timer> timer_;
};

} // namespace korivan
