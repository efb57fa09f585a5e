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

/// Replays a beast battle.
struct CCMD16047 {
    int a_recordID = 0;
};
KORIVAN_RECORD(CCMD16047, a_recordID);

} // namespace korivan
