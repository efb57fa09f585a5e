/// The wire records of dating, the charm titles and the charm value.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A new pair of candidates: 1 at once for one yuanbao, 2 the free refresh.
struct CCMD30801 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD30801, a_type);

/// An invitation: 1 a favourite named by the player, 2 a candidate, 3 a designated lover.
struct CCMD30803 {
    Int8 a_type{};
    std::string b_name;
};
KORIVAN_RECORD(CCMD30803, a_type, b_name);

/// The answer to an invitation: 1 accept, 2 refuse; `c_typeCost` is the invitation's kind.
struct CCMD30805 {
    Int8 a_type{};
    Int32 b_id{};
    Int8 c_typeCost{};
};
KORIVAN_RECORD(CCMD30805, a_type, b_id, c_typeCost);

/// The date gift: 1 "鸳鸯镯" for copper, 2 "天使之泪" for yuanbao.
struct CCMD30806 {
    Int32 a_id{};
    Int8 b_type{};
};
KORIVAN_RECORD(CCMD30806, a_id, b_type);

/// Gives the date up.
struct CCMD30808 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD30808, a_id);

/// The verdict on the partner, 1 to 3 best first, and the roses: 0 none, 1 nine, 2 ninety-nine, 3 999.
struct CCMD30810 {
    Int32 a_id{};
    Int16 b_evaluate{};
    Int16 c_rose{};
};
KORIVAN_RECORD(CCMD30810, a_id, b_evaluate, c_rose);

/// The text of the chosen answer of the compatibility quiz.
struct CCMD30813 {
    std::string a_answer;
};
KORIVAN_RECORD(CCMD30813, a_answer);

/// Buys a charm title with its card, 28035 to 28038.
struct CCMD15120 {
    Int32 a_cardId{};
};
KORIVAN_RECORD(CCMD15120, a_cardId);

/// One candidate for a date.
struct SCMD30801Node {
    std::string a_name;
    Int32 b_id{};
    Int8 c_career{};
    Int8 d_sex{}; ///< 1 male, 2 female.
};
KORIVAN_RECORD(SCMD30801Node, a_name, b_id, c_career, d_sex);

/// The candidates, and the seconds until the next free refresh (0 or less: now).
struct SCMD30800 {
    Int32 a_time{};
    std::vector<SCMD30801Node> b_array;
};
KORIVAN_RECORD(SCMD30800, a_time, b_array);

/// A refresh: 1 done, 2 not enough yuanbao, 3 data error, 4 the free refresh is not due.
struct SCMD30801 {
    Int8 a_result{};
    Int32 b_timeNext{};
    std::vector<SCMD30801Node> c_array;
};
KORIVAN_RECORD(SCMD30801, a_result, b_timeNext, c_array);

struct SCMD30803 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30803, a_result);

/// An invitation to this player; `e_type` is the kind the inviter chose.
struct SCMD30804 {
    Int32 a_id{};
    std::string b_name;
    Int8 c_career{};
    Int8 d_sex{};
    Int8 e_type{};
};
KORIVAN_RECORD(SCMD30804, a_id, b_name, c_career, d_sex, e_type);

/// The answer to this player's invitation: 1 accepted, 2 declined.
struct SCMD30805 {
    Int8 a_result{};
    Int32 b_id{};
    std::string c_name;
    Int8 d_career{};
    Int8 e_sex{};
};
KORIVAN_RECORD(SCMD30805, a_result, b_id, c_name, d_career, e_sex);

struct SCMD30806 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30806, a_result);

/// Seconds until the flowers bloom.
struct SCMD30807 {
    Int32 a_time{};
};
KORIVAN_RECORD(SCMD30807, a_time);

/// The partner who gave the date up.
struct SCMD30808 {
    std::string a_name;
};
KORIVAN_RECORD(SCMD30808, a_name);

/// The flowers bloom; the time is not read.
struct SCMD30809 {
    Int32 a_time{};
};
KORIVAN_RECORD(SCMD30809, a_time);

struct SCMD30810 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30810, a_result);

/// The partner's verdict on this player, with the roses given.
struct SCMD30811 {
    Int32 a_id{};
    std::string b_name;
    Int8 c_career{};
    Int8 d_sex{};
    Int16 e_evaluate{};
    Int16 f_rose{};
};
KORIVAN_RECORD(SCMD30811, a_id, b_name, c_career, d_sex, e_evaluate, f_rose);

/// Asks this player to evaluate the partner.
struct SCMD30812 {
    Int32 a_id{};
    std::string b_name;
    Int8 c_career{};
    Int8 d_sex{};
};
KORIVAN_RECORD(SCMD30812, a_id, b_name, c_career, d_sex);

/// One step of the compatibility quiz. `a_end`: 0 running, 1 finished, 2 closed. `b_num`: 1 the opening
/// step, n question n - 1.
struct SCMD30813 {
    Int8 a_end{};
    Int16 b_num{};
    Int32 c_time{};
    Int32 d_privity{};
    Int32 e_spirit{};
    std::string f_question;
    std::string g_answer1;
    std::string h_answer2;
    std::string i_answer3;
};
KORIVAN_RECORD(SCMD30813, a_end, b_num, c_time, d_privity, e_spirit, f_question, g_answer1, h_answer2,
               i_answer3);

/// A charm title bought, with its card.
struct SCMD15120 {
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD15120, a_result, b_id);

/// The player's charm value.
struct SCMD13026 {
    Int32 a_charm{};
};
KORIVAN_RECORD(SCMD13026, a_charm);

} // namespace korivan
