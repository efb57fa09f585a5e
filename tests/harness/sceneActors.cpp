/*
 * Fills the network records of players and monsters and the node of an NPC from an id and a tile,
 * with fixed values for the rest.
 */
#include "harness/sceneActors.hpp"

#include "standin/world/WorldPlan.hpp"

namespace korivan::test {

SCMD12003 playerAt(int id, TilePoint tile, std::string name) {
    // An empty name counts as none given: id 7 becomes "路人7".
    SCMD12003 player =
        standin::botRecord(name.empty() ? fmt::format("路人{}", id) : std::move(name), 1, 1, 20, tile);
    // `botRecord` is not given the id, so it is set afterwards.
    player.c_id = id;
    return player;
}

SCMD12007 monsterAt(int id, TilePoint tile) {
    return {.a_x = tile.x,
            .b_y = tile.y,
            .c_id = id,
            .c_typeId = 10101,
            .d_hp = 100,
            .f_hp_lim = 100,
            .h_lev = 1,
            .i_name = "灰狼",
            .k_resId = 1001,
            .l_bigType = 1,
            .m_range = 1};
}

NPCNode npcAt(int id, TilePoint tile) {
    return {id, id, "村长", tile.x, tile.y, 2001, ""};
}

} // namespace korivan::test
