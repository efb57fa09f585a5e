/// The wire records of marriage (module 48) and of the banquet hall (12072 to 12074).
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

// Requests. Those without a field go out with no body: 48003, 48005, 48010 to 48013, 48015, 48019 to 48021,
// 12072 and 12074.

/// A proposal to a player by name. The matchmaker's own option sends 48000 with no body.
struct CCMD48000 {
    std::string a_name{};
};
KORIVAN_RECORD(CCMD48000, a_name);

/// The answer to a proposal.
struct CCMD48002 {
    Int8 a_type{};
    Int32 b_id{};

    static constexpr int kRefuse = 0;
    static constexpr int kAccept = 1;
};
KORIVAN_RECORD(CCMD48002, a_type, b_id);

/// Books a banquet of a kind (1 to 3) in a slot of the day.
struct CCMD48004 {
    Int8 a_type{};
    Int8 b_field{};
};
KORIVAN_RECORD(CCMD48004, a_type, b_field);

struct CCMD48006Node {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD48006Node, a_id);

/// Sends invitation cards to these players.
struct CCMD48006 {
    std::vector<CCMD48006Node> a_array{};
};
KORIVAN_RECORD(CCMD48006, a_array);

/// Buys more invitation cards.
struct CCMD48007 {
    Int32 a_num{};
};
KORIVAN_RECORD(CCMD48007, a_num);

/// A wedding gift with its blessing.
struct CCMD48009 {
    Int32 a_copper{};
    Int32 b_gold{};
    std::string c_content{};
};
KORIVAN_RECORD(CCMD48009, a_copper, b_gold, c_content);

/// Goes to the spouse under attack: free for a VIP within the day's allowance (`kVip`), or for 5000 copper.
/// Its results come as the guild's reply 40084.
struct CCMD48023 {
    Int8 a_type{};
    Int32 b_sceneId{};
    Int32 c_x{};
    Int32 d_y{};

    static constexpr int kVip = 1;
    static constexpr int kPaid = 2;
};
KORIVAN_RECORD(CCMD48023, a_type, b_sceneId, c_x, d_y);

// Replies.

/// The result of the own proposal.
struct SCMD48000 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48000, a_result);

/// A proposal to the player.
struct SCMD48001 {
    Int32 a_id{};
    std::string b_name{};
};
KORIVAN_RECORD(SCMD48001, a_id, b_name);

/// The result of the own answer.
struct SCMD48002 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48002, a_result);

/// A banquet slot of the day.
struct SCMD48003Node {
    Int8 a_field{};
    /// 1 past, 2 free, 3 booked, 4 the own booking, 5 free for the two dearer kinds only.
    Int8 b_state{};
    std::string c_time{};
};
KORIVAN_RECORD(SCMD48003Node, a_field, b_state, c_time);

struct SCMD48003 {
    Int16 a_result{};
    std::vector<SCMD48003Node> b_array{};
};
KORIVAN_RECORD(SCMD48003, a_result, b_array);

struct SCMD48004 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48004, a_result);

/// A friend who can be invited to the banquet.
struct SCMD48005Node {
    Int32 a_id{};
    std::string b_name{};
    Int32 c_lev{};
    /// 1 invited already.
    Int8 d_state{};
    /// 1 online.
    Int8 e_online{};
};
KORIVAN_RECORD(SCMD48005Node, a_id, b_name, c_lev, d_state, e_online);

struct SCMD48005 {
    Int8 a_result{};
    Int32 b_current{};
    Int32 c_max{};
    std::vector<SCMD48005Node> d_array{};
};
KORIVAN_RECORD(SCMD48005, a_result, b_current, c_max, d_array);

struct SCMD48006 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48006, a_result);

struct SCMD48007 {
    Int16 a_result{};
    /// The new number of cards allowed.
    Int32 b_num{};
};
KORIVAN_RECORD(SCMD48007, a_result, b_num);

/// The notice of a banquet to which the player is invited.
struct SCMD48008 {
    /// Markup of the server's own.
    std::string a_str{};
    Int8 b_careerM{};
    Int8 c_careerW{};
};
KORIVAN_RECORD(SCMD48008, a_str, b_careerM, c_careerW);

/// A gift given at the banquet.
struct SCMD48009 {
    Int8 a_result{};
    Int32 b_id{};
    std::string c_name{};
    Int32 d_copper{};
    Int32 e_gold{};
    std::string f_content{};
};
KORIVAN_RECORD(SCMD48009, a_result, b_id, c_name, d_copper, e_gold, f_content);

/// A player sits down to eat at a banquet table (28) or stands up (0).
struct SCMD48010 {
    Int32 a_id{};
    Int16 b_state{};
};
KORIVAN_RECORD(SCMD48010, a_id, b_state);

struct SCMD48011 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48011, a_result);

/// The partner is not ready for the ceremony.
struct SCMD48012 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48012, a_result);

/// The ceremony starts.
struct SCMD48013 {
    Int16 a_result{};
    Int32 b_boyId{};
    std::string c_boyName{};
    Int32 d_girlId{};
    std::string e_girlName{};
};
KORIVAN_RECORD(SCMD48013, a_result, b_boyId, c_boyName, d_girlId, e_girlName);

/// A banquet is on (1) or over (2).
struct SCMD48014 {
    Int8 a_state{};
    /// Seconds for the wedding button's countdown.
    Int32 b_time{};
    std::string c_str{};
    Int8 d_careerM{};
    Int8 e_careerW{};

    static constexpr int kOn = 1;
    static constexpr int kOver = 2;
};
KORIVAN_RECORD(SCMD48014, a_state, b_time, c_str, d_careerM, e_careerW);

/// The marriage certificate.
struct SCMD48015 {
    std::string a_boyName{};
    std::string b_girlName{};
    /// The wedding date, as the server writes it.
    std::string c_time{};
    /// The couple is the n-th married on the server.
    Int16 d_num{};
};
KORIVAN_RECORD(SCMD48015, a_boyName, b_girlName, c_time, d_num);

struct SCMD48016 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48016, a_result);

/// Fireworks of a banquet kind.
struct SCMD48018 {
    Int8 a_type{};
};
KORIVAN_RECORD(SCMD48018, a_type);

struct SCMD48019 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48019, a_result);

struct SCMD48020 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD48020, a_result);

struct SCMD48021Node {
    std::string a_time{};
    std::string b_boyName{};
    std::string c_girlName{};
    Int8 d_type{};
};
KORIVAN_RECORD(SCMD48021Node, a_time, b_boyName, c_girlName, d_type);

/// The banquets booked for a day.
struct SCMD48021 {
    Int32 a_year{};
    Int8 b_months{};
    Int8 c_day{};
    std::vector<SCMD48021Node> d_array{};
};
KORIVAN_RECORD(SCMD48021, a_year, b_months, c_day, d_array);

/// The spouse is under attack.
struct SCMD48022 {
    std::string a_attacker{};
    /// The spouse's sex, 1 male.
    Int8 b_sex{};
    Int32 c_sceneId{};
    Int32 d_x{};
    Int32 e_y{};
};
KORIVAN_RECORD(SCMD48022, a_attacker, b_sex, c_sceneId, d_x, e_y);

struct SCMD12072 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD12072, a_result);

struct SCMD12073Node {
    Int32 a_id{};
    Int16 b_x{};
    Int16 c_y{};
};
KORIVAN_RECORD(SCMD12073Node, a_id, b_x, c_y);

/// The banquet tables of the hall.
struct SCMD12073 {
    std::vector<SCMD12073Node> a_array{};
};
KORIVAN_RECORD(SCMD12073, a_array);

struct SCMD12074 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD12074, a_result);

} // namespace korivan
