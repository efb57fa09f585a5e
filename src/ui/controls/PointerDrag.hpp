/// Follows a press on a handle over the whole stage until its release.
#pragma once

#include "base/Callback.hpp"
#include "base/geometry.hpp"

namespace korivan {

class DisplayObject;
class Stage;
struct MouseEvent;

class PointerDrag : public Object {
public:
    /// `moved` gets how far the pointer is from where it pressed, in the coordinates of `space`.
    PointerDrag(DisplayObject& space, Callback<Point> moved, Callback<> released = {});

    void begin(const MouseEvent& press);
    void end();
    bool active() const { return static_cast<bool>(stage_); }

private:
    void onMove(const MouseEvent& event);

    Weak<DisplayObject> space_;
    Weak<Stage> stage_;
    Callback<Point> moved_;
    Callback<> released_;
    Point pressedAt_;
};

} // namespace korivan
