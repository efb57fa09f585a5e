/// The wire records of the pets.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Asks for a role's pets.
struct CCMD41008 {
    int a_roleId = 0;
};
KORIVAN_RECORD(CCMD41008, a_roleId);

/// A pet has finished its training.
struct SCMD41045 {
    int a_petId = 0;
};
KORIVAN_RECORD(SCMD41045, a_petId);

/// The outcome of a fusion.
struct SCMD41021 {
    Int16 a_error{}; ///< 1 is success
    int b_petId = 0;
};
KORIVAN_RECORD(SCMD41021, a_error, b_petId);

/// An item has given the player a pet.
struct SCMD41033 {
    Int32 a_pet_type{};
};
KORIVAN_RECORD(SCMD41033, a_pet_type);

/// A skill slot, or an idle skill. An id of 0 is an empty slot.
struct SCMDSkillItem {
    Int32 a_id{};
    Int8 b_skillLevel{};
    Int8 c_skillLadder{};
    Int32 d_exp{};
    Int32 e_nextExp{};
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

} // namespace korivan
