#include "game/dungeons/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(31010, SCMD31010);

} // namespace korivan
