/// Events of role creation.
#pragma once

#include "base/Event.hpp"

namespace korivan::EventName {

/// A role has been created and `ConfigManager::roleId` names it. It bubbles up from the creation view; on the
/// bus it makes the session enter with that role.
inline constexpr Event<> CREATE_SUC{"createSuc"};
/// The session goes on with a role, so role creation is no longer needed.
inline constexpr Event<> REMVOE_CRE{"remvoeCre"};

/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> STEPITEM_LOADCOM{"stepItemLoadCom"};
inline constexpr Event<> SHOWLOGINPANEL{"showLoginPanel"};
inline constexpr Event<> SHOW_ROLE_LIST{"showRoleList"};
inline constexpr Event<> REQUEST_DELETE{"onDelete"};

} // namespace korivan::EventName
