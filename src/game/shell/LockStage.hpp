/// Points the player at one control, with the guide arrow or a tip bubble above every window.
#pragma once

#include "base/Ref.hpp"

#include <string_view>

namespace korivan {

class DisplayObject;

/// There is one pointer at a time. It blocks no input, and hides while another window is in its way.
class LockStage {
public:
    // The side of the target on which the pointer stands.
    static constexpr int kNoPointer = -1;
    static constexpr int kRight = 0;
    static constexpr int kLeft = 1;
    static constexpr int kBelow = 2;
    static constexpr int kAbove = 3;

    LockStage() = delete;

    /// A scale mode of 0 takes the target's own size; any other is the factor by which it is fitted to the
    /// screen. Without a direction the pointer only disappears.
    static void lockDisplay(const Ref<DisplayObject>& target, double scaleMode = 1, bool rectangular = true,
                            int direction = kNoPointer, double sizeFactor = 1, std::string_view tipText = {},
                            int tipDirection = 2);
    static void delLock();
};

} // namespace korivan
