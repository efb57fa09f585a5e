#include "game/festivals/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(15090, SCMD15090);

// The running events, the mini-games and the presents.
KORIVAN_REPLY(30087, SCMD30087);
KORIVAN_REPLY(15098, SCMD15098);

// The festival panels and the server-opening event.

} // namespace korivan
