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

/// The code of a quest that has been accepted or handed in; `getTaskStr` has the texts of the others.
inline constexpr int kQuestSuccess = 100;

/// Both quest lists. It arrives compressed.
struct SCMD30000 {
    std::vector<TaskList> a_can_task_list{};
    std::vector<TaskList> b_received_task_list{};
};
KORIVAN_RECORD(SCMD30000, a_can_task_list, b_received_task_list);

struct SCMD30001 {
    std::vector<TaskList> a_received_task_list{};
};
KORIVAN_RECORD(SCMD30001, a_received_task_list);

/// Accepts a quest.
struct CCMD30003 {
    int a_taskId = 0;
    Int8 b_carColor{}; ///< the cart of a trade run; 0 for any other quest
};
KORIVAN_RECORD(CCMD30003, a_taskId, b_carColor);

struct SCMD30003 {
    Int32 a_taskID{};
    Int16 b_result{};
};
KORIVAN_RECORD(SCMD30003, a_taskID, b_result);

/// Hands a quest in.
struct CCMD30004 {
    int a_taskId = 0;
    std::vector<int> b_idArr{}; ///< always empty
};
KORIVAN_RECORD(CCMD30004, a_taskId, b_idArr);

struct SCMD30004 {
    Int16 a_code{};
};
KORIVAN_RECORD(SCMD30004, a_code);

/// Gives a quest up.
struct CCMD30005 {
    int a_taskId = 0;
};
KORIVAN_RECORD(CCMD30005, a_taskId);

struct SCMD30005 {
    Int8 a_code{}; ///< 1 given up
};
KORIVAN_RECORD(SCMD30005, a_code);

/// What has changed: `SCMD30006::a_sign`.
namespace QuestNotice {
inline constexpr int kBothLists = 1;
inline constexpr int kReceivedList = 2;
inline constexpr int kKilled = 3;
inline constexpr int kCollected = 4;
inline constexpr int kGathered = 5;
inline constexpr int kKilledOfLevel = 6;
} // namespace QuestNotice

struct SCMD30006 {
    Int16 a_sign{};
    Int32 b_monster{}; ///< the type that counted, or with `kKilledOfLevel` its level
};
KORIVAN_RECORD(SCMD30006, a_sign, b_monster);

/// The role has talked about a quest with an NPC.
struct CCMD30007 {
    int a_taskId = 0;
    int b_npcId = 0;
};
KORIVAN_RECORD(CCMD30007, a_taskId, b_npcId);

/// Accepts a quest and hands it in at once.
struct CCMD30008 {
    int a_taskId = 0;
    std::vector<int> b_idArr{}; ///< always empty
};
KORIVAN_RECORD(CCMD30008, a_taskId, b_idArr);

struct SCMD30008 {
    Int16 a_code{};
};
KORIVAN_RECORD(SCMD30008, a_code);

/// `CCMD30010::a_windowId`.
namespace WindowReport {
inline constexpr int kComposeClosed = 2;
inline constexpr int kShopOpened = 3;
inline constexpr int kWarehouseOpened = 6;
inline constexpr int kPetsOpened = 8;
inline constexpr int kDigRequest = 9;
inline constexpr int kDigFinished = 10;
inline constexpr int kGuildOpened = 11;
} // namespace WindowReport

/// Tells the server that the player has opened a window, or done something else, that a quest may ask for.
struct CCMD30010 {
    Int16 a_windowId;
};
KORIVAN_RECORD(CCMD30010, a_windowId);

/// The answer to a request to dig.
struct SCMD30010 {
    Int16 a_result{}; ///< 1 dig now, 2 not in the dig area
};
KORIVAN_RECORD(SCMD30010, a_result);

/// The role has been teleported to a target, and is to act on it.
struct SCMD30027 {
    Int8 a_type{}; ///< a kind of `FindVo`
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD30027, a_type, b_id);

/// A vow message.
struct CCMD30028 {
    std::string a_str{};
};
KORIVAN_RECORD(CCMD30028, a_str);

/// Chooses a camp.
struct CCMD30080 {
    Int8 a_type{};   ///< 1 chosen by the player, 2 random
    Int8 b_tribal{}; ///< 0 when random
};
KORIVAN_RECORD(CCMD30080, a_type, b_tribal);

/// The outcome of the choice of a camp.
struct SCMD30080 {
    Int8 a_result{};  ///< 1 done, 0 failed
    Int8 b_type{};    ///< 1 the player chose; else the server drew the camp
    Int8 c_tribal{};  ///< the camp now held
    Int8 d_postion{}; ///< where the gift of a drawn camp went: 1 the bag, else the mail
};
KORIVAN_RECORD(SCMD30080, a_result, b_type, c_tribal, d_postion);

/// Asks to be teleported to a quest's target.
struct CCMD30090 {
    Int32 a_taskId{};
    Int16 b_type{}; ///< 1 an NPC, 2 a kind of monster, 0 neither
    Int32 c_id{};
};
KORIVAN_RECORD(CCMD30090, a_taskId, b_type, c_id);

struct SCMD30090 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30090, a_result);

/// The triple-reward escort period.
struct SCMD30300 {
    Int8 a_result{}; ///< 0 while the period is off
    Int8 b_country{};
    Int32 c_time{}; ///< seconds left
};
KORIVAN_RECORD(SCMD30300, a_result, b_country, c_time);

/// Buys a trade-run token.
struct CCMD30703 {
    Int8 a_chooseedCar{}; ///< 6 blue, 7 purple
};
KORIVAN_RECORD(CCMD30703, a_chooseedCar);

struct SCMD30703 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD30703, a_result);

} // namespace korivan
