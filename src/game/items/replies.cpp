/*
 * Ties four reply numbers to the same item detail record.
 */
#include "game/items/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(15000, SCMD15000);
KORIVAN_REPLY(15001, SCMD15000);
KORIVAN_REPLY(15003, SCMD15000);
KORIVAN_REPLY(15004, SCMD15000);

} // namespace korivan
