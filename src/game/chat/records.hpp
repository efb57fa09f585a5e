/// The wire records of the chat and its notices (module 11).
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// A line for a channel: 11010 world, 11020 camp, 11030 guild, 11040 team, 11050 scene, 11090 own server.
struct CCMD11010 {
    std::string b_content{};
};
KORIVAN_RECORD(CCMD11010, b_content);

/// A horn line.
struct CCMD11060 {
    Int8 a_color{};
    std::string b_content{};
};
KORIVAN_RECORD(CCMD11060, a_color, b_content);

/// A private line for that player.
struct CCMD11070 {
    Int32 a_id{};
    std::string b_content{};
};
KORIVAN_RECORD(CCMD11070, a_id, b_content);

/// Asks about the partner of a private chat.
struct CCMD11073 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD11073, a_id);

/// A system line for everybody: a speech of the wedding ceremony.
struct CCMD11080 {
    Int8 a_type{};
    std::string b_content{};
};
KORIVAN_RECORD(CCMD11080, a_type, b_content);

/// The shielded channels: world 32, camp 16, guild 8, team 4, scene 2. It has no reply.
struct CCMD11120 {
    Int32 a_id{};
    Int8 b_content{};
};
KORIVAN_RECORD(CCMD11120, a_id, b_content);

/// A text of the system feed.
struct SCMD11004 {
    std::string a_content{};
};
KORIVAN_RECORD(SCMD11004, a_content);

/// A line of any channel, under the number that it was sent with.
struct SCMD11010 {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_career{};
    Int8 d_horde_id{};
    Int8 e_sex{};
    Int8 f_vip{};
    Int8 g_state{};
    std::string i_content{};
};
KORIVAN_RECORD(SCMD11010, a_id, b_name, c_career, d_horde_id, e_sex, f_vip, g_state, i_content);

/// Why a channel line was refused, under the number that follows the request's.
struct SCMD11011 {
    Int8 a_error_type{};
    Int32 b_error_message{};
};
KORIVAN_RECORD(SCMD11011, a_error_type, b_error_message);

/// A horn line, the player's own included.
struct SCMD11060 {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_level{};
    Int8 d_horde_id{};
    Int8 e_sex{};
    Int8 f_career{};
    Int8 g_color{};
    Int8 h_vip{};
    Int8 i_state{};
    std::string k_content{};
};
KORIVAN_RECORD(SCMD11060, a_id, b_name, c_level, d_horde_id, e_sex, f_career, g_color, h_vip, i_state,
               k_content);

/// Why a horn line was refused.
struct SCMD11061 {
    Int8 a_error_type{};
    Int32 b_error_message{};
};
KORIVAN_RECORD(SCMD11061, a_error_type, b_error_message);

/// A private line from that player.
struct SCMD11070 {
    Int32 a_id{};
    Int8 b_career{};
    Int8 c_sex{};
    std::string d_name{};
    std::string e_content{};
};
KORIVAN_RECORD(SCMD11070, a_id, b_career, c_sex, d_name, e_content);

/// The receiver of a private line has the player on the blacklist.
struct SCMD11071 {
    Int32 a_id{};
};
KORIVAN_RECORD(SCMD11071, a_id);

/// The receiver of a private line is offline.
struct SCMD11072 {
    Int32 a_id{};
};
KORIVAN_RECORD(SCMD11072, a_id);

struct SCMD11073 {
    Int32 a_id{};
    Int8 b_realm{};
    Int8 c_level{};
    std::string d_guildName{};
    Int32 e_guildId{};
};
KORIVAN_RECORD(SCMD11073, a_id, b_realm, c_level, d_guildName, e_guildId);

/// A system line in markup; `a_type` is one of `SystemLineKind`.
struct SCMD11080 {
    Int8 a_type{};
    std::string b_content{};
};
KORIVAN_RECORD(SCMD11080, a_type, b_content);

/// A toast.
struct SCMD11081 {
    std::string a_str{};
};
KORIVAN_RECORD(SCMD11081, a_str);

/// An alert.
struct SCMD11082 {
    std::string a_str{};
};
KORIVAN_RECORD(SCMD11082, a_str);

} // namespace korivan
