#include "game/pets/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(41045, SCMD41045);

} // namespace korivan
