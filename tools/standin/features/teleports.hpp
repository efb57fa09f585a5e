/// Where the teleports of the map window and the daily list set a role down.
#pragma once

#include "standin/world/Zone.hpp"

#include <vector>

namespace korivan::standin {

/// Where a teleport to an NPC sets the role down: two tiles to his side, the side toward the middle of the
/// scene, and a row up, where neither name runs into the other and he stands no higher on the screen than the
/// role. On the tile beside him his name rose over the role's, up under the HUD's icons at the top; on the
/// side of the scene's near edge the role's own came under the icons down that edge.
TilePoint besideTheNpc(const Zone& zone, TilePoint npc);
/// The same, for a role that comes where others stand on `taken`: the first of those places, or of those a
/// tile further off, where no figure covers another's, or the first where none is. Set down beside one who
/// stood there first, a role came onto the tile beside the NPC, its figure in front of his and his name
/// raised over its own.
TilePoint besideTheNpc(const Zone& zone, TilePoint npc, const std::vector<TilePoint>& taken);

} // namespace korivan::standin
