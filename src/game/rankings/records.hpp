/// The ranking lists' requests and replies, and those of the ranked player's card.
#pragma once

#include "game/battlefield/records.hpp"
#include "game/items/records.hpp"
#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A personal list; the filters are applied by the server.
struct CCMD22001 {
    Int8 a_horde{};    ///< 0 all camps
    Int8 b_career{};   ///< 0 all careers
    Int8 c_sex{};      ///< 0 both
    Int8 d_rankType{}; ///< 1 level, 2 wealth, 3 honour, 5 fight power
};
KORIVAN_RECORD(CCMD22001, a_horde, b_career, c_sex, d_rankType);

/// The item list: 1 weapons, 2 armour.
struct CCMD22002 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD22002, a_type);

/// The guild list; always 1.
struct CCMD22003 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD22003, a_type);

/// The goddess list.
struct CCMD22004 {};
KORIVAN_RECORD(CCMD22004);

/// The battlefield records: 1 weekly, 2 total.
struct CCMD22014 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD22014, a_type);

struct SCMDDetail {
    Int16 a_rank{};
    int b_roleId = 0;
    std::string c_roleName;
    Int8 d_vip{};
    Int8 e_sex{}; ///< 1 male, above 1 female
    Int8 f_horde{};
    Int8 g_career{};
    std::string h_guild;
    int i_rankValue = 0; ///< level, wealth, honour or fight power
};
KORIVAN_RECORD(SCMDDetail, a_rank, b_roleId, c_roleName, d_vip, e_sex, f_horde, g_career, h_guild,
               i_rankValue);

struct SCMD22001 {
    std::vector<SCMDDetail> a_arr;
};
KORIVAN_RECORD(SCMD22001, a_arr);

struct SCMDetail2202 {
    Int16 a_rank{};
    int b_goodsId = 0; ///< the item instance, whose detail the window asks for
    std::string c_goodsName;
    int d_roleId = 0;
    std::string e_goodsOwner;
    Int8 f_horde{};
    std::string g_guild;
    int h_score = 0;
};
KORIVAN_RECORD(SCMDetail2202, a_rank, b_goodsId, c_goodsName, d_roleId, e_goodsOwner, f_horde, g_guild,
               h_score);

struct SCMD22002 {
    std::vector<SCMDetail2202> a_arr;
};
KORIVAN_RECORD(SCMD22002, a_arr);

namespace s22 {
/// A row of the guild ranking; not the guild window's record of that name.
struct SCMDGuildInfo {
    Int16 a_rank{};
    int b_guildId = 0;
    std::string c_guildName;
    int d_guildMoney = 0;
    std::string e_guildMaster;
    Int8 f_horde{};
    Int16 g_num{}; ///< members
    int h_level = 0;
};
KORIVAN_RECORD(SCMDGuildInfo, a_rank, b_guildId, c_guildName, d_guildMoney, e_guildMaster, f_horde, g_num,
               h_level);
} // namespace s22

struct SCMD22003 {
    std::vector<s22::SCMDGuildInfo> a_arr;
};
KORIVAN_RECORD(SCMD22003, a_arr);

struct SCMDPetInfo {
    Int16 a_rank{};
    Int32 b_petId{};
    std::string c_petName;
    Int32 d_roleId{};
    std::string e_roleName;
    Int8 f_vip{};
    Int16 g_petLevel{};
    Int16 h_petIQ{};
    Int16 i_petGrowUp{};
    Int16 j_petGrade{}; ///< the list is ordered by it
};
KORIVAN_RECORD(SCMDPetInfo, a_rank, b_petId, c_petName, d_roleId, e_roleName, f_vip, g_petLevel, h_petIQ,
               i_petGrowUp, j_petGrade);

struct SCMD22004 {
    std::vector<SCMDPetInfo> a_array;
};
KORIVAN_RECORD(SCMD22004, a_array);

/// One lord of one layer of a layered dungeon.
struct SCMDOverlordInfo {
    Int32 a_time{};
    Int16 b_layerNum{}; ///< the even layers 2 to 30 are shown
    std::string c_name;
};
KORIVAN_RECORD(SCMDOverlordInfo, a_time, b_layerNum, c_name);

struct SCMD22005 {
    std::vector<SCMDOverlordInfo> a_array;
};
KORIVAN_RECORD(SCMD22005, a_array);

struct SCMDGuildWarInfo {
    Int16 a_rank{};
    std::string b_guildName;
    Int16 c_guildLevel{};
    Int32 d_totalScore{};
    Int32 e_weekScore{};
};
KORIVAN_RECORD(SCMDGuildWarInfo, a_rank, b_guildName, c_guildLevel, d_totalScore, e_weekScore);

struct SCMD22006 {
    std::vector<SCMDGuildWarInfo> a_array;
};
KORIVAN_RECORD(SCMD22006, a_array);

struct SCMDPersonalExploitInfo {
    std::string a_name;
    Int8 b_career{};
    Int16 c_level{};
    Int32 d_kill{};
    Int32 e_dead{};
    Int32 f_flag{};
    Int32 g_magic{};
    Int32 h_exploit{};
};
KORIVAN_RECORD(SCMDPersonalExploitInfo, a_name, b_career, c_level, d_kill, e_dead, f_flag, g_magic,
               h_exploit);

struct SCMD22007 {
    std::vector<SCMDPersonalExploitInfo> a_array;
};
KORIVAN_RECORD(SCMD22007, a_array);

struct SCMDGuardSingleInfo {
    std::string a_name;
    Int8 b_vip{};
    Int8 c_career{};
    Int8 d_realm{};
    std::string e_guildName; ///< "undefined" = none
    Int16 f_wave{};
    Int32 g_exploit{};
    Int32 h_mp{};
};
KORIVAN_RECORD(SCMDGuardSingleInfo, a_name, b_vip, c_career, d_realm, e_guildName, f_wave, g_exploit, h_mp);

struct SCMD22008 {
    std::vector<SCMDGuardSingleInfo> a_array;
};
KORIVAN_RECORD(SCMD22008, a_array);

struct SCMDGuardMoreInfo {
    std::string a_name;
    Int16 b_wave{};
    Int32 c_exploit{};
    Int32 d_mp{};
};
KORIVAN_RECORD(SCMDGuardMoreInfo, a_name, b_wave, c_exploit, d_mp);

struct SCMD22009 {
    std::vector<SCMDGuardMoreInfo> a_array;
};
KORIVAN_RECORD(SCMD22009, a_array);

struct SCMDCharmInfo {
    Int16 a_rank{};
    int b_id = 0;
    std::string c_name;
    Int8 d_vip{};
    Int8 e_career{};
    Int8 f_realm{};
    std::string g_guildName;
    Int32 h_title{}; ///< charm title id
    Int32 j_charm{};
};
KORIVAN_RECORD(SCMDCharmInfo, a_rank, b_id, c_name, d_vip, e_career, f_realm, g_guildName, h_title, j_charm);

struct SCMD22010 {
    std::vector<SCMDCharmInfo> a_array;
};
KORIVAN_RECORD(SCMD22010, a_array);

struct SCMDAchieveInfo {
    Int16 a_rank{};
    int b_id = 0;
    std::string c_name;
    Int8 d_vip{};
    Int8 e_career{};
    Int8 f_realm{};
    std::string g_guildName;
    int h_achieve = 0;
};
KORIVAN_RECORD(SCMDAchieveInfo, a_rank, b_id, c_name, d_vip, e_career, f_realm, g_guildName, h_achieve);

struct SCMD22011 {
    std::vector<SCMDAchieveInfo> a_array;
};
KORIVAN_RECORD(SCMD22011, a_array);

struct SCMD22012 {
    std::vector<SCMDOverlordInfo> a_array;
};
KORIVAN_RECORD(SCMD22012, a_array);

struct SCMD22013 {
    std::vector<SCMDSportHeroRankInfo> a_array;
};
KORIVAN_RECORD(SCMD22013, a_array);

struct SCMD22014 {
    std::vector<SCMDTotalHeroRankInfo> a_array;
};
KORIVAN_RECORD(SCMD22014, a_array);

struct SCMDSanctityWeapon {
    Int16 a_rank{};
    Int32 b_roleId{};
    std::string c_roleName;
    Int32 d_sanctityWeaponId{};
    std::string e_sanctityWeaponName;
    Int8 f_color{};
    Int32 g1_fightValue{};
    Int8 g2_vip{};
};
KORIVAN_RECORD(SCMDSanctityWeapon, a_rank, b_roleId, c_roleName, d_sanctityWeaponId, e_sanctityWeaponName,
               f_color, g1_fightValue, g2_vip);

struct SCMD22016 {
    std::vector<SCMDSanctityWeapon> a_arr;
};
KORIVAN_RECORD(SCMD22016, a_arr);

struct SCMDHorseInfo {
    Int16 a_rank{};
    int b_roleId = 0;
    std::string c_roleName;
    int d_horseId = 0; ///< asks for the mount's tooltip
    std::string e_horseName;
    Int16 f0_lv{};
    Int8 f1_qColor{};
    Int8 f2_ladder{};
    int f3_value = 0; ///< fight value
    Int8 f4_vip{};
};
KORIVAN_RECORD(SCMDHorseInfo, a_rank, b_roleId, c_roleName, d_horseId, e_horseName, f0_lv, f1_qColor,
               f2_ladder, f3_value, f4_vip);

struct SCMD22017 {
    std::vector<SCMDHorseInfo> a_list;
};
KORIVAN_RECORD(SCMD22017, a_list);

/// Asks for the card data of a ranked player.
struct CCMD13029 {
    int a_roleId = 0;
};
KORIVAN_RECORD(CCMD13029, a_roleId);

struct SCMD13029 {
    int a_roleId = 0;
    std::string b_roleName;
    Int8 c_zhenying{}; ///< camp 1 to 3
    Int8 d_sex{};      ///< 1 male, else female
    Int16 e_level{};
    Int8 f_job{}; ///< career
    Int8 j_vipLev{};
    Int32 k_horseId{};
    Int32 l_horseTypeId{};
};
KORIVAN_RECORD(SCMD13029, a_roleId, b_roleName, c_zhenying, d_sex, e_level, f_job, j_vipLev, k_horseId,
               l_horseTypeId);

/// Asks for a player's likes and dislikes.
struct CCMD44000 {
    int a_playId = 0;
};
KORIVAN_RECORD(CCMD44000, a_playId);

struct SCMD44000 {
    Int32 a_loved{};
    Int32 b_fackd{};
    std::string c_fansName; ///< the top fan; empty = none
    Int32 d_currSpCount{};
    Int32 e_fansId{};
    Int16 f_fansLev{};
    Int8 g_fansCareer{};
    Int8 h_fansSex{};
};
KORIVAN_RECORD(SCMD44000, a_loved, b_fackd, c_fansName, d_currSpCount, e_fansId, f_fansLev, g_fansCareer,
               h_fansSex);

/// Rates a player.
struct CCMD44001 {
    int a_playId = 0;
    Int8 b_type{}; ///< 2 like, 3 dislike
};
KORIVAN_RECORD(CCMD44001, a_playId, b_type);

struct SCMD44001 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD44001, a_result);

} // namespace korivan
