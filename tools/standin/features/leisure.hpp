// What the stand-in's other features may read of a role's leisure.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

inline constexpr int kSpringScene = 525;

/// The role sits in double cultivation with a partner.
bool isCultivatingTogether(Role& role);

} // namespace korivan::standin
