/*
 * Ties each reply's number to the record that its body is read into.
 */
#include "game/dialog/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(30101, SCMD30101);
KORIVAN_REPLY(30102, SCMD30102);
KORIVAN_REPLY(31000, SCMD31000);
KORIVAN_REPLY(31001, SCMD31001);
KORIVAN_REPLY(32000, SCMD32000);
KORIVAN_REPLY(32001, SCMD32001);

} // namespace korivan
