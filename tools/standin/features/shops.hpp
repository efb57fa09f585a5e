// The mall and the shops: what other features of the stand-in hear of them.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// Announced when a role has bought in the mall for yuanbao, with what it paid.
struct MallSpending {
    Role& role;
    int yuanbao = 0;
};

} // namespace korivan::standin
