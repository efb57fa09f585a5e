/// What other features need to know of the friends.
#pragma once

#include <vector>

namespace korivan::standin {

class Role;

/// The ids of the role's friends, online or not, in the order they were made.
std::vector<int> friendIdsOf(Role& role);

} // namespace korivan::standin
