/*
 * Registers four pet reply records under the numbers in their names.
 */
#include "game/pets/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(41023, SCMD41023);
KORIVAN_REPLY(41033, SCMD41033);
KORIVAN_REPLY(41045, SCMD41045);
KORIVAN_REPLY(41021, SCMD41021);

} // namespace korivan
