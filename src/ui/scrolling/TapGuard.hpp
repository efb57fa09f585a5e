/// Keeps the end of a scrolling gesture from counting as a tap on whatever was under the finger.
#pragma once

#include "display/DisplayObjectContainer.hpp"

namespace korivan {

class TapGuard {
public:
    /// How far a finger may slip during a tap.
    static constexpr double kSlop = 8;

    /// The finger is `distance` from where it pressed. Beyond the slop, the content's children stop taking
    /// input.
    void fingerMoved(const Ref<DisplayObjectContainer>& content, double distance);
    void release();

private:
    Weak<DisplayObjectContainer> muted_;
};

} // namespace korivan
