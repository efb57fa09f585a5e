/// A count of whole seconds down to zero on the shared one-second timer, for the texts that count along.
#pragma once

#include "base/Callback.hpp"

namespace korivan {

/// `countdown_->start(20, {this, &View::showSeconds}, {this, &View::leave})`. A second's tick may come early,
/// as the shared timer's phase is older than the countdown.
class Countdown : public Object {
public:
    /// After each second `onTick` hears the seconds left, or, when none are left, `onEnd` runs instead and
    /// the countdown stops. Starting a running countdown sets its count and functions and keeps its phase.
    void start(int seconds, const Callback<int>& onTick, const Callback<>& onEnd = {});
    /// Without `onEnd`; ignored unless it runs.
    void stop();
    int secondsLeft() const { return left_; }

private:
    void tick();

    int left_ = 0;
    Callback<int> onTick_;
    Callback<> onEnd_;
};

} // namespace korivan
