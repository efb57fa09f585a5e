/// Ready-made records of who and what stands in a scene, with figures that the sample world has.
#pragma once

#include "game/map/TilePoint.hpp"
#include "game/sync/records.hpp"

namespace korivan::test {

/// A male player of level 20 with 1000 of 1000 health, named "路人" and the id unless a name is given.
SCMD12003 playerAt(int id, TilePoint tile, std::string name = {});
/// A wolf ("灰狼", type 10101) with 100 of 100 health.
SCMD12007 monsterAt(int id, TilePoint tile);
/// The village elder ("村长"); its type id is its id.
NPCNode npcAt(int id, TilePoint tile);

} // namespace korivan::test
