/// Raises the labels over the world that would lie on one another, so that each of them reads.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace korivan {

class BattlegroundFlagReceiver;
class Monster;
class NPC;
class Player;

/// The first box keeps its place; each later one goes up over every box before it that it would meet. The
/// result holds how far each box goes up, in the order given. `over`, where given, holds for a box what
/// stands over it and goes up with it, which later boxes keep clear of as well, unless `mayClimb`, asked with
/// a box and the place over that which it would go to, says no: then the box stays under it.
std::vector<double> staggerLabels(const std::vector<Rect>& boxes, const std::vector<Rect>& over = {},
                                  const std::function<bool(const Rect& from, const Rect& to)>& mayClimb = {});

/// Players who stand on one spot, as two bathers do when one hugs the other, show their names one over the
/// other. The own role's name keeps its place, then the name lower on the screen; but a name that would cross
/// the taller figure of another on its spot, as a rider's head, goes over that figure first, and one that
/// would lie under another's speech bubble goes over the bubble, if that is a short way up and in sight. A
/// walking player's name is not raised. A standing monster's name, as the siege's pillar's, goes up over the
/// players' names it would meet, whose places it leaves as they are; monsters' names are not raised for one
/// another. An NPC's name keeps its own place over his head unless it would lie there on another NPC's figure
/// or on the standing own role, its pictures or its name; then it stands just under his feet or beside his
/// figure, where it lies on none of them, meets no other name, no walking player's name nor his way, and the
/// HUD leaves it in sight, or else where the least of that is amiss. It keeps that place while nothing comes
/// onto it. A guild war stronghold's name goes up over the players' names it would meet, as a monster's does.
void staggerStandingNames(const std::map<int, Ref<Player>>& players,
                          const std::map<int, Ref<Monster>>& monsters, const std::map<int, Ref<NPC>>& npcs,
                          const std::map<std::tuple<int, int>, Ref<BattlegroundFlagReceiver>>& strongholds,
                          const Player* own);

} // namespace korivan
