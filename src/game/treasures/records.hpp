/// The wire records of the magic treasure (module 46).
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A skill of a treasure; level 0 is held but not learned.
struct SubWeaponSkill {
    int a_skillId = 0;
    Int8 b_skillLev{};
};
KORIVAN_RECORD(SubWeaponSkill, a_skillId, b_skillLev);

/// An added property; id 0 is all resistances.
struct SubWeaponProp {
    int a_propId = 0;
    int b_propValue = 0;
    int c_propMaxValue = 0;
};
KORIVAN_RECORD(SubWeaponProp, a_propId, b_propValue, c_propMaxValue);

/// How a washed property compares with the one in force.
struct SubWeaponPropState {
    static constexpr int kSame = 0;
    static constexpr int kHigher = 1;
    static constexpr int kLower = 2;

    int a_propId = 0;
    Int8 b_changeState{};
};
KORIVAN_RECORD(SubWeaponPropState, a_propId, b_changeState);

/// Asks for a role's treasure; also the body of 46010.
struct CCMD46000 {
    int a_roleId = 0;
};
KORIVAN_RECORD(CCMD46000, a_roleId);

/// A role's whole treasure. No owner means nothing is carried, no name that the role has no treasure.
struct SCMD46000 {
    int a_playerId = 0;
    std::string b_subWeaponName{};
    Int8 c_color{};
    Int8 d_step{};
    int e_familiar = 0;
    int f_familiarMax = 0;
    Int8 g_familiarLev{};
    Int8 h_upColorSuc{};
    Int16 i_upColorLuck{};
    Int16 j_upColorLuckMax{};
    Int8 k_stepSuc{};
    Int16 l_stepLuck{};
    Int16 m_stepLuckMax{};
    Int8 n_upSuc{};
    Int16 o_upLuck{};
    Int16 p_upLuckMax{};
    Int8 q0_upstepLev{};
    int q1_fight = 0;
    Int8 q2_fightProb{};
    int q3_fight2 = 0;
    Int8 q4_fightProb2{};
    std::vector<SubWeaponSkill> r_skillArr{};
    std::vector<SubWeaponProp> s_Prop1Arr{};
    std::vector<SubWeaponProp> t_Prop2Arr{};
    std::vector<SubWeaponPropState> u_proChangeArr{};
};
KORIVAN_RECORD(SCMD46000, a_playerId, b_subWeaponName, c_color, d_step, e_familiar, f_familiarMax,
               g_familiarLev, h_upColorSuc, i_upColorLuck, j_upColorLuckMax, k_stepSuc, l_stepLuck,
               m_stepLuckMax, n_upSuc, o_upLuck, p_upLuckMax, q0_upstepLev, q1_fight, q2_fightProb, q3_fight2,
               q4_fightProb2, r_skillArr, s_Prop1Arr, t_Prop2Arr, u_proChangeArr);

/// Not sent by the client.
struct CCMD46001 {
    Int8 a_familiar{};
};
KORIVAN_RECORD(CCMD46001, a_familiar);

struct SCMD46001 {
    std::vector<SubWeaponSkill> a_skillArr{};
};
KORIVAN_RECORD(SCMD46001, a_skillArr);

/// Raises the quality; 1 buys missing material with gold.
struct CCMD46002 {
    Int8 isAuto{};
};
KORIVAN_RECORD(CCMD46002, isAuto);

struct SCMD46002 {
    Int8 a_resultCode{};
    Int16 d_colorLuck{};
    Int16 e_colorLuckMax{};
    int f_gold = 0;
    int g_copper = 0;
    int h_copperLock = 0;
};
KORIVAN_RECORD(SCMD46002, a_resultCode, d_colorLuck, e_colorLuckMax, f_gold, g_copper, h_copperLock);

/// Raises the potential.
struct CCMD46003 {
    Int8 isAuto{};
};
KORIVAN_RECORD(CCMD46003, isAuto);

struct SCMD46003 {
    Int8 a_resultCode{};
    Int16 e_stepLuck{};
    Int16 f_stepLuckMax{};
    int g_gold = 0;
    int h_copper = 0;
    int i_copperLock = 0;
};
KORIVAN_RECORD(SCMD46003, a_resultCode, e_stepLuck, f_stepLuckMax, g_gold, h_copper, i_copperLock);

/// Familiarity from refining stones (1 one, 2 all), and the wash of 46006 (1 with a wash stone, 0 without).
struct CCMD46004 {
    Int8 a_operaType{};
    Int8 b_auto{};
};
KORIVAN_RECORD(CCMD46004, a_operaType, b_auto);

struct SCMD46004 {
    Int8 a_resultCode{};
    Int16 b_familiar{};
    Int16 c_familiarMax{};
    Int8 d_familiarLev{};
};
KORIVAN_RECORD(SCMD46004, a_resultCode, b_familiar, c_familiarMax, d_familiarLev);

/// Breaks the bottleneck.
struct CCMD46005 {
    Int8 a_isAuto{};
};
KORIVAN_RECORD(CCMD46005, a_isAuto);

struct SCMD46005 {
    Int8 a_resultCode{};
    Int16 f_familiarLuck{};
    Int16 g_familiarLuckMax{};
    int h_gold = 0;
    int i_copper = 0;
    int j_copperLock = 0;
};
KORIVAN_RECORD(SCMD46005, a_resultCode, f_familiarLuck, g_familiarLuckMax, h_gold, i_copper, j_copperLock);

struct SCMD46006 {
    Int8 a_resultCode{};
    int b_gold = 0;
    int c_copper = 0;
    int d0_copperLock = 0;
    std::string d1_lingli{}; ///< decimal text
    std::vector<SubWeaponProp> e_Prop1Arr{};
    std::vector<SubWeaponProp> f_Prop2Arr{};
    std::vector<SubWeaponPropState> g_proChangeArr{};
};
KORIVAN_RECORD(SCMD46006, a_resultCode, b_gold, c_copper, d0_copperLock, d1_lingli, e_Prop1Arr, f_Prop2Arr,
               g_proChangeArr);

/// The wash's choice: 1 keeps the properties in force, 2 takes the washed ones.
struct CCMD46007 {
    Int8 a_changeType{};
};
KORIVAN_RECORD(CCMD46007, a_changeType);

struct SCMD46007 {
    std::vector<SubWeaponProp> a_propArr{};
};
KORIVAN_RECORD(SCMD46007, a_propArr);

/// Learns a treasure skill from a book in the bag.
struct CCMD46008 {
    int a_skillTypeId = 0;
    int b_skillId = 0;
};
KORIVAN_RECORD(CCMD46008, a_skillTypeId, b_skillId);

struct SCMD46008 {
    Int8 a_resultCode{};
    int b_xiuwei = 0;
    int c_gold = 0;
    int d_copper = 0;
    int e_lockcopper = 0;
};
KORIVAN_RECORD(SCMD46008, a_resultCode, b_xiuwei, c_gold, d_copper, e_lockcopper);

/// A ranked role's treasure; no role id means nothing.
struct SCMD46010 {
    int a_userID = 0;
    std::string b_subweaponName{};
    Int8 c_familiarLev{};
    Int16 d_color{};
    Int16 e_step{};
    std::vector<SubWeaponSkill> f_skillArr{};
    std::vector<SubWeaponProp> g_propArr{};
};
KORIVAN_RECORD(SCMD46010, a_userID, b_subweaponName, c_familiarLev, d_color, e_step, f_skillArr, g_propArr);

} // namespace korivan
