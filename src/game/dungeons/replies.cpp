/*
 * Ties each dungeon reply number to the record type that its body is read into.
 */
#include "game/dungeons/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(31010, SCMD31010);

// The layered dungeons.
KORIVAN_REPLY(35000, SCMD35000);
KORIVAN_REPLY(35001, SCMD35001);
KORIVAN_REPLY(35002, SCMD35002);
KORIVAN_REPLY(35003, SCMD35003);
KORIVAN_REPLY(35004, SCMD35004);
KORIVAN_REPLY(35005, SCMD35005);

} // namespace korivan
