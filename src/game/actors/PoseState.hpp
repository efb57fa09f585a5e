/// What an actor is doing. It refuses the changes that would break a running animation.
#pragma once

#include "base/EventDispatcher.hpp"

namespace korivan {

class PoseState : public EventDispatcher {
public:
    enum Pose {
        STAND = 0,
        MOVE = 1,
        HITED = 2,
        ATTACK = 3,
        TODEAD = 4,
        DEAD = 5,
        SIT = 6,
        SITDOWN = SIT,
        COLLECT = 7,
        FLY = 8,
        DOUBLE_CULTIVATION = 10,
        MARRY = 11,
    };

    /// After every accepted change. A listener may set the pose again.
    static constexpr Event<> CHANGE{"change"};

    Pose state() const { return state_; }
    void setState(Pose pose);
    Pose preState() const { return preState_; }
    /// Whether the last `setState` changed the pose.
    bool isChanged() const { return isChanged_; }
    bool isDyingOrDead() const { return state_ == TODEAD || state_ == DEAD; }

private:
    bool refuses(Pose pose) const;

    Pose state_ = STAND;
    Pose preState_ = STAND;
    bool isChanged_ = false;
};

} // namespace korivan
