/// The wire records of scenes and fights.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Asks to enter a scene.
struct CCMD12005 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD12005, a_id);

} // namespace korivan
