/// A slot for one pending call: starting another replaces it.
#pragma once

#include "platform/Loop.hpp"

namespace korivan {

class PendingDelay {
public:
    void start(double milliseconds, const Callback<>& callback) {
        cancel();
        id_ = Loop::getInstance().delay(milliseconds, callback);
    }
    void cancel() { Loop::getInstance().cancel(id_); }

private:
    DelayId id_ = 0;
};

} // namespace korivan
