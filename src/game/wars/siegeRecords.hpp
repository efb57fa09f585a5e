/// The wire records of the city siege. 47014 belongs to the scene's synchronisation, and 47016 to 47018 to
/// the guild's reward sharing.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// The siege's phase and the seconds of its countdown.
struct SCMD47001 {
    Int16 a_time{};
    Int8 b_type{};
};
KORIVAN_RECORD(SCMD47001, a_time, b_type);

struct SCMD47002 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD47002, a_result);

/// A guild signed up for the next siege; laid out as the guild war's signed-up guild.
struct SCMDGuildInfoNode {
    Int32 a_guildId{};
    Int8 b_lev{};
    Int16 c_num{};
    std::string d_name;
    std::string e_owner;
};
KORIVAN_RECORD(SCMDGuildInfoNode, a_guildId, b_lev, c_num, d_name, e_owner);

struct SCMD47003 {
    std::vector<SCMDGuildInfoNode> a_records;
};
KORIVAN_RECORD(SCMD47003, a_records);

struct SCMD47004 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD47004, a_result);

struct SCMDBangInfoNode {
    std::string a_bangName;
    Int8 b_bangLevel{};
    Int8 c_member{};
    Int32 d_achieve{};
};
KORIVAN_RECORD(SCMDBangInfoNode, a_bangName, b_bangLevel, c_member, d_achieve);

struct SCMD47005 {
    std::vector<SCMDBangInfoNode> a_datas;
};
KORIVAN_RECORD(SCMD47005, a_datas);

struct SCMDPersonInfoNode {
    std::string a_name;
    Int8 b_career{};
    Int16 c_level{};
    Int16 d_killNum{};
    Int16 e_deadNum{};
    Int32 f_bangAchieve{};
    Int32 g_personAchieve{};
    Int32 h_exploit{};
};
KORIVAN_RECORD(SCMDPersonInfoNode, a_name, b_career, c_level, d_killNum, e_deadNum, f_bangAchieve,
               g_personAchieve, h_exploit);

struct SCMD47006 {
    std::vector<SCMDPersonInfoNode> a_datas;
};
KORIVAN_RECORD(SCMD47006, a_datas);

/// Asks for a tab of the live records: 1 guild merit, 2 damage score, 3 personal merit.
struct CCMD47007 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD47007, a_type);

/// A row of the live records: a guild's name on tabs 1 and 2, a player's on tab 3.
struct SCMDBattleNode {
    std::string a_name;
    Int32 b_score{};
};
KORIVAN_RECORD(SCMDBattleNode, a_name, b_score);

struct SCMD47007 {
    Int8 a_type{};
    std::vector<SCMDBattleNode> b_datas;
};
KORIVAN_RECORD(SCMD47007, a_type, b_datas);

/// The guild that holds the dragon pillar.
struct SCMD47008 {
    std::string a_bangName;
};
KORIVAN_RECORD(SCMD47008, a_bangName);

/// The city tax: the result, and the bound copper received.
struct SCMD47009 {
    Int8 a_result{};
    Int32 b_money{};
};
KORIVAN_RECORD(SCMD47009, a_result, b_money);

/// The guild's rage for the encourage skill.
struct SCMD47011 {
    Int16 a_value{};
};
KORIVAN_RECORD(SCMD47011, a_value);

struct SCMD47012 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD47012, a_result);

/// The city lord, for the statue.
struct SCMD47013 {
    Int16 a_level{};
    Int8 b_tribe{};
    Int32 c_career{};
    Int8 d_sex{};
    Int8 e_glowType{};
    std::string f_name;
    std::string g_bangName;
};
KORIVAN_RECORD(SCMD47013, a_level, b_tribe, c_career, d_sex, e_glowType, f_name, g_bangName);

/// The host buff: 1 on, anything else off.
struct SCMD47015 {
    Int8 a_state{};
};
KORIVAN_RECORD(SCMD47015, a_state);

} // namespace korivan
