/// What owns the program's run, which can start the game afresh in the same process:
/// `Instances::service<Relaunch>()`.
#pragma once

#include "base/Instances.hpp"

#include <functional>

namespace korivan {

class Relaunch : public Object {
public:
    /// Once the handler under way has returned, every object of this run is let go, with its timers,
    /// transfers and connections; the device stays open, and `start` runs in a fresh registry.
    virtual void relaunch(std::function<void()> start) = 0;
};

} // namespace korivan
