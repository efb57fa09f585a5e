#include "game/actors/DirState.hpp"

#include "game/actors/frameTables.hpp"
#include "platform/Random.hpp"

namespace korivan {

DirState::DirState() {
    const auto& rows = FrameSequence::kRows;
    state_ = rows.at(static_cast<std::size_t>(Random::getInstance().below(static_cast<int>(rows.size()))));
    frame_ = state_;
    isChanged_ = true;
}

void DirState::setState(int facing) {
    isChanged_ = facing != state_;
    if (!isChanged_) {
        return;
    }
    // On the keypad a right-hand key is two more than its mirror image.
    const bool isMirrored = facing == kDownRight || facing == kRight || facing == kUpRight;
    state_ = facing;
    frame_ = isMirrored ? facing - 2 : facing;
    scale_ = isMirrored ? -1 : 1;
    dispatchEvent(CHANGE);
}

} // namespace korivan
