/*
 * Ties replies 12023 and 12080 to the record types they carry.
 */
#include "game/map/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(12023, SCMD12023);
KORIVAN_REPLY(12080, SCMD12080);

} // namespace korivan
