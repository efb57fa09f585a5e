/// The wire records of riding.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Rides a mount item.
struct CCMD16002 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD16002, a_id);

/// The outcome of riding.
struct SCMD16002 {
    Int16 a_result{};
    int b_horseId = 0;
    int c_horseGoodsId = 0;
    Int16 d_speed{};
};
KORIVAN_RECORD(SCMD16002, a_result, b_horseId, c_horseGoodsId, d_speed);

/// The outcome of dismounting.
struct SCMD16003 {
    Int16 a_result{};
    Int16 b_speed{};
};
KORIVAN_RECORD(SCMD16003, a_result, b_speed);

} // namespace korivan
