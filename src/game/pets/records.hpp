/// The wire records of the pets.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// A pet has finished its training.
struct SCMD41045 {
    int a_petId = 0;
};
KORIVAN_RECORD(SCMD41045, a_petId);

} // namespace korivan
