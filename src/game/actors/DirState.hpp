/// Where an actor faces, numbered like a numeric keypad, and which row of its art shows that.
#pragma once

#include "base/EventDispatcher.hpp"

namespace korivan {

class DirState : public EventDispatcher {
public:
    static constexpr int kDownLeft = 1;
    static constexpr int kDown = 2;
    static constexpr int kDownRight = 3;
    static constexpr int kLeft = 4;
    static constexpr int kRight = 6;
    static constexpr int kUpLeft = 7;
    static constexpr int kUp = 8;
    static constexpr int kUpRight = 9;

    static constexpr Event<> CHANGE{"change"};

    /// Starts in one of the five drawn facings, at random.
    DirState();

    int state() const { return state_; }
    void setState(int facing);
    /// Whether the last `setState` changed the facing.
    bool isChanged() const { return isChanged_; }
    /// -1 for the three right-hand facings, which mirror a left-hand row.
    int scale() const { return scale_; }
    /// The drawn row: 2, 1, 4, 7 or 8.
    int frame() const { return frame_; }
    /// Overrides the row, silently, until the facing next changes.
    void setFrame(int row) { frame_ = row; }

private:
    int state_ = 0;
    int scale_ = 1;
    int frame_ = kDown;
    bool isChanged_ = false;
};

} // namespace korivan
