/*
 * Ties reply numbers 45008 and 45022 to their record types.
 */
#include "game/crossserver/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(45008, SCMD45008);
KORIVAN_REPLY(45022, SCMD45022);

} // namespace korivan
