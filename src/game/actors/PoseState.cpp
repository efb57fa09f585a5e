/*
 * Switches an actor's pose and announces it, unless the current pose refuses.
 */
#include "game/actors/PoseState.hpp"

namespace korivan {

void PoseState::setState(Pose pose) {
    isChanged_ = false;
    if (refuses(pose) || pose == state_) {
        return;
    }
    preState_ = state_;
    state_ = pose;
    isChanged_ = true;
    // Comes last, so a listener that sets the pose again starts from finished state.
    dispatchEvent(CHANGE);
}

bool PoseState::refuses(Pose pose) const {
    switch (state_) {
    case DEAD: return true;
    case MOVE: return pose == HITED;
    case ATTACK: return pose == MOVE;
    case FLY: return pose != STAND;
    default: return false;
    }
}

} // namespace korivan
