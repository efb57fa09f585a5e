/// The wire records of fights, gathering, death and relive.
#pragma once

#include "net/Record.hpp"

namespace korivan {

// Attacks.

/// Attacks a monster; skill 0 is the plain attack.
struct CCMD20001 {
    int a_id = 0;
    int b_skill = 0;
};
KORIVAN_RECORD(CCMD20001, a_id, b_skill);

/// Attacks a player.
struct CCMD20002 {
    int a_id = 0;
    int b_skill = 0;
};
KORIVAN_RECORD(CCMD20002, a_id, b_skill);

/// One victim, with the health and mana that it has left.
struct HitedNode {
    Int8 c_type{}; ///< 1 a monster, 2 a player
    int d_hitedId = 0;
    int e_hp = 0;
    int f_mp = 0;
    int g_damage = 0;
    int h_mpDamage = 0;
    Int8 i_state{}; ///< as `HitedVo::hitState`
};
KORIVAN_RECORD(HitedNode, c_type, d_hitedId, e_hp, f_mp, g_damage, h_mpDamage, i_state);

/// An attack: a player's as 20001 and 20002, a monster's as 20003 and 20104.
struct SCMD20001 {
    int a_attackId = 0;
    int b_hp = 0;
    int c_mp = 0;
    int d1_skill = 0;
    Int8 d2_level{};
    std::vector<HitedNode> g_hitList{};
};
KORIVAN_RECORD(SCMD20001, a_attackId, b_hp, c_mp, d1_skill, d2_level, g_hitList);

/// The own attack is refused.
struct SCMD20005 {
    Int8 a_code{};
    Int8 b_type{};
    int c_id = 0;
};
KORIVAN_RECORD(SCMD20005, a_code, b_type, c_id);

/// A swipe across a monster.
struct CCMD20014 {
    int a_Id = 0;
};
KORIVAN_RECORD(CCMD20014, a_Id);

struct SCMD20014 {
    int a_attackId = 0;
    int b_attackHp = 0;
    int c_attackMp = 0;
    int d_defendId = 0;
    int e_defendHp = 0;
    Int16 f_defendHurt{};
};
KORIVAN_RECORD(SCMD20014, a_attackId, b_attackHp, c_attackMp, d_defendId, e_defendHp, f_defendHurt);

// Skills.

/// Uses an assistant skill on a player.
struct CCMD20006 {
    int a_id = 0;
    int b_skillId = 0;
};
KORIVAN_RECORD(CCMD20006, a_id, b_skillId);

/// A player on whom an assistant skill has worked. The protocol calls it `SkillNode` too, but it is not the
/// learned skill of that name (game/skills/records.hpp): the two are not to be merged.
struct SkillTargetNode {
    int a_id = 0;
    int b_hp = 0;
};
KORIVAN_RECORD(SkillTargetNode, a_id, b_hp);

struct SCMD20006 {
    int a_id = 0;
    int b1_skillId = 0;
    Int8 b2_level{};
    int c_mp = 0;
    std::vector<SkillTargetNode> d_List{};
};
KORIVAN_RECORD(SCMD20006, a_id, b1_skillId, b2_level, c_mp, d_List);

struct ScmdVictimNode {
    Int8 b2_receType{}; ///< 1 a monster, 2 a player
    int c1_ForAttackerId = 0;
    int c2_hp = 0;
    int d3_detractBlood = 0;
};
KORIVAN_RECORD(ScmdVictimNode, b2_receType, c1_ForAttackerId, c2_hp, d3_detractBlood);

/// A player's pet uses a fight skill.
struct SCMD20013 {
    int a_attackerId = 0;
    int b1_skillId = 0;
    std::vector<ScmdVictimNode> c_list{};
};
KORIVAN_RECORD(SCMD20013, a_attackerId, b1_skillId, c_list);

/// A skill works on the ground.
struct SCMD20103 {
    Int16 a_x{};
    Int16 b_y{};
    Int16 c_lastTime{};
    int d_id = 0;
};
KORIVAN_RECORD(SCMD20103, a_x, b_y, c_lastTime, d_id);

/// A player's shield ends.
struct SCMD20105 {
    int playerId = 0;
};
KORIVAN_RECORD(SCMD20105, playerId);

/// A magic treasure's skill.
struct SCMD46009 {
    int a_skillId = 0;
    Int16 b_skillLev{};
    int c_userId = 0;
    Int8 d_receiverType{}; ///< 1 a player, 8 the user's pet, anything else a monster
    int e_receiverId = 0;
};
KORIVAN_RECORD(SCMD46009, a_skillId, b_skillLev, c_userId, d_receiverType, e_receiverId);

/// A pillar is linked to a boss; time 0 ends the link.
struct SCMD20201 {
    Int32 a_bossId{};
    Int32 b_column{};
    Int8 c_time{};
};
KORIVAN_RECORD(SCMD20201, a_bossId, b_column, c_time);

// States.

struct SCMD20007 {
    static constexpr int kInFight = 1;

    Int8 a_state{};
};
KORIVAN_RECORD(SCMD20007, a_state);

struct SCMD20008 {
    Int32 a_id{};
    Int8 b_state{};
};
KORIVAN_RECORD(SCMD20008, a_id, b_state);

struct SCMD20009 {
    int a_id = 0;
    Int16 b_speed{};
};
KORIVAN_RECORD(SCMD20009, a_id, b_speed);

/// A fighter's position is corrected.
struct SCMD20010 {
    int a_id = 0;
    Int8 b_type{}; ///< 1 a monster, 2 a player
    Int16 c_x{};
    Int16 d_y{};
};
KORIVAN_RECORD(SCMD20010, a_id, b_type, c_x, d_y);

/// A monster is to be removed.
struct SCMD20011 {
    int a_id = 0;
};
KORIVAN_RECORD(SCMD20011, a_id);

// Gathering.

struct CCMD20100 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD20100, a_id);

struct SCMD20100 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD20100, a_result);

/// Breaks a gathering off.
struct CCMD20102 {
    Int32 a_monsterId{};
};
KORIVAN_RECORD(CCMD20102, a_monsterId);

struct SCMD20102 {
    Int32 a_monsterId{};
};
KORIVAN_RECORD(SCMD20102, a_monsterId);

// Relive.

struct CCMD20004 {
    static constexpr int kFull = 1;
    static constexpr int kHalf = 2;
    static constexpr int kSafe = 3;
    static constexpr int kBattlefield = 4;
    static constexpr int kField = 6;

    Int8 a_type{};
};
KORIVAN_RECORD(CCMD20004, a_type);

struct SCMD20004 {
    static constexpr int kTooLittleGold = 1;

    Int8 a_result{};
};
KORIVAN_RECORD(SCMD20004, a_result);

} // namespace korivan
