/// The timed quiz's requests and replies.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// The result of signing up: 1 done, 2 to 8 refusals.
struct SCMD37001 {
    Int8 a_type{};
};
KORIVAN_RECORD(SCMD37001, a_type);

/// The quiz's phase and the seconds left in it; a negative count leaves the countdown.
struct SCMD37002 {
    Int8 a_type{};
    Int32 b_time{};
};
KORIVAN_RECORD(SCMD37002, a_type, b_time);

/// The next question; an empty option is one that the question lacks.
struct SCMD37003 {
    Int8 a_num{}; ///< 1 to 30
    Int32 b_id{};
    std::string c_question;
    std::string d_one;
    std::string e_two;
    std::string f_three;
    std::string g_four;
};
KORIVAN_RECORD(SCMD37003, a_num, b_id, c_question, d_one, e_two, f_three, g_four);

/// An answer, a tool's use, or both.
struct CCMD37004 {
    Int8 a_num{};
    Int32 b_id{};
    Int8 c_tool{};        ///< 0 none, 1 star, 2 eye, 3 glass
    Int32 d_otherId{};    ///< whose answer the eye takes
    std::string e_answer; ///< "A" to "D"; empty with the eye and the glass
};
KORIVAN_RECORD(CCMD37004, a_num, b_id, c_tool, d_otherId, e_answer);

struct SCMD37004 {
    Int8 a_result{}; ///< 1 accepted
};
KORIVAN_RECORD(SCMD37004, a_result);

/// Opens (1) or closes (2) the quiz window, with the tool uses already spent.
struct SCMD37005 {
    Int8 a_type{};
    Int8 b_star{};
    Int8 c_eye{};
    Int8 d_glass{};
};
KORIVAN_RECORD(SCMD37005, a_type, b_star, c_eye, d_glass);

struct SCMD37006 {
    Int8 a_result{}; ///< 1 left
};
KORIVAN_RECORD(SCMD37006, a_result);

/// A row of the quiz's top list.
struct SCMDAnswerRankInfo {
    Int32 a_id{};
    std::string b_name;
    Int8 c_realm{};
    Int16 d_score{};
};
KORIVAN_RECORD(SCMDAnswerRankInfo, a_id, b_name, c_realm, d_score);

/// What every player chose, the own score and place, and the top list.
struct SCMD37007 {
    Int8 a_num{};
    Int16 b_selectAnum{};
    Int16 c_selectBnum{};
    Int16 d_selectCnum{};
    Int16 e_selectDnum{};
    std::string f_rightAnswer;
    std::vector<SCMDAnswerRankInfo> g_rank;
    Int16 h_roleScore{};
    Int16 i_roleRank{};
    Int8 j_isRight{}; ///< non-zero: the own answer was right
};
KORIVAN_RECORD(SCMD37007, a_num, b_selectAnum, c_selectBnum, d_selectCnum, e_selectDnum, f_rightAnswer,
               g_rank, h_roleScore, i_roleRank, j_isRight);

/// The summary at the end.
struct SCMD37009 {
    Int8 a_num{}; ///< questions answered right
    Int16 b_score{};
    Int32 c_exp{};
    Int32 d_spirit{};
};
KORIVAN_RECORD(SCMD37009, a_num, b_score, c_exp, d_spirit);

} // namespace korivan
