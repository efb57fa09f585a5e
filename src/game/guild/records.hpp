/// The wire records of the guild (module 40).
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Asks for the information of any guild.
struct CCMD40093 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40093, a_guildId);

// Membership, posts, lists and the guild window.

// Notices, invitations, donations, skills, welfare, merges, alliances and calls for help.

// The chat room, blessing, members' luck, the warehouse and reward sharing.

} // namespace korivan
