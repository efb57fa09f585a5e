/// What the cross-server championship knows of the player's own part in it.
#pragma once

#include "base/Instances.hpp"
#include "base/Object.hpp"

namespace korivan {

class SerGymkSingleManager : public Object, public Single<SerGymkSingleManager> {
public:
    static constexpr int kInBoutArena = 2;
    static constexpr int kLeftSide = 0;
    static constexpr int kRightSide = 1;

    /// 0 outside the championship; 2 while the player is in its bout arena.
    int state = 0;
    /// Where the own fighter stands on the duel bar: 0 on the left, 1 on the right.
    int mySide = kLeftSide;
};

} // namespace korivan
