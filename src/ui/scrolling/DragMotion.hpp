/// The motion of a content under a finger: it follows, glides on, and springs back from beyond its ends.
#pragma once

#include "ui/scrolling/TapGuard.hpp"

namespace korivan {

class DragMotion {
public:
    /// The speed kept each frame after the release, and while pressed.
    static constexpr double DECAY = 0.8;
    static constexpr double MOUSE_DOWN_DECAY = 0.5;
    /// The share of each move of the finger that is added to the speed.
    static constexpr double SPEED_SPRINGNESS = 0.4;
    /// The share of the overshoot that is pulled back each frame.
    static constexpr double BOUNCING_SPRINGESS = 0.25;

    /// The finger's place is measured in the coordinates in which the content's y is.
    void press(const DisplayObject& content, double fingerY);
    void follow(DisplayObjectContainer& content, double fingerY);
    void release();
    /// One frame. Gives true once the content has come to rest within its bounds.
    bool step(DisplayObject& content, double canvasHeight);
    void halt() { velocity_ = 0; }

    bool isPressed() const { return mouseDown_; }
    /// The last step began with a speed that can be seen.
    bool moving() const { return moving_; }

private:
    TapGuard tapGuard_;
    double velocity_ = 0;
    double mouseDownY_ = 0;
    double pressedAt_ = 0;
    double lastAt_ = 0;
    bool mouseDown_ = false;
    bool moving_ = false;
};

} // namespace korivan
