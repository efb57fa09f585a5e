/// What other features read of the arena.
#pragma once

namespace korivan {

class ArenaManager {
public:
    ArenaManager() = delete;

    /// The frame of a player's head picture: two frames a career, 1 to 10, the odd one for sex 1; 0 for a
    /// career outside 1 to 5.
    static int getPlayerImageType(int career, int sex);
};

} // namespace korivan
