/// A player's portrait in its frame.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class FriendHead : public Sprite {
public:
    static constexpr double kSize = 76;

    FriendHead(int career, int sex) { show(career, sex); }

    /// An unknown career or sex leaves the frame empty.
    void show(int career, int sex);
};

} // namespace korivan
