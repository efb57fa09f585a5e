/// The wire records of offline practice and of the paid transfer.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Asks for a paid transfer.
struct CCMD33005 {
    static constexpr int kToMainCity = 2;
    static constexpr int kToGoddessGarden = 3;

    Int8 a_type{};
};
KORIVAN_RECORD(CCMD33005, a_type);

} // namespace korivan
