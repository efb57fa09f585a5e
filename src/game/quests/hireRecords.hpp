/// The wire records of the quests that one player hires another to do. In every reply the result 1 is
/// success.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

namespace HireMoney {
inline constexpr int kCopper = 1;
inline constexpr int kGold = 2;
} // namespace HireMoney

/// One offer on the board.
struct SCMD30400Node {
    static constexpr int kOpen = 0;
    static constexpr int kBeingDone = 1;

    Int32 a_indexs{}; ///< its number on the server
    Int32 b_employersId{};
    Int32 c_taskId{};
    std::string d_taskName{};
    Int16 e_level{};
    Int16 f_time{}; ///< the term in hours
    Int16 g_state{};
    Int32 h_rewardsId1{}; ///< an item template, or 0
    Int16 i_rewardsNum1{};
    Int32 j_rewardsId2{};
    Int16 k_rewardsNum2{};
    Int16 l_rewardsMoneyType{}; ///< a `HireMoney`
    Int32 m_rewardsMoneyNum{};
    Int32 n_acceptPlayerId{};
    Int32 o_remainingTime{};
    Int32 p_depositNum{}; ///< the copper that accepting costs
};
KORIVAN_RECORD(SCMD30400Node, a_indexs, b_employersId, c_taskId, d_taskName, e_level, f_time, g_state,
               h_rewardsId1, i_rewardsNum1, j_rewardsId2, k_rewardsNum2, l_rewardsMoneyType,
               m_rewardsMoneyNum, n_acceptPlayerId, o_remainingTime, p_depositNum);

/// The board, and how many offers the player has published and accepted today, each with its limit.
struct SCMD30400 {
    std::vector<SCMD30400Node> a_hireTaskArr{};
    Int16 b_curReleasedN{};
    Int16 c_maxReleasedN{};
    Int16 d_currentAccN{};
    Int16 e_maxAccN{};
};
KORIVAN_RECORD(SCMD30400, a_hireTaskArr, b_curReleasedN, c_maxReleasedN, d_currentAccN, e_maxAccN);

/// Publishes an offer. The server works out the fee.
struct CCMD30401 {
    Int32 a_taskId{};
    Int16 b_time{};
    Int32 c_rewardsId1{};
    Int16 d_rewardsNum1{};
    Int32 e_rewardsId2{};
    Int16 f_rewardsNum2{};
    Int16 g_rewardsMoneyType{};
    Int32 h_rewardsMoneyNum{};
};
KORIVAN_RECORD(CCMD30401, a_taskId, b_time, c_rewardsId1, d_rewardsNum1, e_rewardsId2, f_rewardsNum2,
               g_rewardsMoneyType, h_rewardsMoneyNum);

struct SCMD30401 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30401, a_result);

/// Accepts an offer.
struct CCMD30402 {
    Int32 index{};
    Int32 taskId{};
};
KORIVAN_RECORD(CCMD30402, index, taskId);

struct SCMD30402 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30402, a_result);

/// Withdraws an own offer.
struct CCMD30403 {
    Int32 index{};
};
KORIVAN_RECORD(CCMD30403, index);

struct SCMD30403 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30403, a_result);

} // namespace korivan
