/*
 * Ties command number 30080 to its reply record, SCMD30080.
 */
#include "game/quests/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(30080, SCMD30080);

} // namespace korivan
