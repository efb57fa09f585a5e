/*
 * Ties replies 30081 and 30091 to the records they are read into.
 */
#include "game/daily/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(30081, SCMD30081);
KORIVAN_REPLY(30091, SCMD30091);

} // namespace korivan
