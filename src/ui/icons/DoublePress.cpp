/*
 * Pairs presses by keeping the time of the first; a second press clears it, whether it was in time
 * or late.
 */
#include "ui/icons/DoublePress.hpp"

#include "platform/Clock.hpp"

namespace korivan {

DoublePress::Press DoublePress::press() {
    const std::int64_t now = Clock::getInstance().now();
    if (!first_) {
        first_ = now;
        return Press::kFirst;
    }
    // A gap of exactly 500 ms still counts as double.
    const bool quick = now - *first_ <= kWithinMs;
    first_.reset();
    return quick ? Press::kDouble : Press::kLate;
}

} // namespace korivan
