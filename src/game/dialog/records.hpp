/// The wire records of NPC talks (module 32), of the teleport service (module 31) and of the reward refresh.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// Opens an NPC's talk. Here and below an NPC is named by its id in the scene, not by its type.
struct CCMD32000 {
    int npcId = 0;
};
KORIVAN_RECORD(CCMD32000, npcId);

/// Asks for the pages of one quest at one NPC.
struct CCMD32001 {
    int a_npcId = 0;
    int b_taskId = 0;
};
KORIVAN_RECORD(CCMD32001, a_npcId, b_taskId);

/// A line of speech, or an answer.
struct SCMDDiolagNode {
    unsigned a_type = 0; ///< a `DialogueTypeConst`
    std::string b_content{};
    std::string c_other{}; ///< fields separated by "#&"
};
KORIVAN_RECORD(SCMDDiolagNode, a_type, b_content, c_other);

/// One page.
struct SCMDDiolag {
    std::vector<SCMDDiolagNode> a_list{};
};
KORIVAN_RECORD(SCMDDiolag, a_list);

/// One quest at the NPC.
struct SCMDTask {
    int a_taskId = 0;
    Int8 b_state{}; ///< one of the states of `TaskNodeVo`
    std::string c_name{};
    Int32 d_taskType{};
};
KORIVAN_RECORD(SCMDTask, a_taskId, b_state, c_name, d_taskType);

struct SCMD32000 {
    int a_npcId = 0;
    std::vector<SCMDTask> b_taskList{};
    std::vector<SCMDDiolag> c_dialogList{};
};
KORIVAN_RECORD(SCMD32000, a_npcId, b_taskList, c_dialogList);

struct SCMD32001 {
    int a_npcId = 0;
    int b_taskId = 0;
    std::vector<SCMDDiolag> c_dialogList{};
};
KORIVAN_RECORD(SCMD32001, a_npcId, b_taskId, c_dialogList);

/// Asks to be teleported to a scene, for copper.
struct CCMD31000 {
    Int16 a_sceneId{};
};
KORIVAN_RECORD(CCMD31000, a_sceneId);

struct SCMD31000 {
    Int8 a_result{}; ///< 1 done
    Int32 b_leftCopper{};
    Int32 c_leftBindingCopper{};
};
KORIVAN_RECORD(SCMD31000, a_result, b_leftCopper, c_leftBindingCopper);

/// Binds the return stone to the current scene.
struct CCMD31001 {
    Int16 a_sceneId{};
};
KORIVAN_RECORD(CCMD31001, a_sceneId);

struct SCMD31001 {
    Int8 a_result{}; ///< 1 bound, 2 error
};
KORIVAN_RECORD(SCMD31001, a_result);

/// The reward multiplier of the quest that is being handed in.
struct SCMD30101 {
    Int16 a_result{}; ///< in tenths when above 1
};
KORIVAN_RECORD(SCMD30101, a_result);

/// Spends an enchant stone on a new multiplier.
struct CCMD30102 {
    Int32 a_goodID{}; ///< the stone's template
    Int16 b_num{};
    Int32 c_id{}; ///< the bag item
};
KORIVAN_RECORD(CCMD30102, a_goodID, b_num, c_id);

struct SCMD30102 {
    Int16 a_result{};   ///< 1 refreshed
    Int16 b_multiple{}; ///< in tenths when above 1
};
KORIVAN_RECORD(SCMD30102, a_result, b_multiple);

} // namespace korivan
