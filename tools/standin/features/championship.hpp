// What other features ask of the championship: the points of its prizes, and the opponent of a selection
// bout, whom no client plays.
#pragma once

#include "game/map/TilePoint.hpp"
#include "game/sync/fightRecords.hpp"
#include "standin/Role.hpp"

#include <optional>

namespace korivan::standin {

/// The cross-server points that the championship's prizes have given the role.
int korivanScoreOf(Role& role);

/// Where the opponent stands whom the role fights in its selection bout, when `id` names it and the bout
/// is being fought.
std::optional<TilePoint> championshipOpponentAt(Role& role, int id);

/// The role's own blow on its bout's opponent, as its hit. The one that knocks it down wins the bout.
HitedNode strikeChampionshipOpponent(Role& role, int id, int attack);

} // namespace korivan::standin
