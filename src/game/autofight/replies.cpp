/*
 * Ties the command numbers 26001 to 26006 to the record types of their replies.
 */
#include "game/autofight/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(26001, SCMD26001);
KORIVAN_REPLY(26002, SCMD26002);
KORIVAN_REPLY(26003, SCMD26003);
KORIVAN_REPLY(26004, SCMD26004);
KORIVAN_REPLY(26005, SCMD26005);
KORIVAN_REPLY(26006, SCMD26006);

} // namespace korivan
