/*
 * Ties four reply numbers of the mounts to their record types.
 */
#include "game/mounts/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(16002, SCMD16002);
KORIVAN_REPLY(16003, SCMD16003);
KORIVAN_REPLY(16037, SCMD16037);
KORIVAN_REPLY(16040, SCMD16040);

} // namespace korivan
