/// The wire records of the daily hub.
#pragma once

#include "net/Record.hpp"

namespace korivan {

struct GoodsForLoginReward {
    int a_id = 0;           ///< item template
    Int16 b_count{};        ///< not 0 while the reward waits to be claimed
    Int16 c_defaultCount{}; ///< how many the day gives
};
KORIVAN_RECORD(GoodsForLoginReward, a_id, b_count, c_defaultCount);

/// The reward of one login day; only its first item counts.
struct RewardGoodsList {
    Int16 a_dayNumber{};
    std::vector<GoodsForLoginReward> b_allGoods{};
};
KORIVAN_RECORD(RewardGoodsList, a_dayNumber, b_allGoods);

/// Asks for the login rewards.
struct CCMD30081 {};
KORIVAN_RECORD(CCMD30081);

struct SCMD30081 {
    Int8 a_isChargeUser{};
    Int16 b_loginDaysCount{}; ///< consecutive days, today included
    std::vector<RewardGoodsList> d_notChargeUserRewards{};
    std::vector<RewardGoodsList> f_chargeUserRewards{};
};
KORIVAN_RECORD(SCMD30081, a_isChargeUser, b_loginDaysCount, d_notChargeUserRewards, f_chargeUserRewards);

/// Teleports the role to a target.
struct CCMD30091 {
    Int16 a_type{}; ///< the kind of target, as in `FindVo`
    Int32 b_id{};
    Int16 c_moneyType{}; ///< 1 premium gold, 2 copper, 3 a transfer stone
};
KORIVAN_RECORD(CCMD30091, a_type, b_id, c_moneyType);

/// The outcome of a teleport.
struct SCMD30091 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30091, a_result);

/// Teleports the role to a target in a given scene. No reply is read.
struct CCMD30092 {
    Int16 a_type{};
    Int32 b_id{};
    Int16 c_moneyType{};
    Int32 d_npcSceneId{};
    Int32 e_x{};
    Int32 f_y{};
};
KORIVAN_RECORD(CCMD30092, a_type, b_id, c_moneyType, d_npcSceneId, e_x, f_y);

} // namespace korivan
