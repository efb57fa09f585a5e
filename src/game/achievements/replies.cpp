/*
 * Ties title reply numbers to record types; 38010 and 38011 reuse SCMD38009's identical layout.
 */
#include "game/achievements/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(38008, SCMD38008);
KORIVAN_REPLY(38009, SCMD38009);
KORIVAN_REPLY(38010, SCMD38009);
KORIVAN_REPLY(38011, SCMD38009);

} // namespace korivan
