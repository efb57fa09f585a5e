/// The wire records of the friend lists, requests and notices (module 14).
#pragma once

#include "net/Record.hpp"

namespace korivan {

// The lists. 14000, 14007 and 14008 are asked for without a body.

struct SCMDFriend {
    Int16 a_online{}; ///< 1 online, 0 offline
    Int32 b_id{};
    Int16 c_level{};
    Int16 d_sex{}; ///< 1 male, 2 female
    Int16 e_professional{};
    std::string f_name{};
    Int32 g_num{};
    Int32 h_intimacy{};
    Int8 i_vip{};
};
KORIVAN_RECORD(SCMDFriend, a_online, b_id, c_level, d_sex, e_professional, f_name, g_num, h_intimacy, i_vip);

struct SCMD14000 {
    std::vector<SCMDFriend> a_friendsList{};
};
KORIVAN_RECORD(SCMD14000, a_friendsList);

struct SCMDBlack {
    Int32 a_id{};
    Int16 b_level{};
    Int16 c_sex{};
    Int16 d_professional{};
    std::string e_name{};
    Int32 f_num{};
    Int8 g_vip{};
};
KORIVAN_RECORD(SCMDBlack, a_id, b_level, c_sex, d_professional, e_name, f_num, g_vip);

/// The whole blacklist.
struct SCMD14007 {
    std::vector<SCMDBlack> a_blackList{};
};
KORIVAN_RECORD(SCMD14007, a_blackList);

struct SCMDEnemy {
    Int16 a_online{};
    Int32 b_id{};
    Int16 c_level{};
    Int16 d_sex{};
    Int16 e_professional{};
    std::string f_name{};
    Int32 g_num{};
    Int8 h_vip{};
};
KORIVAN_RECORD(SCMDEnemy, a_online, b_id, c_level, d_sex, e_professional, f_name, g_num, h_vip);

struct SCMD14008 {
    std::vector<SCMDEnemy> a_enemyList{};
};
KORIVAN_RECORD(SCMD14008, a_enemyList);

// Asking to be friends, and the answer.

struct CCMD14001 {
    static constexpr int kFromName = 1;   ///< a name link, a player menu or the search window
    static constexpr int kFromNearby = 3; ///< the nearby players window or the team list
    Int16 a_type{};
    Int32 b_id{};
    std::string c_name{};
};
KORIVAN_RECORD(CCMD14001, a_type, b_id, c_name);

/// Someone asks the player to be friends.
struct SCMD14001 {
    Int16 a_type{};
    Int32 b_id{};
    Int16 c_level{};
    Int16 d_professional{};
    std::string e_name{};
};
KORIVAN_RECORD(SCMD14001, a_type, b_id, c_level, d_professional, e_name);

struct CCMD14002 {
    Int16 a_type{};   ///< as the request came
    Int16 b_result{}; ///< 1 agree, 0 refuse
    Int32 c_senderId{};
};
KORIVAN_RECORD(CCMD14002, a_type, b_result, c_senderId);

/// How a request ended, told to both players.
struct SCMD14002 {
    static constexpr int kToAnswerer = 1;
    Int8 a_type{};
    Int8 b_result{};
    Int32 c_id{};
    Int8 d_level{};
    Int8 e_professional{};
    std::string f_name{};
};
KORIVAN_RECORD(SCMD14002, a_type, b_result, c_id, d_level, e_professional, f_name);

// Changes to the lists. A result of 0 is a failure.

struct CCMD14003 {
    Int32 a_num{};
};
KORIVAN_RECORD(CCMD14003, a_num);

struct SCMD14003 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD14003, a_result);

struct CCMD14004 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD14004, a_id);

struct SCMD14004 {
    static constexpr int kLeavesStrangers = 1;
    static constexpr int kLeavesFriends = 2;
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD14004, a_result, b_id);

struct CCMD14005 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD14005, a_id);

struct SCMD14005 {
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD14005, a_result, b_id);

struct CCMD14020 {
    Int32 a_num{};
};
KORIVAN_RECORD(CCMD14020, a_num);

struct SCMD14020 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD14020, a_result);

struct CCMD14021 {
    Int32 a_num{};
};
KORIVAN_RECORD(CCMD14021, a_num);

struct SCMD14021 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD14021, a_result);

// Search and private-chat partners.

struct CCMD14010 {
    std::string a_name{};
};
KORIVAN_RECORD(CCMD14010, a_name);

struct SCMD14010 {
    static constexpr int kFound = 1;
    Int16 a_result{};
    Int32 b_id{};
    Int16 b_level{};
    Int16 c_sex{}; ///< 1 male, anything else female
    Int16 d_professional{};
    std::string e_gangName{};
    std::string f_name{};
    Int8 h_horde{};
};
KORIVAN_RECORD(SCMD14010, a_result, b_id, b_level, c_sex, d_professional, e_gangName, f_name, h_horde);

/// Asks about the sender of a private line.
struct CCMD14013 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD14013, a_id);

struct SCMD14013 {
    Int32 a_id{};
    Int16 b_level{};
    Int16 c_sex{};
    Int16 d_professional{};
    std::string e_name{};
    Int8 f_vip{};
};
KORIVAN_RECORD(SCMD14013, a_id, b_level, c_sex, d_professional, e_name, f_vip);

// Online notices: a type of 0 went offline, anything else came online.

struct SCMD14030 {
    Int32 a_id{};
    Int8 b_type{};
    std::string c_name{};
};
KORIVAN_RECORD(SCMD14030, a_id, b_type, c_name);

struct SCMD14031 {
    Int32 a_id{};
    Int8 b_type{};
    std::string c_name{};
};
KORIVAN_RECORD(SCMD14031, a_id, b_type, c_name);

// Congratulations on a level-up, and the bless bottle. 14055 is asked for without a body.

/// A friend reached a level.
struct SCMD14050 {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_level{};
    Int32 d_exp{};
    Int8 e_num{};
};
KORIVAN_RECORD(SCMD14050, a_id, b_name, c_level, d_exp, e_num);

struct CCMD14051 {
    Int32 a_id{};
    Int8 b_level{};
    Int8 c_type{}; ///< the greeting, 1 to 3
};
KORIVAN_RECORD(CCMD14051, a_id, b_level, c_type);

struct SCMD14051 {
    Int8 a_result{};
    Int8 b_remain{};
    Int32 c_id{};
    Int8 d_level{};
};
KORIVAN_RECORD(SCMD14051, a_result, b_remain, c_id, d_level);

/// A friend congratulated the player.
struct SCMD14052 {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_level{};
    Int8 d_lev{};
    Int8 e_type{};
    Int32 f_exp{};
};
KORIVAN_RECORD(SCMD14052, a_id, b_name, c_level, d_lev, e_type, f_exp);

/// Experience just gained from congratulations.
struct SCMD14053 {
    Int32 a_exp{};
};
KORIVAN_RECORD(SCMD14053, a_exp);

/// Experience stored in the bless bottle.
struct SCMD14054 {
    Int32 a_exp{};
};
KORIVAN_RECORD(SCMD14054, a_exp);

struct SCMD14055 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD14055, a_result);

} // namespace korivan
