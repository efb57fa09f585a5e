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

/// Puts a skill or an item on the first free slot of the role's shortcut bar; false when the bar is full.
bool putOnShortcutBar(Role& role, int kind, int id);

/// Puts health or mana into the role's red or blue pouch, whose buff tells what is left in it.
void fillPouch(Role& role, int pouch, int amount);
/// Out of a fight the pouches make up what the role lacks of its health and mana, as far as they hold.
void drawFromPouches(Role& role);

} // namespace korivan::standin
