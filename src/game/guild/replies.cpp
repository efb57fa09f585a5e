#include "game/guild/records.hpp"
#include "net/ReplyRegistration.hpp"

namespace korivan {

// Membership, posts, lists and the guild window.

// Notices, invitations, donations, skills, welfare, merges, alliances and calls for help.

// The chat room, blessing, members' luck, the warehouse and reward sharing.

} // namespace korivan
