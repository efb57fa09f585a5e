// What the character window shows that other features award: its points page.
#pragma once

#include "game/role/records.hpp"
#include "standin/Role.hpp"

namespace korivan::standin {

/// The role's scores, as the points page asks for them (13027).
SCMD13027 scoresOf(Role& role);

} // namespace korivan::standin
