/// What other features of the stand-in ask of mentoring.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// Whether the role is some master's apprentice now.
bool hasMaster(Role& role);

/// Shows the role the hint of mentoring that fits it: how to find a master from level 35, how to take
/// apprentices from 55, and none to an apprentice or below 35.
void sendMentoringHint(Role& role);

} // namespace korivan::standin
