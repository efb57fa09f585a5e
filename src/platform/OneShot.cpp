#include "platform/OneShot.hpp"

#include "platform/Loop.hpp"

#include <utility>

namespace korivan {

void OneShot::start(double milliseconds, const Callback<>& callback) {
    Loop& loop = Loop::getInstance();
    // In this order, so that the receiver is held throughout.
    loop.cancel(std::exchange(pending_, loop.delay(milliseconds, callback)));
}

void OneShot::cancel() {
    if (pending_ != 0) {
        Loop::getInstance().cancel(std::exchange(pending_, 0));
    }
}

} // namespace korivan
