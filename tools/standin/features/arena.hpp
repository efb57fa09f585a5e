// What the fights of other features ask of the arena: the stand-ins and champions that no client plays.
#pragma once

#include "game/map/TilePoint.hpp"
#include "game/sync/fightRecords.hpp"
#include "standin/Role.hpp"

#include <optional>

namespace korivan::standin {

/// Where the champion or stand-in stands that the role fights in its duel, when `id` names it and the fight
/// has begun.
std::optional<TilePoint> arenaStandInAt(Role& role, int id);

/// The role stands in the court of a duel, fought or still to be left.
bool isInArena(const Role& role);

/// The role's own blow on that opponent, as its hit. The one that brings it down to 0 wins the duel for the
/// role; once the duel is decided, a blow takes nothing.
HitedNode strikeArenaStandIn(Role& role, int id, int attack);

/// The role's place on the arena's ladder, 1 for the best; 0 before its first visit.
int arenaRankOf(const Role& role);

/// A role that has played the arena on the days before: it has beaten the last champion of the ladder's
/// first five and taken its place, as a won challenge does.
void takeASeatInTheArenasFirstFive(Role& role);

} // namespace korivan::standin
