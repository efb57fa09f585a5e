/// The buffs of a role, for other features of the stand-in to grant.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// Both tell the player, and replace an earlier buff of the same id. A goods buff of 0 seconds has no end.
void grantGoodsBuff(Role& role, int id, int level, int seconds);
void grantSkillBuff(Role& role, int id, int level, int seconds);
/// Ends a goods buff before its time, and tells the player.
void endGoodsBuff(Role& role, int id);
/// Whether the role has a goods buff of that id that has not run out.
bool hasGoodsBuff(Role& role, int id);

} // namespace korivan::standin
