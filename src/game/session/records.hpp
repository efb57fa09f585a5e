/// The wire records of the session: login, lines, heartbeat, forced log-out and play-time control.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Logs the account in on a line, with what the web login handed out.
struct CCMD10000 {
    Int16 a0_serverID{};
    int a1_id = 0;        ///< account id
    int b_num = 0;        ///< time stamp of the web login
    std::string c_name{}; ///< account name
    std::string d_pass{}; ///< ticket
    std::string e_channelId = "morvel";
};
KORIVAN_RECORD(CCMD10000, a0_serverID, a1_id, b_num, c_name, d_pass, e_channelId);

/// A role of the account.
struct SCMDRoleList {
    int a_roleId = 0;
    Int16 b_state{};
    Int16 c0_realm{};
    Int16 c1_professional{};
    Int16 d_sex{};
    Int16 e_level{};
    std::string f_name{};
};
KORIVAN_RECORD(SCMDRoleList, a_roleId, b_state, c0_realm, c1_professional, d_sex, e_level, f_name);

struct SCMD10000 {
    static constexpr int kLoggedIn = 1;

    Int16 a_state{};
    int b_system_times = 0; ///< the server's clock, in seconds
    std::vector<SCMDRoleList> c_roles{};
};
KORIVAN_RECORD(SCMD10000, a_state, b_system_times, c_roles);

/// Enters the game with a role.
struct CCMD10004 {
    Int16 a0_serverID{};
    int a1_roleId = 0;
};
KORIVAN_RECORD(CCMD10004, a0_serverID, a1_roleId);

struct SCMD10004 {
    Int16 a_state{}; ///< above 0 entered, 0 an account problem, below 0 failed
};
KORIVAN_RECORD(SCMD10004, a_state);

/// The result of deleting a role.
struct SCMD10005 {
    Int16 a_state{}; ///< 1 deleted
};
KORIVAN_RECORD(SCMD10005, a_state);

/// The heartbeat of the main connection.
struct CCMD10006 {
    int a_local_times = 0; ///< the client's copy of the server clock
};
KORIVAN_RECORD(CCMD10006, a_local_times);

/// A forced log-out.
struct SCMD10007 {
    Int16 a_code{};
};
KORIVAN_RECORD(SCMD10007, a_code);

/// The result of registering a side connection.
struct SCMD10008 {
    Int16 a_resultCode{};
    Int8 b_socketSN{};
};
KORIVAN_RECORD(SCMD10008, a_resultCode, b_socketSN);

struct SCMD10009 {
    Int16 a_processId{};
};
KORIVAN_RECORD(SCMD10009, a_processId);

struct SCMD10010 {
    int a_cid = 0;
    int b_id = 0;
    std::string c_name{};
};
KORIVAN_RECORD(SCMD10010, a_cid, b_id, c_name);

/// Corrects the server clock.
struct SCMD10032 {
    int a_system_times = 0;
};
KORIVAN_RECORD(SCMD10032, a_system_times);

/// The account's play-time state.
struct SCMD10040 {
    Int8 a_resultId{};
};
KORIVAN_RECORD(SCMD10040, a_resultId);

/// Reports what the publisher's identity page answered.
struct CCMD29000 {
    Int8 a_result{};    ///< 0 when the page could not be reached
    std::string b_id{}; ///< then the identity number, else "0"
};
KORIVAN_RECORD(CCMD29000, a_result, b_id);

struct SCMD29000 {
    Int8 a_result{}; ///< 0 failed, 1 an adult, 2 a minor, 3 invalid data
};
KORIVAN_RECORD(SCMD29000, a_result);

/// The remaining play time.
struct SCMD29002 {
    Int8 a_type{};   ///< above 1: limited
    Int32 b_total{}; ///< seconds
};
KORIVAN_RECORD(SCMD29002, a_type, b_total);

/// One line of a server.
struct SCMD60000Node {
    Int8 a_id{};
    std::string b_ip{};
    Int16 c_port{};
    Int8 d_state{}; ///< its load, 0 to 4
    Int16 e_count{};
};
KORIVAN_RECORD(SCMD60000Node, a_id, b_ip, c_port, d_state, e_count);

struct SCMD60000 {
    std::vector<SCMD60000Node> a_list{};
};
KORIVAN_RECORD(SCMD60000, a_list);

/// Asks whether an account has a role.
struct CCMD60001 {
    std::string a_id{}; ///< account name
};
KORIVAN_RECORD(CCMD60001, a_id);

struct SCMD60001 {
    Int8 a_id{};
};
KORIVAN_RECORD(SCMD60001, a_id);

} // namespace korivan
