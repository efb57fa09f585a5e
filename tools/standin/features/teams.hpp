/// What other features need to know of the teams.
#pragma once

#include <vector>

namespace korivan::standin {

class Role;

/// The other members of the role's team, bots as null; empty outside a team.
std::vector<Role*> teammatesOf(Role& role);
/// Whether the role is in a team, alone in it too.
bool isInTeam(Role& role);
/// Whether the role leads a team.
bool leadsTeam(Role& role);

} // namespace korivan::standin
