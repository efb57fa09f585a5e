/// The wire records of the daily hub, its welfare pages and the escort run.
#pragma once

#include "net/Record.hpp"

namespace korivan {

// Dungeons, field bosses and liveness.

/// Today's entries into one dungeon.
struct SCMDCopyMapUseNode {
    Int32 a_sceneId{}; ///< matched against an entry's `mapId`
    Int16 b_useNum{};
    Int16 c_maxUseNum{};
};
KORIVAN_RECORD(SCMDCopyMapUseNode, a_sceneId, b_useNum, c_maxUseNum);

/// Today's use counts of the dungeons; asked for by 12100 without a body.
struct SCMD12100 {
    std::vector<SCMDCopyMapUseNode> useCopeMapList{};
};
KORIVAN_RECORD(SCMD12100, useCopeMapList);

struct SCMD30902Node {
    Int32 a_bossId{};      ///< matched against an entry's `bossTypeId`
    Int32 b_refreshTime{}; ///< seconds until it appears; 0 or less: now
};
KORIVAN_RECORD(SCMD30902Node, a_bossId, b_refreshTime);

/// The field bosses' refresh times; asked for by 30902 without a body.
struct SCMD30902 {
    std::vector<SCMD30902Node> a_bossDataList{};
};
KORIVAN_RECORD(SCMD30902, a_bossDataList);

/// Times one liveness activity was done today.
struct SCMD38012TimeNode {
    Int8 a_time{};
};
KORIVAN_RECORD(SCMD38012TimeNode, a_time);

struct SCMD38012StateNode {
    static constexpr int kTooLow = 0;
    static constexpr int kClaimed = 1;
    static constexpr int kClaimable = 2;
    Int8 a_state{};
};
KORIVAN_RECORD(SCMD38012StateNode, a_state);

/// Today's liveness; asked for by 38012 without a body.
struct SCMD38012 {
    Int16 a_activity_value{};
    /// One a liveness entry, in the order of the daily file.
    std::vector<SCMD38012TimeNode> b_activities_times{};
    /// Boxes 1 to 4.
    std::vector<SCMD38012StateNode> c_activities_state{};
};
KORIVAN_RECORD(SCMD38012, a_activity_value, b_activities_times, c_activities_state);

/// Claims a liveness box.
struct CCMD38013 {
    Int8 a_box_id{}; ///< 1 to 4
};
KORIVAN_RECORD(CCMD38013, a_box_id);

struct SCMD38013 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD38013, a_result);

// Announcements.

/// One announcement of the hub's first page.
struct AfficheNode {
    Int8 a_tab{}; ///< the tab it is shown under, 0 to 4
    std::string b_title{};
    std::string c_text{}; ///< markup
};
KORIVAN_RECORD(AfficheNode, a_tab, b_title, c_text);

/// The announcements; asked for by 34002 without a body.
struct SCMD34002 {
    std::vector<AfficheNode> a_affiches{};
};
KORIVAN_RECORD(SCMD34002, a_affiches);

// Online time and VIP.

/// The offline meditation time the server has kept for the role; pushed unasked.
struct SCMD13020 {
    Int32 a_time{}; ///< hours; below 1 there is nothing to recover
    Int32 b_exp{};
    Int32 c_exchangeCoppers{};
    Int32 d_ling{}; ///< spirit power
};
KORIVAN_RECORD(SCMD13020, a_time, b_exp, c_exchangeCoppers, d_ling);

/// The online-time rewards; asked for by 13024 without a body. Times in seconds.
struct SCMD13024 {
    Int32 a_day1OnLineNum{};
    Int8 b_day1CouponsNum{}; ///< bound yuanbao, unsigned
    Int32 c_day7OnLineNum{};
    Int16 d_day7CouponsNum{};
    Int8 e_day7CanGet{};
    Int32 f_day7Total{};
    Int32 g_day30OnLineNum{};
    Int16 h_day30CouponsNum{};
    Int8 i_day30CanGet{};
    Int32 j_day30Total{};
};
KORIVAN_RECORD(SCMD13024, a_day1OnLineNum, b_day1CouponsNum, c_day7OnLineNum, d_day7CouponsNum, e_day7CanGet,
               f_day7Total, g_day30OnLineNum, h_day30CouponsNum, i_day30CanGet, j_day30Total);

/// Claims an online-time reward.
struct CCMD13025 {
    Int8 dataType{}; ///< 1 the daily hour, 2 seven days, 3 thirty days
};
KORIVAN_RECORD(CCMD13025, dataType);

struct SCMD13025 {
    Int8 result{};
};
KORIVAN_RECORD(SCMD13025, result);

/// The progress towards the next VIP level; asked for by 13063 without a body.
struct SCMD13063 {
    Int8 a_vip_a{};   ///< the present level, 0 to 15
    Int8 a_vip_b{};   ///< the next one
    Int32 b_vip_la{}; ///< recharged so far
    Int32 b_vip_lb{}; ///< what the next level needs
};
KORIVAN_RECORD(SCMD13063, a_vip_a, a_vip_b, b_vip_la, b_vip_lb);

/// Which welfare gifts are claimed, 1 each that is; asked for by 15091 without a body.
struct SCMD15091 {
    Int8 a_xinshou{};
    Int8 b_shouchong{};
    Int8 c_vip{};
    Int8 d_gongmin{};
    Int8 e_guizu{};
    Int8 f_huangshi{};
};
KORIVAN_RECORD(SCMD15091, a_xinshou, b_shouchong, c_vip, d_gongmin, e_guizu, f_huangshi);

struct SCMD30075Node {
    Int32 a_typeId{};
};
KORIVAN_RECORD(SCMD30075Node, a_typeId);

/// The outcome of claiming today's VIP reward, asked for by 30077 without a body.
struct SCMD30077 {
    Int16 a_result{};
    Int32 b_typeId{}; ///< the item won
    Int16 c_day{};
    Int16 d_remain{};
    std::vector<SCMD30075Node> e_array{};
};
KORIVAN_RECORD(SCMD30077, a_result, b_typeId, c_day, d_remain, e_array);

// Login rewards.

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

/// Claims a login reward.
struct CCMD30083 {
    static constexpr int kEveryone = 1;
    static constexpr int kRecharged = 2;
    Int16 a_type{};
    Int16 b_dayCount{};
};
KORIVAN_RECORD(CCMD30083, a_type, b_dayCount);

struct SCMD30083 {
    Int16 a_result{};
    Int16 b_type{};
    Int16 c_dayCount{};
};
KORIVAN_RECORD(SCMD30083, a_result, b_type, c_dayCount);

// Transfers.

/// Teleports the role to a target.
struct CCMD30091 {
    Int16 a_type{}; ///< the kind of target, as in `FindVo`
    Int32 b_id{};
    Int16 c_moneyType{}; ///< 1 yuanbao, 2 copper, 3 a transfer stone or the VIP privilege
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

// The escort run.

/// Whether the cart was already refreshed at each master today; asked for by 30103 without a body.
struct SCMD30103 {
    Int8 a_taihao{};  ///< master 20920
    Int8 b_wahuang{}; ///< master 20922
    Int8 c_huayang{}; ///< master 20924
};
KORIVAN_RECORD(SCMD30103, a_taihao, b_wahuang, c_huayang);

/// Spends a refresh token to better the cart.
struct CCMD30104 {
    Int32 a_npcId{};
};
KORIVAN_RECORD(CCMD30104, a_npcId);

struct SCMD30104 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30104, a_result);

// Missed experience.

struct findExperimentMsg {
    static constexpr int kTradeRun = 5;
    static constexpr int kOffline = 8;
    Int32 a_id{};
    std::string b_missionName{};
    Int16 c_missionType{}; ///< 1 to 8
    Int32 d_time{};
    Int16 e_num{}; ///< times missed; hours for the offline entry
    Int16 f_level{};
    Int32 g_experiment{}; ///< given by a full recovery
    Int32 h_lingli{};
    Int16 i_needYB{}; ///< what a full recovery costs
};
KORIVAN_RECORD(findExperimentMsg, a_id, b_missionName, c_missionType, d_time, e_num, f_level, g_experiment,
               h_lingli, i_needYB);

/// What can be recovered; asked for by 33006 without a body.
struct SCMD33006 {
    std::vector<findExperimentMsg> a_experiment{};
};
KORIVAN_RECORD(SCMD33006, a_experiment);

/// Recovers one entry.
struct CCMD33007 {
    static constexpr int kForYuanbao = 1;
    static constexpr int kFree = 2;
    Int32 a_id{};
    Int8 b_findType{};
    Int16 c_shangpaiColor{}; ///< the trade token's colour, 0 for none
};
KORIVAN_RECORD(CCMD33007, a_id, b_findType, c_shangpaiColor);

struct SCMD33007 {
    Int16 a_result{};
    Int16 b_shangpaiColor{};
};
KORIVAN_RECORD(SCMD33007, a_result, b_shangpaiColor);

/// Recovers every entry but the trade runs and the offline time.
struct CCMD33008 {
    static constexpr int kAllForYuanbao = 1;
    static constexpr int kAllFree = 2;
    Int8 a_findExperimentType{};
};
KORIVAN_RECORD(CCMD33008, a_findExperimentType);

struct SCMD33008 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD33008, a_result);

} // namespace korivan
