#include "game/mounts/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(16002, SCMD16002);
KORIVAN_REPLY(16003, SCMD16003);

} // namespace korivan
