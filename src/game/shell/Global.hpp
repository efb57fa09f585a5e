/// The screen position that every leave-dungeon button shares.
#pragma once

namespace korivan {

/// Worked out on first use; it does not follow later changes of the screen size.
class Global {
public:
    Global() = delete;

    static int leaveFubenBtnPosX();
    static int leaveFubenBtnPosY();
};

} // namespace korivan
