/// Events of role creation.
#pragma once

#include "base/Event.hpp"

namespace korivan::EventName {

/// A role has been created and `ConfigManager::roleId` names it. It bubbles up from the creation view; on the
/// bus it makes the session enter with that role.
inline constexpr Event<> CREATE_SUC{"createSuc"};
/// The session goes on with a role, so role creation is no longer needed.
inline constexpr Event<> REMVOE_CRE{"remvoeCre"};

} // namespace korivan::EventName
