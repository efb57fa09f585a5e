/// One pending delay at a time: starting it again replaces the wait under way.
#pragma once

#include "base/Callback.hpp"

#include <cstdint>

namespace korivan {

/// As with `Loop::delay`, the receiver is held until the delay has fired or is cancelled.
class OneShot {
public:
    void start(double milliseconds, const Callback<>& callback);
    void cancel();

private:
    std::uint64_t pending_ = 0;
};

} // namespace korivan
