/// The wire records of the dungeons.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// The stage of the story dungeon: 1 to 3, or 4 when all monsters are cleared.
struct SCMD31010 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD31010, a_result);

/// Asks for a role's standing in the solo dungeon.
struct CCMD35010 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD35010, a_id);

} // namespace korivan
