/// The wire records of the friend lists (module 14).
#pragma once

#include "net/Record.hpp"

namespace korivan {

struct SCMDFriend {
    /// 1 online, 0 offline.
    Int16 a_online{};
    Int32 b_id{};
    Int16 c_level{};
    Int16 d_sex{};
    Int16 e_professional{};
    std::string f_name{};
    Int32 g_num{};
    Int32 h_intimacy{};
    Int8 i_vip{};
};
KORIVAN_RECORD(SCMDFriend, a_online, b_id, c_level, d_sex, e_professional, f_name, g_num, h_intimacy, i_vip);

/// The whole friend list. Its request has no body.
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

/// The whole blacklist. Its request has no body.
struct SCMD14007 {
    std::vector<SCMDBlack> a_blackList{};
};
KORIVAN_RECORD(SCMD14007, a_blackList);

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

} // namespace korivan
