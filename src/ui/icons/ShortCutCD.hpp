/// The cool-down sweep over a button of the shortcut bar.
#pragma once

#include "display/MovieClip.hpp"

namespace korivan {

class ShortCutCD {
public:
    /// Raised on the clip when it reaches its last frame.
    static constexpr Event<> CT_OVER{"CT_OVER"};
    static constexpr int kLastFrame = 101;

    ShortCutCD() = delete;

    /// The clip rests on frame 1, where it shows nothing, and stops whenever it comes back there.
    static Ref<MovieClip> create();
};

} // namespace korivan
