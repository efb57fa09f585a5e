#include "game/festivals/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(15090, SCMD15090);

// The running events, the mini-games and the presents.
KORIVAN_REPLY(30087, SCMD30087);
KORIVAN_REPLY(15098, SCMD15098);

// The festival panels and the server-opening event.
KORIVAN_REPLY(30088, SCMD30088);
KORIVAN_REPLY(30089, SCMD30089);
KORIVAN_REPLY(15097, SCMD15097);
KORIVAN_REPLY(15092, SCMD15092);
KORIVAN_REPLY(15093, SCMD15093);

} // namespace korivan
