/// The wire records of the guild war, the god-evil event and the city siege.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Enters or leaves the god-evil event.
struct CCMD39102 {
    static constexpr int kEnter = 1;
    static constexpr int kLeave = 2;

    Int8 a_stat{};
};
KORIVAN_RECORD(CCMD39102, a_stat);

} // namespace korivan
