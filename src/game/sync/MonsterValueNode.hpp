/// One changed attribute of a monster, as the server broadcasts it.
#pragma once

#include "net/Record.hpp"

namespace korivan {

struct MonsterValueNode {
    /// The attribute.
    Int8 a_key;
    Int32 b_value;
    /// Above 1 a gain, otherwise a loss.
    Int8 c_operation;
};
KORIVAN_RECORD(MonsterValueNode, a_key, b_value, c_operation);

} // namespace korivan
