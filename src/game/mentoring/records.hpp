/// The wire records of mentoring (module 27).
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

// Requests.

/// Apply to become the apprentice of a player.
struct CCMD27000 {
    Int32 a_roleID{};
};
KORIVAN_RECORD(CCMD27000, a_roleID);

/// As a master, accept a player's application.
struct CCMD27001 {
    Int32 a_roleID{};
};
KORIVAN_RECORD(CCMD27001, a_roleID);

/// As a master, invite a player to become an apprentice.
struct CCMD27002 {
    Int32 a_roleID{};
};
KORIVAN_RECORD(CCMD27002, a_roleID);

/// The answer to a master's invitation: 1 accept, 0 refuse.
struct CCMD27003 {
    Int32 a_id{};
    Int8 b_result{};
};
KORIVAN_RECORD(CCMD27003, a_id, b_result);

/// Leave the sect: 1 with the sect-leaving book, 0 without it.
struct CCMD27014 {
    Int8 a_book{};
};
KORIVAN_RECORD(CCMD27014, a_book);

/// As a master, act on a player: 2 turns an application away, 1 expels with the book, 0 without it.
struct CCMD27022 {
    Int32 a_id{};
    Int8 b_book{};
};
KORIVAN_RECORD(CCMD27022, a_id, b_book);

/// A page of the masters board, from 1.
struct CCMD27030 {
    Int16 a_pageNum{};
};
KORIVAN_RECORD(CCMD27030, a_pageNum);

/// Search the masters board for a name.
struct CCMD27033 {
    std::string a_string{};
};
KORIVAN_RECORD(CCMD27033, a_string);

// 27010, 27011, 27013, 27020, 27021, 27031, 27032 and 27040 go without a body.

// Replies.

/// One member of a sect.
struct SCMDMasterInfo {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_level{};
    Int8 d_career{};
    Int8 d_sex{};
    Int8 e_relation{}; ///< 1 to 8
    Int8 f_state{};    ///< 0 to 3
    Int16 g_levelReport{};
    Int32 h_inMasterTime{};
    Int32 i_reportTime{};
    Int8 j_online{};
};
KORIVAN_RECORD(SCMDMasterInfo, a_id, b_name, c_level, d_career, d_sex, e_relation, f_state, g_levelReport,
               h_inMasterTime, i_reportTime, j_online);

/// One registered master of the board.
struct SCMDPotentialInfo {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_level{};
    Int8 d_career{};
    Int8 e_sex{};
    Int16 f_masterValue{};
    Int8 g_prenticeNum{};
    Int32 h_registerTime{}; ///< seconds since 1970
    Int8 i_online{};
};
KORIVAN_RECORD(SCMDPotentialInfo, a_id, b_name, c_level, d_career, e_sex, f_masterValue, g_prenticeNum,
               h_registerTime, i_online);

/// The result of an application.
struct SCMD27000 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27000, a_result);

/// The result of accepting an application.
struct SCMD27001 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27001, a_result);

/// Type 1: the result of the own invitation; type 2: an invitation from master `c_id`.
struct SCMD27002 {
    Int8 a_type{};
    Int8 b_result{};
    Int32 c_id{};
    std::string d_name{};
};
KORIVAN_RECORD(SCMD27002, a_type, b_result, c_id, d_name);

/// The outcome of an answered invitation.
struct SCMD27003 {
    Int8 a_type{}; ///< 1 goes to the invited player, 2 to the inviting master
    Int8 b_acceptResult{};
    Int32 c_acceptId{}; ///< the master
    std::string d_acceptName{};
    Int8 e_sendResult{};
    Int32 f_sendId{}; ///< the invited player
    std::string g_sendName{};
};
KORIVAN_RECORD(SCMD27003, a_type, b_acceptResult, c_acceptId, d_acceptName, e_sendResult, f_sendId,
               g_sendName);

/// The own master.
struct SCMD27010 {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_level{};
    Int8 d_career{};
    Int16 e_levleReport{};
    Int32 f_masterNumber{};
};
KORIVAN_RECORD(SCMD27010, a_id, b_name, c_level, d_career, e_levleReport, f_masterNumber);

/// The members of the own master's sect.
struct SCMD27011 {
    std::vector<SCMDMasterInfo> a_array{};
};
KORIVAN_RECORD(SCMD27011, a_array);

/// Notice: 1 grades can be reported.
struct SCMD27012 {
    Int8 a_report{};
};
KORIVAN_RECORD(SCMD27012, a_report);

/// A grade report; `b_roleType` 1 goes to the master, 2 to the apprentice.
struct SCMD27013 {
    Int8 a_result{};
    Int8 b_roleType{};
    Int32 c_experience{};
    Int32 d_spirit{};
};
KORIVAN_RECORD(SCMD27013, a_result, b_roleType, c_experience, d_spirit);

/// The result of leaving the sect.
struct SCMD27014 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27014, a_result);

/// The player as a master.
struct SCMD27020 {
    Int16 a_masterValue{};
    Int16 b_gradeLevel{};
    Int8 c_masterNumber{};
};
KORIVAN_RECORD(SCMD27020, a_masterValue, b_gradeLevel, c_masterNumber);

/// The player's apprentices and applicants.
struct SCMD27021 {
    std::vector<SCMDMasterInfo> a_array{};
};
KORIVAN_RECORD(SCMD27021, a_array);

/// The result of expelling an apprentice or turning an applicant away.
struct SCMD27022 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27022, a_result);

/// Notice: 1 a new application has arrived.
struct SCMD27023 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27023, a_result);

/// A page of the masters board.
struct SCMD27030 {
    Int16 a_currentPage{};
    Int16 b_page{};
    std::vector<SCMDPotentialInfo> c_array{};
};
KORIVAN_RECORD(SCMD27030, a_currentPage, b_page, c_array);

/// The result of registering on the board.
struct SCMD27031 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27031, a_result);

/// The result of leaving the board.
struct SCMD27032 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27032, a_result);

/// The board rows that a search found.
struct SCMD27033 {
    std::vector<SCMDPotentialInfo> a_array{};
};
KORIVAN_RECORD(SCMD27033, a_array);

/// Graduation; `a_type` 1: the player graduated, 2: an apprentice of the player did.
struct SCMD27040 {
    Int8 a_type{};
    Int8 b_result{};
};
KORIVAN_RECORD(SCMD27040, a_type, b_result);

} // namespace korivan
