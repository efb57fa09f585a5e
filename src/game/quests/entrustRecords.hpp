/// The wire records of the quests that are completed for the player: entrusted ones, those paid for with
/// dungeon tokens, and a trade run that is finished at once. In every reply the result 1 is success.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

struct SCMD30002Node {
    Int32 b_taskId{};
    std::string c_taskName{};
    Int16 d_completeNum{};
    Int32 e_exp{};
    Int32 f_spiritForce{};
    Int32 g_xiuwei{};
    Int32 h_time{}; ///< seconds that it takes, or that are left
    Int32 i_cost{}; ///< ingots
    Int16 j_isEntrusted{};
};
KORIVAN_RECORD(SCMD30002Node, b_taskId, c_taskName, d_completeNum, e_exp, f_spiritForce, g_xiuwei, h_time,
               i_cost, j_isEntrusted);

/// The entrust list.
struct SCMD30002 {
    std::vector<SCMD30002Node> entrustTaskList{};
};
KORIVAN_RECORD(SCMD30002, entrustTaskList);

/// Asks what entrusting a quest would bring and cost.
struct CCMD30013 {
    Int32 taskId{};
};
KORIVAN_RECORD(CCMD30013, taskId);

struct SCMD30013 : SCMD30002Node {
    Int16 a_result{};
};
KORIVAN_DERIVED_RECORD(SCMD30013, SCMD30002Node, a_result);

struct EntrustTaskNode {
    Int32 a_taskId{};
    Int16 b_completeNum{};
};
KORIVAN_RECORD(EntrustTaskNode, a_taskId, b_completeNum);

/// Starts entrusting.
struct CCMD30012 {
    std::vector<EntrustTaskNode> b_taskArr{};
};
KORIVAN_RECORD(CCMD30012, b_taskArr);

struct SCMD30012 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30012, a_result);

/// All running entrustments were to be finished at once.
struct SCMD30014 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30014, a_result);

/// Finishes a trade run at once.
struct CCMD30015 {
    int a_taskId = 0;
};
KORIVAN_RECORD(CCMD30015, a_taskId);

struct SCMD30015 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30015, a_result);

/// Asks what finishing a quest with dungeon tokens would bring and cost.
struct CCMD30022 {
    int taskId = 0;
};
KORIVAN_RECORD(CCMD30022, taskId);

struct SCMD30022 {
    Int16 a_result{};
    int b_taskId = 0;
    std::string c_taskName{};
    Int16 d_completeNum{};
    int e_exp = 0;
    int f_spiritForce = 0;
    int g_copper = 0;
    int h_lockcopper = 0;
    Int16 i_costFbLing{}; ///< tokens
};
KORIVAN_RECORD(SCMD30022, a_result, b_taskId, c_taskName, d_completeNum, e_exp, f_spiritForce, g_copper,
               h_lockcopper, i_costFbLing);

/// Finishes quests with dungeon tokens.
struct CCMD30023 {
    std::vector<Int32> a_taskIdArr{};
};
KORIVAN_RECORD(CCMD30023, a_taskIdArr);

struct SCMD30023 {
    Int16 a_resultCode{};
};
KORIVAN_RECORD(SCMD30023, a_resultCode);

/// The template of a dungeon token.
inline constexpr int kDungeonToken = 28620;

} // namespace korivan
