/// The wire records of the pets.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Asks for a role's pets.
struct CCMD41008 {
    int a_roleId = 0;
};
KORIVAN_RECORD(CCMD41008, a_roleId);

/// A pet has finished its training.
struct SCMD41045 {
    int a_petId = 0;
};
KORIVAN_RECORD(SCMD41045, a_petId);

/// The outcome of a fusion.
struct SCMD41021 {
    Int16 a_error{}; ///< 1 is success
    int b_petId = 0;
};
KORIVAN_RECORD(SCMD41021, a_error, b_petId);

/// An item has given the player a pet.
struct SCMD41033 {
    Int32 a_pet_type{};
};
KORIVAN_RECORD(SCMD41033, a_pet_type);

} // namespace korivan
