/*
 * Ties the reply numbers 15013 and 15020 to their records.
 */
#include "game/shops/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

KORIVAN_REPLY(15013, SCMD15013);
KORIVAN_REPLY(15020, SCMD15020);

} // namespace korivan
