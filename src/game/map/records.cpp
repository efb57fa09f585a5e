/*
 * Turns wire records into what the game keeps: a table of scene links, and a new object for an NPC
 * or portal, copied field by field with no checks.
 */
#include "game/map/records.hpp"

#include "game/map/SceneVos.hpp"

namespace korivan {

SceneLinks sceneLinksOf(const SCMD12080& reply) {
    SceneLinks graph;
    for (const SCMDMapNode& scene : reply.list) {
        // A scene without portals still gets an entry, with an empty list.
        graph[scene.a_sceneID] = scene.b_exitIDs;
    }
    return graph;
}

Ref<NPCVo> npcOf(const NPCNode& node) {
    auto npc = make<NPCVo>();
    npc->id = node.a_id;
    npc->typeId = node.b_typeId;
    npc->name = node.c_name;
    npc->x = node.d_x;
    npc->y = node.e_y;
    npc->resId = node.f_resId;
    npc->shopName = node.g_shopName;
    return npc;
}

Ref<ExitVo> exitOf(const ExitNode& node) {
    auto exit = make<ExitVo>();
    exit->index = node.a_index;
    exit->id = node.b_id;
    exit->name = node.c_name;
    exit->x = node.d_x;
    exit->y = node.e_y;
    return exit;
}

} // namespace korivan
