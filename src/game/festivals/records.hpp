/// The wire records of the presents and gift cards.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// The outcome of a gift-card code: 0 a wrong number, 1 success, 2 used, 3 not available, 4 expired, 5
/// already claimed, 6 the bag is full.
struct SCMD15090 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD15090, a_result);

// The running events, the mini-games and the presents.

// The festival panels and the server-opening event.

} // namespace korivan
