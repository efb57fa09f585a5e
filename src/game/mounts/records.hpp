/// The wire records of the mounts.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Rides a mount item.
struct CCMD16002 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD16002, a_id);

/// The outcome of riding.
struct SCMD16002 {
    Int16 a_result{};
    int b_horseId = 0;
    int c_horseGoodsId = 0;
    Int16 d_speed{};
};
KORIVAN_RECORD(SCMD16002, a_result, b_horseId, c_horseGoodsId, d_speed);

/// The outcome of dismounting.
struct SCMD16003 {
    Int16 a_result{};
    Int16 b_speed{};
};
KORIVAN_RECORD(SCMD16003, a_result, b_speed);

/// One soul pressure.
struct SCMDhorseSkillNode {
    int a_key = 0;
    int b_id = 0;
    int c_skillExp = 0;
    int d_skillNextExp = 0;
    Int8 e_quality{};
    Int8 f_lv{};
    Int8 g1_useType{};
    Int16 g2_skillValue{};
};
KORIVAN_RECORD(SCMDhorseSkillNode, a_key, b_id, c_skillExp, d_skillNextExp, e_quality, f_lv, g1_useType,
               g2_skillValue);

/// One mount.
struct SCMDNewHorseNodeList {
    int a_id = 0;
    int b_roleId = 0;
    int c_typeId = 0;
    std::string d_horseName{};
    Int16 e1_horseLv{};
    int e2_exp = 0;
    int e3_max_Exp = 0;
    int f01_lack = 0;
    int f02_lackMax = 0;
    int f03_loveValue = 0;
    Int8 f04_lader{};
    Int16 f05_speed{};
    std::string f06_design{};
    Int8 f07_quality{};
    Int8 f08_strengthenCount{};
    Int16 f09_soulValue{};
    Int16 f10_soulMaxValue{};
    Int16 f11_liSoul{};
    Int16 f12_xinSoul{};
    Int16 f13_tiSoul{};
    Int16 f14_qiSoul{};
    std::vector<SCMDhorseSkillNode> f15_skillList{};
    Int8 f16_state{};
    int f17_icon = 0;
    int f18_time = 0;
    Int16 g01_sapValue{};
    Int16 g02_faliValue{};
    Int16 g03_attackValue{};
    Int16 g04_recoValue{};
    Int16 g05_straightValue{};
    Int16 g06_duckValue{};
    Int16 g07_baoJiValue{};
    Int16 g08_windValue{};
    Int16 g09_fireValue{};
    Int16 g10_waterValue{};
    Int16 g11_mineValue{};
    Int16 g12_earthValue{};
    int g13_fightValue = 0;
};
KORIVAN_RECORD(SCMDNewHorseNodeList, a_id, b_roleId, c_typeId, d_horseName, e1_horseLv, e2_exp, e3_max_Exp,
               f01_lack, f02_lackMax, f03_loveValue, f04_lader, f05_speed, f06_design, f07_quality,
               f08_strengthenCount, f09_soulValue, f10_soulMaxValue, f11_liSoul, f12_xinSoul, f13_tiSoul,
               f14_qiSoul, f15_skillList, f16_state, f17_icon, f18_time, g01_sapValue, g02_faliValue,
               g03_attackValue, g04_recoValue, g05_straightValue, g06_duckValue, g07_baoJiValue,
               g08_windValue, g09_fireValue, g10_waterValue, g11_mineValue, g12_earthValue, g13_fightValue);

/// One unlocked appearance of the album.
struct SCMDHorseILLNode {
    int a_horseTypeId = 0;
    std::string b_name{};
};
KORIVAN_RECORD(SCMDHorseILLNode, a_horseTypeId, b_name);

/// Asks for one mount.
struct CCMD16012 {
    int hosreId = 0;
};
KORIVAN_RECORD(CCMD16012, hosreId);

using SCMD16012 = SCMDNewHorseNodeList;

/// The player's mounts.
struct SCMD16013 {
    std::vector<SCMDNewHorseNodeList> a_horseList{};
};
KORIVAN_RECORD(SCMD16013, a_horseList);

/// The fighting mount's periodic experience.
struct CCMD16014 {
    int a_horseId = 0;
};
KORIVAN_RECORD(CCMD16014, a_horseId);

/// Nobody reads it.
struct SCMD16014 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16014, a_result);

/// What the overview page does with a mount.
namespace HorseOrder {
inline constexpr int kFight = 1;
inline constexpr int kRest = 2;
inline constexpr int kDiscard = 3;
} // namespace HorseOrder

/// Sends a mount out, rests it or discards it.
struct CCMD16015 {
    int a_horseId = 0;
    Int8 b_type{};
};
KORIVAN_RECORD(CCMD16015, a_horseId, b_type);

struct SCMD16015 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16015, a_result);

/// Serves rations to a mount.
struct CCMD16016 {
    int a_horseId = 0;
    int b_foodType = 0;
    Int16 c_num{};
};
KORIVAN_RECORD(CCMD16016, a_horseId, b_foodType, c_num);

struct SCMD16016 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16016, a_result);

struct CCMD16017 {
    int a_horseId = 0;
    std::string b_name{};
};
KORIVAN_RECORD(CCMD16017, a_horseId, b_name);

struct SCMD16017 {
    Int8 a_result{};
    int b_horseId = 0;
    std::string c_horseName{};
};
KORIVAN_RECORD(SCMD16017, a_result, b_horseId, c_horseName);

/// Rides a mount of the mount list.
struct CCMD16018 {
    int a_horseId = 0;
};
KORIVAN_RECORD(CCMD16018, a_horseId);

struct SCMD16018 {
    Int8 a_result{};
    int b_horseId = 0;
    int c_horseGoodsId = 0;
    Int16 d_speed{};
};
KORIVAN_RECORD(SCMD16018, a_result, b_horseId, c_horseGoodsId, d_speed);

/// Asks for the evolution data.
struct CCMD16019 {
    int a_horseId = 0;
};
KORIVAN_RECORD(CCMD16019, a_horseId);

/// The mount as the next evolution makes it, and what an attempt takes.
struct SCMD16019 {
    Int8 a_result{};
    int b_horseId = 0;
    int c_horseTypeId = 0;
    std::string d_horseName{};
    Int8 e_ladder{};
    Int16 f_speed{};
    Int16 g1_soulValue{};
    int g2_goodsId = 0;
    Int16 g3_goodsNum{};
    int g4_copper = 0;
    int g5_luckValue = 0;
    int g6_maxLuckValue = 0;
};
KORIVAN_RECORD(SCMD16019, a_result, b_horseId, c_horseTypeId, d_horseName, e_ladder, f_speed, g1_soulValue,
               g2_goodsId, g3_goodsNum, g4_copper, g5_luckValue, g6_maxLuckValue);

/// Evolves a mount; `b_typeID` is the mount's own template id.
struct CCMD16020 {
    int a_horseId = 0;
    int b_typeID = 0;
    Int8 c_isAuto{};
};
KORIVAN_RECORD(CCMD16020, a_horseId, b_typeID, c_isAuto);

struct SCMD16020 {
    Int8 a_result{};
    int b_god = 0;
    int c_copper = 0;
    int d_boldCopper = 0;
};
KORIVAN_RECORD(SCMD16020, a_result, b_god, c_copper, d_boldCopper);

/// Asks for the training costs.
struct CCMD16021 {
    int a_horseId = 0;
};
KORIVAN_RECORD(CCMD16021, a_horseId);

struct SCMD16021 {
    Int8 a_result{};
    int c_goodTypeId = 0;
    Int16 d_goodNum{};
    int e_copper = 0;
};
KORIVAN_RECORD(SCMD16021, a_result, c_goodTypeId, d_goodNum, e_copper);

/// Trains a mount once.
struct CCMD16022 {
    int a_horseId = 0;
    Int8 b_isAuto{};
};
KORIVAN_RECORD(CCMD16022, a_horseId, b_isAuto);

struct SCMD16022 {
    Int8 a_result{};
    int b_gold = 0;
    int c_copper = 0;
    int d_bladCopper = 0;
};
KORIVAN_RECORD(SCMD16022, a_result, b_gold, c_copper, d_bladCopper);

struct CCMD16023 {};
KORIVAN_RECORD(CCMD16023);

/// The idle soul pressures.
struct SCMD16023 {
    std::vector<SCMDhorseSkillNode> a_horseSkillList{};
};
KORIVAN_RECORD(SCMD16023, a_horseSkillList);

struct CCMD16024 {};
KORIVAN_RECORD(CCMD16024);

/// The state of soul catching.
struct SCMD16024 {
    int a_remainExp = 0;
    Int8 b_autoStep{};
    Int8 c1_button{};
    Int8 c2_button{};
    Int8 c3_button{};
    Int8 c4_button{};
    Int8 c5_button{};
    Int8 d4_activationType{};
    Int8 d5_activationType{};
    int e_remainGift = 0;
};
KORIVAN_RECORD(SCMD16024, a_remainExp, b_autoStep, c1_button, c2_button, c3_button, c4_button, c5_button,
               d4_activationType, d5_activationType, e_remainGift);

/// The automatic experience step: idle soul pressures of this quality and below become experience as they are
/// caught; 0 keeps them all.
struct CCMD16025 {
    Int8 a_color{};
};
KORIVAN_RECORD(CCMD16025, a_color);

struct SCMD16025 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16025, a_result);

/// Catches a soul pressure with formation 1 to 5.
struct CCMD16026 {
    Int8 a_index{};
};
KORIVAN_RECORD(CCMD16026, a_index);

struct SCMD16026 {
    Int8 a_result{};
    int b1_skill = 0;
    Int8 b2_sQui{};
    Int8 b3_aNum{};
    int b4_gold = 0;
    int c_copper = 0;
    int d_boldCopper = 0;
};
KORIVAN_RECORD(SCMD16026, a_result, b1_skill, b2_sQui, b3_aNum, b4_gold, c_copper, d_boldCopper);

/// The kinds of `CCMD16027`, each naming two soul pressures by their keys.
namespace SoulOperation {
/// `d_skill1` an idle one fitted to the mount, in place of the fitted `e_skill2`, or in a free slot with 0.
inline constexpr int kEquip = 1;
/// `d_skill1`, idle, merged into the idle `e_skill2`, which takes its experience.
inline constexpr int kMerge = 2;
/// `d_skill1`, fitted, back into the pot; `e_skill2` 0.
inline constexpr int kTakeOff = 3;
inline constexpr int kCarryOut = 2;
} // namespace SoulOperation

struct CCMD16027 {
    int a_horseId = 0;
    Int8 b_type{};
    Int8 c_op{};
    int d_skill1 = 0;
    int e_skill2 = 0;
};
KORIVAN_RECORD(CCMD16027, a_horseId, b_type, c_op, d_skill1, e_skill2);

struct SCMD16027 {
    Int8 a_result{};
    std::string b_SeeStr{};
};
KORIVAN_RECORD(SCMD16027, a_result, b_SeeStr);

struct CCMD16028 {};
KORIVAN_RECORD(CCMD16028);

struct SCMD16028 {
    Int8 a_result{};
    int b_gold = 0;
    int c_copper = 0;
    int d_boldCopper = 0;
};
KORIVAN_RECORD(SCMD16028, a_result, b_gold, c_copper, d_boldCopper);

struct CCMD16029 {
    int a_skill_key = 0;
};
KORIVAN_RECORD(CCMD16029, a_skill_key);

struct SCMD16029 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16029, a_result);

struct SCMD16030 {
    Int8 a_reslut{};
};
KORIVAN_RECORD(SCMD16030, a_reslut);

struct CCMD16031 {
    int a_skillKey = 0;
};
KORIVAN_RECORD(CCMD16031, a_skillKey);

struct SCMD16031 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16031, a_result);

struct SCMD16032 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16032, a_result);

/// Adds experience to the soul pressure at `a2_index` of the mount.
struct CCMD16034 {
    int a1_horseId = 0;
    Int8 a2_index{};
};
KORIVAN_RECORD(CCMD16034, a1_horseId, a2_index);

struct SCMD16034 {
    Int8 a_result{};
    std::string b_str{};
};
KORIVAN_RECORD(SCMD16034, a_result, b_str);

struct CCMD16035 {};
KORIVAN_RECORD(CCMD16035);

/// The unlocked appearances.
struct SCMD16035 {
    std::vector<SCMDHorseILLNode> a_list{};
};
KORIVAN_RECORD(SCMD16035, a_list);

/// A change of the mount's experience.
struct SCMD16036 {
    int a_exp = 0;
};
KORIVAN_RECORD(SCMD16036, a_exp);

struct SCMD16038 {
    Int8 a_result{};
    int b_gold = 0;
    int c_copper = 0;
    int d_boldCopper = 0;
};
KORIVAN_RECORD(SCMD16038, a_result, b_gold, c_copper, d_boldCopper);

/// Gives the fighting mount an unlocked appearance.
struct CCMD16039 {
    int a_hosreId = 0;
    int b_horseTypeId = 0;
};
KORIVAN_RECORD(CCMD16039, a_hosreId, b_horseTypeId);

struct SCMD16039 {
    Int8 a_result{};
    int b_horseTypeId = 0;
};
KORIVAN_RECORD(SCMD16039, a_result, b_horseTypeId);

/// A text of the mount system.
struct SCMD16041 {
    std::string a_str{};
};
KORIVAN_RECORD(SCMD16041, a_str);

/// Asks for any player's mount.
struct CCMD16037 {
    int horseId = 0;
};
KORIVAN_RECORD(CCMD16037, horseId);

using SCMD16037 = SCMDNewHorseNodeList;

/// Asks for any player's soul pressure.
struct CCMD16040 {
    int a_horseSoulId = 0;
};
KORIVAN_RECORD(CCMD16040, a_horseSoulId);

/// With `b_id` 0 it no longer exists.
using SCMD16040 = SCMDhorseSkillNode;

// The beast arena.

/// Challenges a mount of the arena.
struct CCMD16044 {
    int a_myBeastID = 0;
    int b_yourBeastID = 0;
};
KORIVAN_RECORD(CCMD16044, a_myBeastID, b_yourBeastID);

/// A mount offered for a challenge.
struct ChallengersSCMD {
    int a_ownerID = 0;
    int b_beastID = 0;
    std::string c_ownerName{};
    std::string d_beastName{};
    Int8 e_ownerRealm{};
    Int8 f_beastRank{};
    Int16 g_beastOrder{};
    int h_beastTypeID = 0;
    Int8 i_beastQuality{};
};
KORIVAN_RECORD(ChallengersSCMD, a_ownerID, b_beastID, c_ownerName, d_beastName, e_ownerRealm, f_beastRank,
               g_beastOrder, h_beastTypeID, i_beastQuality);

/// One battle record; `a_detail` is the server's markup.
struct BeastFightingRecordSCMD {
    std::string a_detail{};
    int b_recordID = 0;
};
KORIVAN_RECORD(BeastFightingRecordSCMD, a_detail, b_recordID);

/// The arena's main window.
struct SCMD16042 {
    Int8 a_result{};
    std::string b_beastName{};
    std::string c_epithet{};
    int d_beastID = 0;
    Int8 e_rank{};
    int f_battleEffectiveness = 0;
    Int16 g_winNum{};
    /// 0 outside the first 500.
    Int16 h_order{};
    Int16 i_limitChallenges{};
    Int16 j_hasGoldAddChallenges{};
    int k_timeToGetReward = 0;
    std::vector<ChallengersSCMD> l_challengers{};
    std::vector<BeastFightingRecordSCMD> m_records{};
    int n_beastTypeID = 0;
    Int8 o_beastQuality{};
    std::string p_rewards{};
};
KORIVAN_RECORD(SCMD16042, a_result, b_beastName, c_epithet, d_beastID, e_rank, f_battleEffectiveness,
               g_winNum, h_order, i_limitChallenges, j_hasGoldAddChallenges, k_timeToGetReward, l_challengers,
               m_records, n_beastTypeID, o_beastQuality, p_rewards);

/// One mount's fighting attributes.
struct BeastAuttributesSCMD {
    int a_blood = 0;
    int b_attack = 0;
    int c_defence = 0;
    int d_target = 0;
    int e_dodge = 0;
    int f_critical = 0;
    int g_speed = 0;
    int h_windDef = 0;
    int i_warterDef = 0;
    int j_fireDef = 0;
    int k_earthDef = 0;
    int l_thunderDef = 0;
    int m_battleEffectiveness = 0;
};
KORIVAN_RECORD(BeastAuttributesSCMD, a_blood, b_attack, c_defence, d_target, e_dodge, f_critical, g_speed,
               h_windDef, i_warterDef, j_fireDef, k_earthDef, l_thunderDef, m_battleEffectiveness);

/// The two mounts of a fight, the first side's first.
struct SCMD16043 {
    std::vector<BeastAuttributesSCMD> a_beastAuttributes{};
};
KORIVAN_RECORD(SCMD16043, a_beastAuttributes);

/// One attack; `my` is the attacker and `your` the defender, whichever side attacks.
struct BeastFightingDataSCMD {
    int a_attackerID = 0;
    std::string b_mySkillName{};
    Int16 c_mySkillType{};
    Int16 d_mySkillValue{};
    int e_myLeaveBlood = 0;
    std::string f_yourSkillName{};
    Int16 g_yourSkillType{};
    Int16 h_yourSkillvalue{};
    int i_yourLeaveBlood = 0;
    /// 1 a hit, 2 a critical hit, 3 dodged.
    Int8 j_attackType{};
    int k_attackValue = 0;
};
KORIVAN_RECORD(BeastFightingDataSCMD, a_attackerID, b_mySkillName, c_mySkillType, d_mySkillValue,
               e_myLeaveBlood, f_yourSkillName, g_yourSkillType, h_yourSkillvalue, i_yourLeaveBlood,
               j_attackType, k_attackValue);

/// One fight, attack by attack.
struct SCMD16044 {
    Int8 a_result{};
    int b_myBeastID = 0;
    std::string c_myName{};
    std::string d_myBeastName{};
    Int8 e_myBeastQuality{};
    int f_yourBeastID = 0;
    std::string g_yourName{};
    std::string h_yourBeastName{};
    Int8 i_yourBeastQuality{};
    std::vector<BeastFightingDataSCMD> j_fightingData{};
    int k_myBeastTypeID = 0;
    int l_yourBeastTypeID = 0;
};
KORIVAN_RECORD(SCMD16044, a_result, b_myBeastID, c_myName, d_myBeastName, e_myBeastQuality, f_yourBeastID,
               g_yourName, h_yourBeastName, i_yourBeastQuality, j_fightingData, k_myBeastTypeID,
               l_yourBeastTypeID);

/// One entry of the ladder's top.
struct BeastFightingOrderItem {
    std::string a_ownerName{};
    int b_ownerID = 0;
    Int8 c_ownerRealm{};
    std::string d_name{};
    int e_id = 0;
    Int8 f_quality{};
    Int16 g_level{};
    int h_battleEffectiveness = 0;
    Int8 i_rank{};
    Int8 j_order{};
    Int8 k_direction{};
};
KORIVAN_RECORD(BeastFightingOrderItem, a_ownerName, b_ownerID, c_ownerRealm, d_name, e_id, f_quality, g_level,
               h_battleEffectiveness, i_rank, j_order, k_direction);

struct SCMD16045 {
    std::vector<BeastFightingOrderItem> a_beastFightOrderList{};
};
KORIVAN_RECORD(SCMD16045, a_beastFightOrderList);

/// Buys one challenge.
struct SCMD16046 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16046, a_result);

/// Claims the rank reward.
struct SCMD16048 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD16048, a_result);

/// What a challenge won.
struct SCMD16049 {
    /// 1 won, 2 lost.
    Int8 a_result{};
    Int16 b_liquan{};
    Int16 c_lockCopper{};
};
KORIVAN_RECORD(SCMD16049, a_result, b_liquan, c_lockCopper);

/// Replays a beast battle.
struct CCMD16047 {
    int a_recordID = 0;
};
KORIVAN_RECORD(CCMD16047, a_recordID);

} // namespace korivan
