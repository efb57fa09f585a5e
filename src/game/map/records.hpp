/// The wire records of the world graph, and the NPCs and portals that scene replies list.
#pragma once

#include "base/Ref.hpp"
#include "game/map/FindScenePath.hpp"
#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

class ExitVo;
class NPCVo;

/// One scene and the scenes that its portals lead to.
struct SCMDMapNode {
    int a_sceneID = 0;
    std::vector<int> b_exitIDs;
};
KORIVAN_RECORD(SCMDMapNode, a_sceneID, b_exitIDs);

/// The world graph.
struct SCMD12080 {
    std::vector<SCMDMapNode> list;
};
KORIVAN_RECORD(SCMD12080, list);

struct NPCNode {
    int a_id = 0;
    int b_typeId = 0;
    std::string c_name;
    Int16 d_x;
    Int16 e_y;
    int f_resId = 0;
    std::string g_shopName;
};
KORIVAN_RECORD(NPCNode, a_id, b_typeId, c_name, d_x, e_y, f_resId, g_shopName);

struct ExitNode {
    Int8 a_index;
    int b_id = 0;
    std::string c_name;
    Int16 d_x;
    Int16 e_y;
};
KORIVAN_RECORD(ExitNode, a_index, b_id, c_name, d_x, e_y);

/// Asks for the NPCs and portals of any scene.
struct CCMD12023 {
    Int32 a_id;
};
KORIVAN_RECORD(CCMD12023, a_id);

struct SCMD12023 {
    Int32 a_sceneID;
    std::vector<NPCNode> b_npcList;
    std::vector<ExitNode> c_exitList;
};
KORIVAN_RECORD(SCMD12023, a_sceneID, b_npcList, c_exitList);

/// For `MapManager::buildPathMap`. A scene listed twice keeps the links of its last entry.
SceneLinks sceneLinksOf(const SCMD12080& reply);
Ref<NPCVo> npcOf(const NPCNode& node);
Ref<ExitVo> exitOf(const ExitNode& node);

} // namespace korivan
