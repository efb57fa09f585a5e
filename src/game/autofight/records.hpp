/// The wire records of the auto-fight commands (module 26).
#pragma once

#include "game/autofight/HangSetVO.hpp"
#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// Asks which monsters live in a scene.
struct CCMD26001 {
    Int32 sceneId;
};
KORIVAN_RECORD(CCMD26001, sceneId);

/// A monster type and a tile where it lives.
struct MonsterNode {
    Int32 a_id;
    std::string b_name;
    Int16 c_x;
    Int16 d_y;
};
KORIVAN_RECORD(MonsterNode, a_id, b_name, c_x, d_y);

struct SCMD26001 {
    Int32 a_sceneID;
    std::vector<MonsterNode> b_monstList;
};
KORIVAN_RECORD(SCMD26001, a_sceneID, b_monstList);

/// The stored settings; `HangSetVO` says what each field means.
struct SCMD26002 {
    Int8 a_useskill;
    std::vector<int> b0_skillList;
    std::vector<int> b1_arenaSkillList;
    Int8 c1_hangtime;
    std::vector<int> d_eqipList;
    std::vector<int> e_otherList;
    Int8 f_goods;
    Int8 g_qixue;
    Int8 h_fali;
    Int8 i_repair;
    Int8 j_hpEat;
    Int8 k_hpNum;
    Int8 l_mpEat;
    Int8 m_mpNum;
    Int8 n_relive;
    Int8 o_reliveType;
    Int8 p_bayeEat;
    Int8 q_expEat;
    Int8 r_expType;
    Int8 s_hpStyle;
    Int8 t_mpStyle;
    Int8 u_autoTaskMonster;
};
KORIVAN_RECORD(SCMD26002, a_useskill, b0_skillList, b1_arenaSkillList, c1_hangtime, d_eqipList, e_otherList,
               f_goods, g_qixue, h_fali, i_repair, j_hpEat, k_hpNum, l_mpEat, m_mpNum, n_relive, o_reliveType,
               p_bayeEat, q_expEat, r_expType, s_hpStyle, t_mpStyle, u_autoTaskMonster);

struct CCMD26003 {
    static constexpr int kOff = 0;
    static constexpr int kOn = 1;

    Int8 hang;
};
KORIVAN_RECORD(CCMD26003, hang);

struct SCMD26003 {
    static constexpr int kOff = 0;
    static constexpr int kOn = 1;
    /// For the reason in `b_state`.
    static constexpr int kRefused = 2;
    static constexpr int kNoTimeLeft = 3;

    Int8 a_succeed;
    Int8 b_state;
};
KORIVAN_RECORD(SCMD26003, a_succeed, b_state);

/// Stores the settings.
struct CCMD26004 {
    Int8 a_useskill;
    std::vector<int> b0_skillList;
    std::vector<int> b1_arenaSkillList;
    Int8 c_hangtime;
    std::vector<int> d_eqipList;
    std::vector<int> e_otherList;
    Int8 f_goods;
    Int8 g_qixue;
    Int8 h_fali;
    Int8 i_repair;
    Int8 j_hpEat;
    Int8 k_hpNum;
    Int8 l_mpEat;
    Int8 m_mpNum;
    Int8 n_relive;
    Int8 o_reliveType;
    Int8 p_bayeEat;
    Int8 q_expEat;
    Int8 r_expType;
    Int8 s_hpStyle;
    Int8 t_mpStyle;
    Int8 u_autoTaskMonster;
};
KORIVAN_RECORD(CCMD26004, a_useskill, b0_skillList, b1_arenaSkillList, c_hangtime, d_eqipList, e_otherList,
               f_goods, g_qixue, h_fali, i_repair, j_hpEat, k_hpNum, l_mpEat, m_mpNum, n_relive, o_reliveType,
               p_bayeEat, q_expEat, r_expType, s_hpStyle, t_mpStyle, u_autoTaskMonster);

struct SCMD26004 {
    Int8 a_succed;
};
KORIVAN_RECORD(SCMD26004, a_succed);

/// Buys hang time.
struct CCMD26005 {
    Int8 a_time;
};
KORIVAN_RECORD(CCMD26005, a_time);

struct SCMD26005 {
    static constexpr int kTooLittleGold = 0;
    static constexpr int kBought = 1;

    Int8 a_result;
    Int32 b_levelTime;
};
KORIVAN_RECORD(SCMD26005, a_result, b_levelTime);

/// Seconds left in the high-experience area.
struct SCMD26006 {
    int a_time = 0;
};
KORIVAN_RECORD(SCMD26006, a_time);

/// The received settings, every list as long as it came.
HangSetVO hangSettingsOf(const SCMD26002& reply);

/// The request that stores the settings: always five skills a list and four quality switches.
CCMD26004 saveRequestOf(const HangSetVO& settings);

} // namespace korivan
