/*
 * Registers the reply records for messages 14000, 14007 and 14013.
 */
#include "game/friends/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(14000, SCMD14000);
KORIVAN_REPLY(14007, SCMD14007);
KORIVAN_REPLY(14013, SCMD14013);

} // namespace korivan
