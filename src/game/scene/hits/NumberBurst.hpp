/// Spaces out numbers that rise over an actor in quick succession.
#pragma once

#include "platform/Clock.hpp"

namespace korivan {

class NumberBurst {
public:
    /// More numbers are coming; after a pause they begin a new burst.
    void touch() {
        const std::int64_t now = Clock::getInstance().now();
        if (now - touchedAt_ > kPause) {
            count_ = 0;
        }
        touchedAt_ = now;
    }

    /// In milliseconds: the wait of the latest number, and that of one more.
    double currentDelay() const { return count_ * kSpacing; }
    double nextDelay() { return ++count_ * kSpacing; }

private:
    static constexpr int kPause = 2000;
    static constexpr double kSpacing = 300;

    std::int64_t touchedAt_ = 0;
    int count_ = 0;
};

} // namespace korivan
