#include "game/festivals/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(15090, SCMD15090);

} // namespace korivan
