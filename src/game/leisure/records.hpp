/// The wire records of the hot spring, double cultivation and trade runs.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Enters the hot spring.
struct CCMD12054 {
    Int8 a_springState{}; ///< always 1
};
KORIVAN_RECORD(CCMD12054, a_springState);

} // namespace korivan
