/// The wire records of the pets.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A skill slot, or an idle skill. An id of 0 is an empty slot.
struct SCMDSkillItem {
    Int32 a_id{};
    Int8 b_skillLevel{};
    Int8 c_skillLadder{};
    Int32 d_exp{};
    Int32 e_nextExp{};
    /// In hundredths of a percent.
    Int32 f_skillEffect{};
    Int32 g_rootValue{};
};
KORIVAN_RECORD(SCMDSkillItem, a_id, b_skillLevel, c_skillLadder, d_exp, e_nextExp, f_skillEffect,
               g_rootValue);

/// A fight skill that a pet has learned.
struct SCMDFightSkillItem {
    Int32 a_fightSkillId{};
};
KORIVAN_RECORD(SCMDFightSkillItem, a_fightSkillId);

/// A fight skill offered by a manual's redraw.
struct SCMD41048SkillIdItem {
    Int32 a_skillId{};
};
KORIVAN_RECORD(SCMD41048SkillIdItem, a_skillId);

/// One slot of the batch-buy offer. A type of 0 is a skill-experience egg.
struct PetBatchBuyItem {
    Int32 a_type{};
    Int32 b_skillId{};
    Int8 c_ladder{};
};
KORIVAN_RECORD(PetBatchBuyItem, a_type, b_skillId, c_ladder);

/// A pet of the shop bought in the current period.
struct SCMDBuyPetsItem {
    Int32 a_id{};
};
KORIVAN_RECORD(SCMDBuyPetsItem, a_id);

/// One pet of the list.
struct SCMDPet {
    Int32 a_id{};
    Int32 b_player_id{};
    Int32 c_typeId{};
    std::string d_name{};
    Int16 e_renameCount{};
    Int16 f_level{};
    Int32 g_curExp{};
    Int32 h_maxExp{};
    Int32 i_curHappy{};
    Int16 j_residualPoints{};
    Int32 k_curStrength{};
    Int32 l_curWit{};
    Int32 m_curAgility{};
    Int32 n_curPhysical{};
    Int32 o1_quality{};
    Int32 o2_grow{};
    Int16 p_fight{};
    std::vector<SCMDSkillItem> s_skillArray{};
    Int32 u_time{};
    Int16 v_successRatios{};
    Int32 w_cost{};
    /// Not 0 while the pet trains.
    Int32 x_traningTime{};
    /// 0 none, 1 transformed, 2 the ultimate transformation.
    Int32 y1_ischange{};
    std::vector<SCMDFightSkillItem> y2_fightSkillArray{};
};
KORIVAN_RECORD(SCMDPet, a_id, b_player_id, c_typeId, d_name, e_renameCount, f_level, g_curExp, h_maxExp,
               i_curHappy, j_residualPoints, k_curStrength, l_curWit, m_curAgility, n_curPhysical, o1_quality,
               o2_grow, p_fight, s_skillArray, u_time, v_successRatios, w_cost, x_traningTime, y1_ischange,
               y2_fightSkillArray);

// Requests, and the replies that answer them.

/// Summons a pet of the shop; `b_cardId` is the summoning card, 0 for a plain purchase.
struct CCMD41001 {
    int a_itemId = 0;
    int b_cardId = 0;
};
KORIVAN_RECORD(CCMD41001, a_itemId, b_cardId);

struct SCMD41001 {
    Int16 a_result{};
    Int32 b_leftCopper{};
    Int32 c_leftBindingCopper{};
    Int32 d_petId{};
    Int32 e_petTypeId{};
    std::string f_petName{};
};
KORIVAN_RECORD(SCMD41001, a_result, b_leftCopper, c_leftBindingCopper, d_petId, e_petTypeId, f_petName);

/// Releases a pet.
struct CCMD41002 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD41002, a_id);

struct SCMD41002 {
    Int16 a_result{};
    Int32 b_petId{};
};
KORIVAN_RECORD(SCMD41002, a_result, b_petId);

/// Renames a pet.
struct CCMD41003 {
    int a_id = 0;
    std::string b_name{};
};
KORIVAN_RECORD(CCMD41003, a_id, b_name);

struct SCMD41003 {
    Int16 a_result{};
    Int32 b_petId{};
    std::string c_petName{};
};
KORIVAN_RECORD(SCMD41003, a_result, b_petId, c_petName);

/// Sends a pet to fight (1) or to rest (0).
struct CCMD41004 {
    int a_id = 0;
    Int16 b_fight{};
};
KORIVAN_RECORD(CCMD41004, a_id, b_fight);

struct SCMD41004 {
    Int16 a_result{};
    Int32 b_petId{};
    Int16 c_fight{};
};
KORIVAN_RECORD(SCMD41004, a_result, b_petId, c_fight);

/// Raises a pet's quality.
struct CCMD41005 {
    int a_petId = 0;
    int b_qualityOperId = 0;
    int c_qualityProtectOperId = 0;
    Int8 d_isAutoOperType{};
};
KORIVAN_RECORD(CCMD41005, a_petId, b_qualityOperId, c_qualityProtectOperId, d_isAutoOperType);

struct SCMD41005 {
    Int16 a_result{};
    Int32 b_petId{};
    Int32 c_quality{};
    Int32 d_maxQualitySigilNum{};
    Int32 e_maxQualityProtectSigilNum{};
    Int16 f_successRatios{};
    Int32 g_cost{};
};
KORIVAN_RECORD(SCMD41005, a_result, b_petId, c_quality, d_maxQualitySigilNum, e_maxQualityProtectSigilNum,
               f_successRatios, g_cost);

/// Feeds a pet.
struct CCMD41006 {
    int a_petId = 0;
    int b_goodsId = 0;
    Int16 c_goodsUseNum{};
};
KORIVAN_RECORD(CCMD41006, a_petId, b_goodsId, c_goodsUseNum);

struct SCMD41006 {
    Int16 a_result{};
    Int32 b_petId{};
    Int32 c_happy{};
    Int32 d_maxFeedNum{};
};
KORIVAN_RECORD(SCMD41006, a_result, b_petId, c_happy, d_maxFeedNum);

/// Asks for one pet.
struct CCMD41007 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD41007, a_id);

/// One pet, with its result first: the same fields as `SCMDPet` under names of their own.
struct SCMD41007 {
    Int16 a_aresult{};
    Int32 a_id{};
    Int32 b_player_id{};
    Int32 c_typeId{};
    std::string d_name{};
    Int16 e_renameCount{};
    Int16 f_level{};
    Int32 g_curExp{};
    Int32 h_maxExp{};
    Int32 i_curHappy{};
    Int16 j_residualPoints{};
    Int32 k_curStrength{};
    Int32 l_curWit{};
    Int32 m_curAgility{};
    Int32 n_curPhysical{};
    Int32 o1_quality{};
    Int32 o2_grow{};
    Int16 p_fight{};
    std::vector<SCMDSkillItem> s_skillArray{};
    Int32 u_time{};
    Int16 v_successRatios{};
    Int32 w_cost{};
    Int32 x_trainingTime{};
    Int32 z1_isChangeBody{};
    std::vector<SCMDFightSkillItem> z2_fightSkillArray{};
};
KORIVAN_RECORD(SCMD41007, a_aresult, a_id, b_player_id, c_typeId, d_name, e_renameCount, f_level, g_curExp,
               h_maxExp, i_curHappy, j_residualPoints, k_curStrength, l_curWit, m_curAgility, n_curPhysical,
               o1_quality, o2_grow, p_fight, s_skillArray, u_time, v_successRatios, w_cost, x_trainingTime,
               z1_isChangeBody, z2_fightSkillArray);

/// Asks for a role's pets.
struct CCMD41008 {
    int a_roleId = 0;
};
KORIVAN_RECORD(CCMD41008, a_roleId);

/// With `a_result` 0 the player has no pet, and the body may end there.
struct SCMD41008 {
    Int16 a_result{};
    std::vector<SCMDPet> b_list{};
};
KORIVAN_RECORD(SCMD41008, a_result, b_list);

/// Spends attribute points: the points added to each attribute.
struct CCMD41009 {
    int a_petId = 0;
    int b_curStrength = 0;
    int c_curAgility = 0;
    int d_curWit = 0;
    int e_curPhysical = 0;
};
KORIVAN_RECORD(CCMD41009, a_petId, b_curStrength, c_curAgility, d_curWit, e_curPhysical);

struct SCMD41009 {
    Int16 a_result{};
    Int32 b_id{};
    Int32 c_curStrength{};
    Int32 d_curAgility{};
    Int32 e_curWit{};
    Int32 f_curPhysical{};
    Int32 g_residualPoints{};
    Int32 h_hpAdded{};
    Int32 i_attAdded{};
    Int32 j_aimAdded{};
    Int32 k_mpAdded{};
};
KORIVAN_RECORD(SCMD41009, a_result, b_id, c_curStrength, d_curAgility, e_curWit, f_curPhysical,
               g_residualPoints, h_hpAdded, i_attAdded, j_aimAdded, k_mpAdded);

/// Asks for the fighting pet's happiness.
struct CCMD41010 {
    int a_petId = 0;
};
KORIVAN_RECORD(CCMD41010, a_petId);

struct SCMD41010 {
    Int16 a_result{};
    Int32 b_petId{};
    Int32 c_happy{};
    Int32 d_exp{};
    Int32 e_level{};
    Int32 f_maxExp{};
    std::string g_petName{};
    Int32 h_petType{};
    std::vector<SCMDSkillItem> q_skillArray{};
    std::vector<SCMDFightSkillItem> r_fightSkillArray{};
};
KORIVAN_RECORD(SCMD41010, a_result, b_petId, c_happy, d_exp, e_level, f_maxExp, g_petName, h_petType,
               q_skillArray, r_fightSkillArray);

/// Levels a pet with the level card.
struct CCMD41011 {
    int a_petId = 0;
    int b_goodsId = 0;
};
KORIVAN_RECORD(CCMD41011, a_petId, b_goodsId);

struct SCMD41011 {
    Int16 a_result{};
    Int32 b_petId{};
    Int32 c_level{};
    Int32 d_happy{};
    Int32 e_exp{};
    Int32 f_maxExp{};
    Int16 g_residualPoints{};
};
KORIVAN_RECORD(SCMD41011, a_result, b_petId, c_level, d_happy, e_exp, f_maxExp, g_residualPoints);

/// Asks how many of one pet item the player holds.
struct CCMD41012 {
    int a_goodsId = 0;
};
KORIVAN_RECORD(CCMD41012, a_goodsId);

struct SCMD41012 {
    Int16 a_result{};
    Int32 b_goodsId{};
    Int32 c_goodsNum{};
};
KORIVAN_RECORD(SCMD41012, a_result, b_goodsId, c_goodsNum);

/// Washes a pet's attribute points back.
struct CCMD41013 {
    int a_petId = 0;
};
KORIVAN_RECORD(CCMD41013, a_petId);

struct SCMD41013 {
    Int16 a_result{};
    Int32 b_petId{};
    Int16 c_residualPoints{};
};
KORIVAN_RECORD(SCMD41013, a_result, b_petId, c_residualPoints);

/// Forgets a skill; the slot counts from 1.
struct CCMD41014 {
    int a_petId = 0;
    Int16 b_skillIndex{};
};
KORIVAN_RECORD(CCMD41014, a_petId, b_skillIndex);

struct SCMD41014 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD41014, a_result);

/// Raises a pet's growth.
struct CCMD41015 {
    int a_petId = 0;
    int b_growGoodsId = 0;
    int c_gProtectGoodsId = 0;
    Int8 d_isAutoBuyType{};
};
KORIVAN_RECORD(CCMD41015, a_petId, b_growGoodsId, c_gProtectGoodsId, d_isAutoBuyType);

struct SCMD41015 {
    Int16 a_result{};
    Int32 b_petId{};
    Int32 c_grow{};
    Int32 d_growGoodNum{};
    Int32 e_growProtGoodNum{};
    Int32 f_leftAddPoint{};
};
KORIVAN_RECORD(SCMD41015, a_result, b_petId, c_grow, d_growGoodNum, e_growProtGoodNum, f_leftAddPoint);

/// Sends a pet to training: 1 pays with the premium currency, 2 with copper.
struct CCMD41016 {
    int a_petId = 0;
    Int16 b_feedNum{};
    Int8 c_payType{};
    Int8 d_isAutoUpgrade{};
};
KORIVAN_RECORD(CCMD41016, a_petId, b_feedNum, c_payType, d_isAutoUpgrade);

struct SCMD41016 {
    Int16 a_result{};
    Int32 b_petId{};
    Int8 c_status{};
};
KORIVAN_RECORD(SCMD41016, a_result, b_petId, c_status);

/// Calls a pet back from training.
struct CCMD41017 {
    int a_petId = 0;
};
KORIVAN_RECORD(CCMD41017, a_petId);

struct SCMD41017 {
    Int16 a_result{};
    Int32 b_petId{};
    Int8 c_status{};
    Int32 d_returnGoodId{};
    Int16 e_returnGoodNum{};
    Int16 f_returnMoneyType{};
    Int32 g_returnMoney{};
};
KORIVAN_RECORD(SCMD41017, a_result, b_petId, c_status, d_returnGoodId, e_returnGoodNum, f_returnMoneyType,
               g_returnMoney);

/// Transforms a pet.
struct CCMD41019 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD41019, a_id);

struct SCMD41019 {
    Int16 a_error{};
};
KORIVAN_RECORD(SCMD41019, a_error);

/// Fuses the secondary pet into the main one.
struct CCMD41021 {
    int a_hightPetId = 0;
    int b_lowPetId = 0;
};
KORIVAN_RECORD(CCMD41021, a_hightPetId, b_lowPetId);

/// The outcome of a fusion.
struct SCMD41021 {
    Int16 a_error{}; ///< 1 is success
    Int32 b_petId{};
};
KORIVAN_RECORD(SCMD41021, a_error, b_petId);

/// Asks what a fusion would give.
struct CCMD41022 {
    int a_hightPetId = 0;
    int b_lowPetId = 0;
};
KORIVAN_RECORD(CCMD41022, a_hightPetId, b_lowPetId);

struct SCMD41022 {
    Int16 a_error{};
    Int32 b_petId{};
    Int32 c_playerId{};
    Int32 d_goodsId{};
    std::string e_petName{};
    Int16 f_rename_count{};
    Int16 g_level{};
    Int32 h_curExp{};
    Int32 i_maxExp{};
    Int32 j_happy{};
    Int16 k_point{};
    Int32 l1_forza{};
    Int32 l2_wit{};
    Int32 m_agile{};
    Int32 n_physique{};
    Int32 o_aptitude{};
    Int32 p_grow{};
    Int16 q_status{};
    std::vector<SCMDSkillItem> r_skillArray{};
    Int32 y_time{};
    Int16 z1_ratio{};
    Int32 z2_cost{};
    Int32 z3_train{};
    Int32 z4_change{};
    std::vector<SCMDFightSkillItem> z5_fightSkillArray{};
};
KORIVAN_RECORD(SCMD41022, a_error, b_petId, c_playerId, d_goodsId, e_petName, f_rename_count, g_level,
               h_curExp, i_maxExp, j_happy, k_point, l1_forza, l2_wit, m_agile, n_physique, o_aptitude,
               p_grow, q_status, r_skillArray, y_time, z1_ratio, z2_cost, z3_train, z4_change,
               z5_fightSkillArray);

/// Asks for any player's pet.
struct CCMD41023 {
    int a_petId = 0;
};
KORIVAN_RECORD(CCMD41023, a_petId);

/// Any player's pet. With `a_error` 0 it no longer exists.
struct SCMD41023 {
    Int16 a_error{};
    Int32 b_resourceId{};
    std::string c_name{};
    Int16 d_level{};
    Int16 e_point{};
    Int32 f_forza{};
    Int32 g_wit{};
    Int32 h_agile{};
    Int32 i_physique{};
    Int32 j_aptitude{};
    Int32 l_grow{};
    std::vector<SCMDSkillItem> m_skillArray{};
    Int32 n_isChange{};
    std::vector<SCMDFightSkillItem> o_fightSkillArray{};
};
KORIVAN_RECORD(SCMD41023, a_error, b_resourceId, c_name, d_level, e_point, f_forza, g_wit, h_agile,
               i_physique, j_aptitude, l_grow, m_skillArray, n_isChange, o_fightSkillArray);

/// Separates a pet's skills into idle skills.
struct CCMD41024 {
    int a_pet_id = 0;
};
KORIVAN_RECORD(CCMD41024, a_pet_id);

struct SCMD41024 {
    Int8 result{};
};
KORIVAN_RECORD(SCMD41024, result);

/// The idle skills; asked for with an empty body.
struct SCMD41025 {
    std::vector<SCMDSkillItem> m_skillArray{};
};
KORIVAN_RECORD(SCMD41025, m_skillArray);

/// The answer to merging every idle skill (an empty request).
struct SCMD41026 {
    Int8 result{};
};
KORIVAN_RECORD(SCMD41026, result);

/// Devours a skill: first as a preview (1), then for good (2). The skill strings are slot positions,
/// counted from 1: the main skill of the pet in `c2_skill_str`, the idle skill in `c3_skill_str`.
struct CCMD41027 {
    int a_id = 0;
    Int8 b_dragType{};
    Int8 c1_OpType{};
    std::string c2_skill_str{};
    std::string c3_skill_str{};
};
KORIVAN_RECORD(CCMD41027, a_id, b_dragType, c1_OpType, c2_skill_str, c3_skill_str);

/// After a preview `z_Str` is the question to confirm.
struct SCMD41027 {
    Int8 result{};
    std::string z_Str{};
};
KORIVAN_RECORD(SCMD41027, result, z_Str);

/// The pet shop's state (an empty request).
struct CCMD41029 {};
KORIVAN_RECORD(CCMD41029);

struct SCMD41029 {
    std::vector<SCMDBuyPetsItem> a_pets{};
    /// Seconds until the shop refreshes.
    Int32 b_time{};
};
KORIVAN_RECORD(SCMD41029, a_pets, b_time);

/// Refreshes the pet shop for the premium currency (an empty request).
struct CCMD41030 {};
KORIVAN_RECORD(CCMD41030);

struct SCMD41030 {
    Int8 a_result{};
    Int32 b_glod{};
};
KORIVAN_RECORD(SCMD41030, a_result, b_glod);

/// Separates the skills of every pet at once (operation 1).
struct CCMD41031 {
    Int8 a_OpType{};
};
KORIVAN_RECORD(CCMD41031, a_OpType);

struct SCMD41031 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41031, a_result);

/// Asks for the fighting pet's experience.
struct CCMD41032 {
    int a_pet_id = 0;
};
KORIVAN_RECORD(CCMD41032, a_pet_id);

/// Read by nobody.
struct SCMD41032 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41032, a_result);

/// An item has given the player a pet.
struct SCMD41033 {
    Int32 a_pet_type{};
};
KORIVAN_RECORD(SCMD41033, a_pet_type);

/// The tier at and below which bought skills turn into experience; 0 is off.
struct CCMD41034 {
    Int8 a_ladder{};
};
KORIVAN_RECORD(CCMD41034, a_ladder);

/// Read by nobody.
struct SCMD41034 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41034, a_result);

/// The batch-buy offer (an empty request).
struct SCMD41035 {
    Int8 a0_count{};
    Int8 a1_totalCount{};
    std::vector<PetBatchBuyItem> a2_list{};
};
KORIVAN_RECORD(SCMD41035, a0_count, a1_totalCount, a2_list);

/// Buys the whole offer (0) or one slot of it (1 to 6).
struct CCMD41036 {
    Int8 a_order{};
};
KORIVAN_RECORD(CCMD41036, a_order);

struct SCMD41036 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41036, a_result);

/// The luck, the skill-experience pool and the automatic extraction (an empty request).
struct SCMD41037 {
    Int32 a_lackValue{};
    Int32 b_exp{};
    Int8 c_setting{};
};
KORIVAN_RECORD(SCMD41037, a_lackValue, b_exp, c_setting);

/// Skill experience gained, sent unasked.
struct SCMD41038 {
    Int32 a_addLack{};
    Int32 b_addExp{};
};
KORIVAN_RECORD(SCMD41038, a_addLack, b_addExp);

/// Raises one skill from the experience pool; `b_skillStr` is its slot, counted from 1.
struct CCMD41039 {
    int a_petId = 0;
    std::string b_skillStr{};
};
KORIVAN_RECORD(CCMD41039, a_petId, b_skillStr);

struct SCMD41039 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41039, a_result);

/// Extracts every idle skill into skill experience.
struct CCMD41040 {};
KORIVAN_RECORD(CCMD41040);

struct SCMD41040 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41040, a_result);

/// Asks for the form that a type takes when it transforms.
struct CCMD41041 {
    int a_typeId = 0;
};
KORIVAN_RECORD(CCMD41041, a_typeId);

struct SCMD41041 {
    Int32 a_typeId{};
};
KORIVAN_RECORD(SCMD41041, a_typeId);

/// The skill egg (an empty request).
struct SCMD41042 {
    Int32 a1_lackValue{};
    /// 0 is a skill-experience egg.
    Int32 c_pet_skill_id{};
    Int8 d_skill_ladder{};
    Int8 e_update_count{};
    Int8 f_updateTotal_count{};
};
KORIVAN_RECORD(SCMD41042, a1_lackValue, c_pet_skill_id, d_skill_ladder, e_update_count, f_updateTotal_count);

/// Takes the egg's skill (1) or its experience (2).
struct CCMD41043 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD41043, a_type);

struct SCMD41043 {
    Int8 a0_result{};
    Int32 a1_lackValue{};
    Int32 c_pet_skill_id{};
    Int8 d_skill_ladder{};
    Int8 e_update_count{};
    Int8 f_updateTotal_count{};
};
KORIVAN_RECORD(SCMD41043, a0_result, a1_lackValue, c_pet_skill_id, d_skill_ladder, e_update_count,
               f_updateTotal_count);

/// Draws again: 1 the egg, 2 one slot of the batch list, 3 the whole batch list.
struct CCMD41044 {
    Int8 a_type{};
    Int8 b_index{};
};
KORIVAN_RECORD(CCMD41044, a_type, b_index);

struct SCMD41044 {
    Int8 a_reslut{};
};
KORIVAN_RECORD(SCMD41044, a_reslut);

/// A pet has finished its training.
struct SCMD41045 {
    Int32 a_petId{};
};
KORIVAN_RECORD(SCMD41045, a_petId);

/// Asks for a fight-skill manual's state.
struct CCMD41046 {
    int a_goodId = 0;
};
KORIVAN_RECORD(CCMD41046, a_goodId);

struct SCMD41046 {
    Int8 a_result{};
    Int32 b_luckTimes{};
    Int32 c_skillId{};
    Int8 d_usedCount{};
};
KORIVAN_RECORD(SCMD41046, a_result, b_luckTimes, c_skillId, d_usedCount);

/// The free batch draw of a manual.
struct CCMD41047 {
    int a_stoneId = 0;
};
KORIVAN_RECORD(CCMD41047, a_stoneId);

struct SCMD41047 {
    Int8 a1_result{};
    Int32 a2_luckValue{};
    std::vector<SCMD41048SkillIdItem> b_list{};
};
KORIVAN_RECORD(SCMD41047, a1_result, a2_luckValue, b_list);

/// A paid redraw: 1 to 5 as the manual windows choose.
struct CCMD41048 {
    int a_stoneId = 0;
    Int8 b_typd{};
};
KORIVAN_RECORD(CCMD41048, a_stoneId, b_typd);

struct SCMD41048 {
    Int8 a_result{};
    Int8 b1_type{};
    Int32 b2_stoneLuckValue{};
    Int8 d_usedCount{};
    std::vector<SCMD41048SkillIdItem> e_skillArr{};
};
KORIVAN_RECORD(SCMD41048, a_result, b1_type, b2_stoneLuckValue, d_usedCount, e_skillArr);

/// Takes a drawn fight skill: 0 the manual's own, otherwise a position of the batch list.
struct CCMD41049 {
    int a_stoneId = 0;
    Int8 b_type{};
};
KORIVAN_RECORD(CCMD41049, a_stoneId, b_type);

struct SCMD41049 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41049, a_result);

/// Studies a fight-skill book (`c_type` 1).
struct CCMD41050 {
    int a_pet_id = 0;
    int b_skillBook_id = 0;
    Int8 c_type{};
};
KORIVAN_RECORD(CCMD41050, a_pet_id, b_skillBook_id, c_type);

struct SCMD41050 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41050, a_result);

/// Forgets a fight skill.
struct CCMD41051 {
    int a_petId = 0;
    int b_skillId = 0;
};
KORIVAN_RECORD(CCMD41051, a_petId, b_skillId);

struct SCMD41051 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41051, a_result);

/// Seals a fight skill into a book.
struct CCMD41052 {
    int a_petId = 0;
    int b_skillId = 0;
};
KORIVAN_RECORD(CCMD41052, a_petId, b_skillId);

struct SCMD41052 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD41052, a_result);

} // namespace korivan
