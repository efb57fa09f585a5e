/// The wire records of the everyday item operations.
#pragma once

#include "game/items/records.hpp"
#include "net/Record.hpp"

namespace korivan {

/// The bags of the list request 15010 and the locations of the detail request 15017.
namespace BagId {
inline constexpr int kWorn = 1;
inline constexpr int kBackpack = 4;
inline constexpr int kWarehouse = 5;
inline constexpr int kTask = 6;
inline constexpr int kFashion = 11;
inline constexpr int kPetSkillBooks = 12;
} // namespace BagId

/// The entries whose count or cell changed.
struct SCMD15005 {
    std::vector<SCMDGoodsList> a_goodArray{};
};
KORIVAN_RECORD(SCMD15005, a_goodArray);

/// Asks for the list of a bag.
struct CCMD15010 {
    Int16 a_bagId{};
};
KORIVAN_RECORD(CCMD15010, a_bagId);

/// The list of a bag, with the money.
struct SCMD15010 {
    Int16 a_bagID{};
    Int16 b_gridNum{}; ///< usable cells
    int c0_copper = 0;
    int c1_lockCopper = 0;
    int d_silver = 0;
    int e_gold = 0;
    Int16 f_soldLockCopperLimit{};
    Int16 g_soldCopperLimit{};
    std::vector<SCMDGoodsList> h_goodsList{};
};
KORIVAN_RECORD(SCMD15010, a_bagID, b_gridNum, c0_copper, c1_lockCopper, d_silver, e_gold,
               f_soldLockCopperLimit, g_soldCopperLimit, h_goodsList);

/// An entry of the repair list. Only their number is known to matter.
struct SCMDRepairList {};
KORIVAN_RECORD(SCMDRepairList);

/// The repair list.
struct SCMD15012 {
    std::vector<SCMDRepairList> a_repair{};
};
KORIVAN_RECORD(SCMD15012, a_repair);

/// A running cool-down.
struct CDNode {
    int a_goodTypeId = 0;
    int b_CDTime = 0; ///< seconds left
};
KORIVAN_RECORD(CDNode, a_goodTypeId, b_CDTime);

/// The running cool-downs.
struct SCMD15016 {
    Int16 a_result{};
    std::vector<CDNode> b_CDArray{};
};
KORIVAN_RECORD(SCMD15016, a_result, b_CDArray);

/// Asks for all details of a location.
struct CCMD15017 {
    Int16 a_location{};
};
KORIVAN_RECORD(CCMD15017, a_location);

/// All details of a location.
struct SCMD15017 {
    Int16 a_result{};
    Int16 b_loc{};
    std::vector<SCMD15000> c_dynamicGood{};
};
KORIVAN_RECORD(SCMD15017, a_result, b_loc, c_dynamicGood);

/// Sells a stack.
struct CCMD15021 {
    int a_id = 0;
    Int16 b_num{};
};
KORIVAN_RECORD(CCMD15021, a_id, b_num);

/// A stack was sold.
struct SCMD15021 {
    Int16 a_result{};
    int b_id = 0;
    Int16 c_num{};
    int d0_copper = 0;
    int d1_lockcopper = 0;
};
KORIVAN_RECORD(SCMD15021, a_result, b_id, c_num, d0_copper, d1_lockcopper);

/// Buys more cells.
struct CCMD15022 {
    static constexpr int kBackpack = 1;
    static constexpr int kWarehouse = 2;

    Int8 a_pos{};
};
KORIVAN_RECORD(CCMD15022, a_pos);

/// The outcome of buying cells.
struct SCMD15022 {
    Int8 a_pos{};
    Int8 b_result{};
    int c_gold = 0;
    Int16 d_newGrid{};
};
KORIVAN_RECORD(SCMD15022, a_pos, b_result, c_gold, d_newGrid);

/// Splits a stack.
struct CCMD15023 {
    int a_goodsId = 0;
    Int16 b_goodsNum{};  ///< the size of the new stack
    Int16 c_targetSit{}; ///< 0: the server picks the cell
};
KORIVAN_RECORD(CCMD15023, a_goodsId, b_goodsNum, c_targetSit);

/// The outcome of a split.
struct SCMD15023 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD15023, a_result);

/// Puts an item on.
struct CCMD15030 {
    int a_id = 0;
    Int16 b_sitGrid{}; ///< 0: the server picks the slot
};
KORIVAN_RECORD(CCMD15030, a_id, b_sitGrid);

/// The outcome of putting an item on, with the changes of the attributes.
struct SCMD15030 {
    Int16 a_result{};
    int b_id = 0;
    int c_oldID = 0; ///< the item replaced, now in the backpack; 0 = none
    int d_oldType = 0;
    Int16 e_oldSit{};
    int f_add_HP = 0;
    int g_add_MP = 0;
    Int16 h0_add_MaxAttack{};
    Int16 h1_add_MinAttack{};
    Int16 i_add_avoid{};
    Int16 j_add_mingzhong{};
    Int16 k_add_duobi{};
    Int16 l_add_baoji{};
    Int16 m_fengkang{};
    Int16 n_huokang{};
    Int16 o_shuikang{};
    Int16 p_leikang{};
    Int16 q_tukang{};
};
KORIVAN_RECORD(SCMD15030, a_result, b_id, c_oldID, d_oldType, e_oldSit, f_add_HP, g_add_MP, h0_add_MaxAttack,
               h1_add_MinAttack, i_add_avoid, j_add_mingzhong, k_add_duobi, l_add_baoji, m_fengkang,
               n_huokang, o_shuikang, p_leikang, q_tukang);

/// Takes an item off.
struct CCMD15031 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD15031, a_id);

/// The outcome of taking an item off.
struct SCMD15031 {
    Int16 a_result{};
    int b_id = 0;
    int c_typeID = 0;
    Int16 d_sit{}; ///< its backpack cell
};
KORIVAN_RECORD(SCMD15031, a_result, b_id, c_typeID, d_sit);

/// The answer to a repair, which the client never asks for.
struct SCMD15033 {};
KORIVAN_RECORD(SCMD15033);

/// Moves an item within the backpack.
struct CCMD15040 {
    int a_id = 0;
    Int16 b_oldGrid{};
    Int16 c_newGrid{};
};
KORIVAN_RECORD(CCMD15040, a_id, b_oldGrid, c_newGrid);

/// The outcome of a move.
struct SCMD15040 {
    Int16 a_result{};
    int b_oldID = 0; ///< the item that was in the old cell
    int c_oldType = 0;
    Int16 d_oldSit{};
    int e_newID = 0; ///< the item that was in the target cell; 0 = none
    int f_newType = 0;
    Int16 g_newSit{};
};
KORIVAN_RECORD(SCMD15040, a_result, b_oldID, c_oldType, d_oldSit, e_newID, f_newType, g_newSit);

/// Puts a stack into the warehouse.
struct CCMD15041 {
    int a_id = 0;
    Int16 b_num{};
};
KORIVAN_RECORD(CCMD15041, a_id, b_num);

/// The outcome of a deposit in the warehouse.
struct SCMD15041 {
    Int16 a_result{};
    int b_id = 0;
    Int16 c_num{};
};
KORIVAN_RECORD(SCMD15041, a_result, b_id, c_num);

/// Takes a stack out of the warehouse.
struct CCMD15042 {
    int a_id = 0;
    Int16 b_num{};
};
KORIVAN_RECORD(CCMD15042, a_id, b_num);

/// The outcome of a withdrawal from the warehouse.
struct SCMD15042 {
    Int16 a_result{};
    int b_id = 0;
    std::vector<SCMDGoodsList> c_goodList{}; ///< the backpack entries that the item became
};
KORIVAN_RECORD(SCMD15042, a_result, b_id, c_goodList);

/// Uses an item.
struct CCMD15050 {
    int a_id = 0;
    Int16 b_num{};
};
KORIVAN_RECORD(CCMD15050, a_id, b_num);

/// The outcome of using an item.
struct SCMD15050 {
    Int16 a_result{};
    int b_id = 0;
    int c_typeID = 0;
    Int16 d_num{};
    int e_HP = 0;
    int f_MP = 0;
};
KORIVAN_RECORD(SCMD15050, a_result, b_id, c_typeID, d_num, e_HP, f_MP);

/// Discards a stack.
struct CCMD15051 {
    int a_id = 0;
    Int16 b_num{};
};
KORIVAN_RECORD(CCMD15051, a_id, b_num);

/// The outcome of a discard.
struct SCMD15051 {
    Int16 a_result{};
    int b_id = 0;
    Int16 c_num{};
};
KORIVAN_RECORD(SCMD15051, a_result, b_id, c_num);

/// The sorted backpack.
struct SCMD15052 {
    std::vector<SCMDGoodsList> a_goodsList{};
};
KORIVAN_RECORD(SCMD15052, a_goodsList);

/// Uses a festival item on a player.
struct CCMD15054 {
    int a_goodId = 0;
    Int16 b_goodsNum{};
    std::string c_targetPlayerName{}; ///< empty: the server picks one
};
KORIVAN_RECORD(CCMD15054, a_goodId, b_goodsNum, c_targetPlayerName);

/// The outcome of using a festival item.
struct SCMD15054 {
    Int8 a_result{};
    Int8 b_festivalType{};
    int c_goodId = 0;
    Int16 d_goodLeft{};
};
KORIVAN_RECORD(SCMD15054, a_result, b_festivalType, c_goodId, d_goodLeft);

/// A free text for the player.
struct SCMD15055 {
    std::string msg{};
};
KORIVAN_RECORD(SCMD15055, msg);

/// Answers a gift of roses.
struct CCMD15056 {
    Int8 a_type{}; ///< 1 kisses back
    int b_id = 0;
    std::string c_info{};
};
KORIVAN_RECORD(CCMD15056, a_type, b_id, c_info);

/// Roses arrive.
struct SCMD15056 {
    Int8 a_type{}; ///< 0 = only the effect
    Int32 b_id{};
    Int8 c_level{};
    std::string d_name{};
    std::string e_info{};
    Int8 f_sex{};
    Int8 g_career{};
};
KORIVAN_RECORD(SCMD15056, a_type, b_id, c_level, d_name, e_info, f_sex, g_career);

/// Has a piece of equipment rated.
struct CCMD15080 {
    int a_goodId = 0;
};
KORIVAN_RECORD(CCMD15080, a_goodId);

/// The rating, and the money after the fee.
struct SCMD15080 {
    Int8 a_result{};
    int b_goodId = 0;
    int c_score = 0;
    int d_copper = 0;
    int e_lockCopper = 0;
};
KORIVAN_RECORD(SCMD15080, a_result, b_goodId, c_score, d_copper, e_lockCopper);

/// An activated fashion look.
struct SCMD15142Node {
    Int8 clothesType{}; ///< 1 clothes, 2 weapon, 3 pendant
    int typeId = 0;
};
KORIVAN_RECORD(SCMD15142Node, clothesType, typeId);

/// The activated fashion looks.
struct SCMD15142 {
    std::vector<SCMD15142Node> a_list{};
};
KORIVAN_RECORD(SCMD15142, a_list);

/// Applies a fashion look.
struct CCMD15143 {
    Int8 a_type{};
    int b_typeId = 0;
};
KORIVAN_RECORD(CCMD15143, a_type, b_typeId);

/// The outcome of applying a look.
struct SCMD15143 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD15143, a_result);

/// Asks for a treasure map's spot.
struct CCMD15150 {
    int Goodsid = 0;
};
KORIVAN_RECORD(CCMD15150, Goodsid);

/// A treasure map's spot.
struct SCMD15150 {
    int a_sid = 0; ///< the scene
    Int16 b_X{};
    Int16 c_Y{};
};
KORIVAN_RECORD(SCMD15150, a_sid, b_X, c_Y);

/// Renames the role.
struct CCMD13028 {
    std::string a_roleName{};
};
KORIVAN_RECORD(CCMD13028, a_roleName);

/// The outcome of renaming the role.
struct SCMD13028 {
    Int8 a_resultId{};
};
KORIVAN_RECORD(SCMD13028, a_resultId);

/// Renames the guild.
struct CCMD40056 {
    int a_guildId = 0;
    std::string b_newGuildName{};
};
KORIVAN_RECORD(CCMD40056, a_guildId, b_newGuildName);

/// The outcome of renaming the guild.
struct SCMD40056 {
    Int8 a_resultId{};
};
KORIVAN_RECORD(SCMD40056, a_resultId);

/// Uses the return stone.
struct CCMD31002 {
    int a_returnStoneId = 0;
};
KORIVAN_RECORD(CCMD31002, a_returnStoneId);

/// The outcome of using the return stone.
struct SCMD31002 {
    Int8 a_retultId{};
};
KORIVAN_RECORD(SCMD31002, a_retultId);

} // namespace korivan
