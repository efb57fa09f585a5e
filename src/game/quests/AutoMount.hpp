/// Puts the role on its mount when an automatic walk starts.
#pragma once

#include "base/Ref.hpp"
#include "platform/Loop.hpp"

namespace korivan {

class AutoMount : public Object {
public:
    /// Does nothing where riding is not allowed. During a fight it mounts five seconds after the
    /// latest request, whether or not the fight is over by then.
    void request(bool isInFight);

private:
    void mount();

    DelayId pending_ = 0;
};

} // namespace korivan
