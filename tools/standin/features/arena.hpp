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

} // namespace korivan::standin
