/*
 * Registers the record types for replies 27001 and 27003.
 */
#include "game/mentoring/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(27001, SCMD27001);
KORIVAN_REPLY(27003, SCMD27003);

} // namespace korivan
