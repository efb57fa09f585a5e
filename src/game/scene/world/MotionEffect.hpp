/// The up-throw of a drop: it jumps from where it was put and falls back onto the same spot.
#pragma once

#include "base/Callback.hpp"
#include "display/Tween.hpp"

namespace korivan {

class MotionEffect final : public Object {
public:
    /// Starts at once; `onLanded` is called one time, unless `gc` comes first.
    MotionEffect(const Ref<DisplayObject>& item, Callback<> onLanded);

    /// Stops silently and leaves the item on the ground.
    void gc();

private:
    void showHeight(double progress);

    Ref<DisplayObject> item_;
    double groundY_;
    Tween flight_;
};

} // namespace korivan
