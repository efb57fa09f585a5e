/*
 * Binds each reply number from 21001 to 21006 to the wire record of the same number.
 */
#include "game/skills/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(21001, SCMD21001);
KORIVAN_REPLY(21002, SCMD21002);
KORIVAN_REPLY(21003, SCMD21003);
KORIVAN_REPLY(21004, SCMD21004);
KORIVAN_REPLY(21005, SCMD21005);
KORIVAN_REPLY(21006, SCMD21006);

} // namespace korivan
