/// The wire records of the quest commands (module 30).
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// One reward item of a quest.
struct Goods {
    int a_id = 0;
    Int16 b_count;
};
KORIVAN_RECORD(Goods, a_id, b_count);

/// One target of a quest.
struct TaskTips {
    Int16 a_type;
    Int16 b_complete;
    int c_id = 0;
    std::string d_name;
    Int16 e_count;
    Int16 f_now_count;
    int g_scene_id = 0;
    std::string h_scene_name;
    std::string i_additional_property;
};
KORIVAN_RECORD(TaskTips, a_type, b_complete, c_id, d_name, e_count, f_now_count, g_scene_id, h_scene_name,
               i_additional_property);

/// One quest of a quest list.
struct TaskList {
    int a_id = 0;
    Int16 b_level;
    Int16 c1_type;
    Int16 c2_smallType;
    std::string d_task_name;
    std::string e1_description;
    Int32 e2_finishNpc;
    Int32 f1_gold;
    int f2_copper = 0;
    int g_experience = 0;
    Int32 h_spiritual_power;
    int i_bingding_of_copper = 0;
    Int32 j1_cultivation;
    Int32 j2_honor;
    Int32 j3_realmHonor;
    int k1_gang_experience = 0;
    Int32 k2_gang_fund;
    int l_gang_contribution = 0;
    Int16 m_count;
    std::vector<Goods> n_fixed_goods;
    std::vector<Goods> o_optional_goods;
    std::vector<TaskTips> p_task_tip;
    /// The cycle number of a loop quest; 0 or less is none.
    Int8 q_index;
};
KORIVAN_RECORD(TaskList, a_id, b_level, c1_type, c2_smallType, d_task_name, e1_description, e2_finishNpc,
               f1_gold, f2_copper, g_experience, h_spiritual_power, i_bingding_of_copper, j1_cultivation,
               j2_honor, j3_realmHonor, k1_gang_experience, k2_gang_fund, l_gang_contribution, m_count,
               n_fixed_goods, o_optional_goods, p_task_tip, q_index);

/// Tells the server that the player has opened a window, or done something else, that a quest may ask for.
struct CCMD30010 {
    Int16 a_windowId;
};
KORIVAN_RECORD(CCMD30010, a_windowId);

/// The outcome of the choice of a camp.
struct SCMD30080 {
    Int8 a_result{};  ///< 1 done, 0 failed
    Int8 b_type{};    ///< 1 the player chose; else the server drew the camp
    Int8 c_tribal{};  ///< the camp now held
    Int8 d_postion{}; ///< where the gift of a drawn camp went: 1 the bag, else the mail
};
KORIVAN_RECORD(SCMD30080, a_result, b_type, c_tribal, d_postion);

} // namespace korivan
