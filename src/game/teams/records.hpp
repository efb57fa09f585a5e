/// The wire records of teams, their requests and the dungeon recruit board.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

// Lists

/// One member's intimacy with another player.
struct IntimacyNode {
    Int32 a_id{};
    Int32 b_intimacy{};
};
KORIVAN_RECORD(IntimacyNode, a_id, b_intimacy);

/// One member of the own team.
struct MemberNode {
    int a_id{};
    Int16 b_level{}; ///< 0: an entry to skip
    Int16 c_professional{};
    Int8 d_camps{}; ///< 0: offline
    std::string f_name{};
    Int8 g_state{}; ///< 0: dead
    Int32 h_curHp{};
    Int32 i_maxHp{};
    Int32 j_curMp{};
    Int32 k_maxMp{};
    Int8 l_sex{};
    std::vector<IntimacyNode> m_intimacy{};
};
KORIVAN_RECORD(MemberNode, a_id, b_level, c_professional, d_camps, f_name, g_state, h_curHp, i_maxHp, j_curMp,
               k_maxMp, l_sex, m_intimacy);

/// One team of the team list.
struct TeamInfoNode {
    Int32 a_id{};         ///< what an application to this team carries
    std::string b_name{}; ///< the leader's
    Int16 c_lev{};
    Int8 d_camps{};  ///< the leader's career
    Int8 e_tribes{}; ///< the realm
    Int8 f_num{};
    Int8 g_autoJoin{};
};
KORIVAN_RECORD(TeamInfoNode, a_id, b_name, c_lev, d_camps, e_tribes, f_num, g_autoJoin);

/// One roll for a dropped item.
struct DotInfo {
    std::string a_name{};
    Int8 b_dot{};
};
KORIVAN_RECORD(DotInfo, a_name, b_dot);

/// One team on the dungeon recruit board.
struct SCMDAllTeam {
    Int32 a_id{}; ///< the leader, whom a quick join applies to
    std::string b_name{};
    Int16 c_lev{};
    Int8 d_mateNum{};
    Int8 e_autoTeam{};
    Int32 f_creatTime{};
};
KORIVAN_RECORD(SCMDAllTeam, a_id, b_name, c_lev, d_mateNum, e_autoTeam, f_creatTime);

/// One player signed up on the dungeon recruit board.
struct SCMDHaveRegist {
    Int32 a_id{};
    std::string b_name{};
    Int16 c_lev{};
    Int16 d_real{};
};
KORIVAN_RECORD(SCMDHaveRegist, a_id, b_name, c_lev, d_real);

// Creating, joining and leaving

struct TeamResults {
    static constexpr int kSuccess = 1;
    static constexpr int kAccept = 1;
    static constexpr int kRefuse = 0;
};

struct CCMD24000 {
    Int8 b_autoJoin{};
    Int16 c_type{}; ///< the recruit type, 0: none
};
KORIVAN_RECORD(CCMD24000, b_autoJoin, c_type);

struct SCMD24000 {
    Int16 a_state{};
    std::string b_teamName{};
    Int8 c_autoJoin{};
};
KORIVAN_RECORD(SCMD24000, a_state, b_teamName, c_autoJoin);

/// Dissolving is asked for without a body.
struct SCMD24001 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24001, state);

struct CCMD24002 {
    int a_id{}; ///< the leader, or any member of the team meant
    Int16 b_type{};
};
KORIVAN_RECORD(CCMD24002, a_id, b_type);

struct SCMD24002 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24002, state);

/// An application, pushed to the leader.
struct SCMD24003 {
    int a_id{};
    Int16 b_level{};
    Int16 c_professional{};
    Int16 d_camps{};
    std::string e_name{};
    Int16 f_type{}; ///< 0: ordinary; 1 to 9: through that recruit board
};
KORIVAN_RECORD(SCMD24003, a_id, b_level, c_professional, d_camps, e_name, f_type);

struct CCMD24004 {
    Int16 a_type{}; ///< 1 accept, 0 refuse
    int b_request_id{};
};
KORIVAN_RECORD(CCMD24004, a_type, b_request_id);

struct SCMD24004 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24004, state);

/// Leaving is asked for without a body.
struct SCMD24005 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24005, state);

struct CCMD24006 {
    int a_id{};
    Int16 b_type{};
};
KORIVAN_RECORD(CCMD24006, a_id, b_type);

struct SCMD24006 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24006, state);

/// An invitation, pushed to the invitee.
struct SCMD24007 {
    int a_id{}; ///< the leader
    std::string b_name{};
    Int8 c_level{};
    std::string d_teamName{};
    Int16 e_type{};
};
KORIVAN_RECORD(SCMD24007, a_id, b_name, c_level, d_teamName, e_type);

struct CCMD24008 {
    int a_id{};     ///< the inviting leader
    Int16 b_type{}; ///< 1 accept, 0 refuse
};
KORIVAN_RECORD(CCMD24008, a_id, b_type);

struct SCMD24008 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24008, state);

// The leader's rights

struct CCMD24009 {
    int id{};
};
KORIVAN_RECORD(CCMD24009, id);

struct SCMD24009 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24009, state);

struct CCMD24013 {
    int id{};
};
KORIVAN_RECORD(CCMD24013, id);

struct SCMD24013 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24013, state);

struct CCMD24014 {
    std::string teamName{};
};
KORIVAN_RECORD(CCMD24014, teamName);

struct SCMD24014 {
    Int16 state{};
};
KORIVAN_RECORD(SCMD24014, state);

// What the server tells the members

/// The team, the own player included; the leader-less team ends with push 24017, which has no body.
struct SCMD24010 {
    int a_id{}; ///< the leader
    std::string b_teamName{};
    Int16 c_type{};
    std::vector<MemberNode> d_members{};
};
KORIVAN_RECORD(SCMD24010, a_id, b_teamName, c_type, d_members);

/// A member left or was removed.
struct SCMD24011 {
    int id{};
};
KORIVAN_RECORD(SCMD24011, id);

struct SCMD24012 {
    int a_id{}; ///< the new leader
    Int8 b_autoJoin{};
};
KORIVAN_RECORD(SCMD24012, a_id, b_autoJoin);

struct SCMD24015 {
    std::string teamName{};
};
KORIVAN_RECORD(SCMD24015, teamName);

struct CCMD24016 {
    int id{};
};
KORIVAN_RECORD(CCMD24016, id);

/// A player's team in brief.
struct SCMD24016 {
    int a_id{};
    Int16 b_count{};
    std::string c_name{}; ///< the leader's
    std::string d_teamName{};
    Int8 e_autoJoin{};
};
KORIVAN_RECORD(SCMD24016, a_id, b_count, c_name, d_teamName, e_autoJoin);

struct CCMD24018 {};
KORIVAN_RECORD(CCMD24018);

struct SCMD24018 {
    std::vector<TeamInfoNode> a_list{};
};
KORIVAN_RECORD(SCMD24018, a_list);

/// Every roll for a dropped item, and who won it.
struct SCMD24020 {
    std::string a_name{};
    Int8 b_dotNum{};
    Int32 c_goodsId{}; ///< the item's template
    std::vector<DotInfo> d_list{};
};
KORIVAN_RECORD(SCMD24020, a_name, b_dotNum, c_goodsId, d_list);

struct SCMD24021 {
    Int32 a_id{};
    Int8 b_isLive{};
    Int16 c_level{};
    Int32 d_curHp{};
    Int32 e_maxHp{};
    Int32 f_curMp{};
    Int32 g_maxMp{};
};
KORIVAN_RECORD(SCMD24021, a_id, b_isLive, c_level, d_curHp, e_maxHp, f_curMp, g_maxMp);

struct SCMD24022 {
    int a_id{};
    Int16 b_x{}; ///< tiles
    Int16 c_y{};
    Int32 d_sceneId{};
};
KORIVAN_RECORD(SCMD24022, a_id, b_x, c_y, d_sceneId);

struct SCMD24023 {
    static constexpr int kOnline = 1;
    Int8 a_online{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD24023, a_online, b_id);

/// The own player's intimacy with each teammate.
struct SCMD24024 {
    std::vector<IntimacyNode> a_inti{};
};
KORIVAN_RECORD(SCMD24024, a_inti);

// The dungeon recruit board

struct CCMD24025 {
    Int16 a_type{};
};
KORIVAN_RECORD(CCMD24025, a_type);

struct SCMD24025 {
    Int16 a_type{};
    std::vector<SCMDAllTeam> b_allTeam{};
    std::vector<SCMDHaveRegist> c_haveRegist{};
};
KORIVAN_RECORD(SCMD24025, a_type, b_allTeam, c_haveRegist);

/// Signs up.
struct CCMD24026 {
    Int16 a_type{};
};
KORIVAN_RECORD(CCMD24026, a_type);

struct SCMD24026 {
    Int16 a_type{};
    Int16 b_result{};
};
KORIVAN_RECORD(SCMD24026, a_type, b_result);

/// Withdraws the sign-up.
struct CCMD24027 {
    Int16 a_type{};
};
KORIVAN_RECORD(CCMD24027, a_type);

struct SCMD24027 {
    Int16 a_type{};
    Int16 b_result{};
};
KORIVAN_RECORD(SCMD24027, a_type, b_result);

/// Broadcasts the recruitment.
struct CCMD24028 {
    Int16 a_type{};
};
KORIVAN_RECORD(CCMD24028, a_type);

struct SCMD24028 {
    static constexpr int kLevelTooLow = 2;
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD24028, a_result);

/// The leader calls the members together.
struct CCMD24029 {
    Int16 a_type{};
};
KORIVAN_RECORD(CCMD24029, a_type);

/// The call, at each member; `b_state` and `c_id` go back as they came in 24032.
struct SCMD24029 {
    Int16 a_type{};
    Int16 b_state{};
    Int32 c_id{};
    std::string d_leaderName{};
};
KORIVAN_RECORD(SCMD24029, a_type, b_state, c_id, d_leaderName);

/// The leader has made a dungeon.
struct SCMD24030 {
    int a_id{}; ///< its scene
};
KORIVAN_RECORD(SCMD24030, a_id);

struct CCMD24031 {
    int a_id{};
};
KORIVAN_RECORD(CCMD24031, a_id);

struct SCMD24031 {
    int a_id{}; ///< the scene to enter
    Int8 b_scucced{};
};
KORIVAN_RECORD(SCMD24031, a_id, b_scucced);

/// Answers a gather call.
struct CCMD24032 {
    Int16 a_state{};
    Int32 b_id{};
};
KORIVAN_RECORD(CCMD24032, a_state, b_id);

/// Nothing reads it.
struct SCMD24032 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD24032, a_result);

struct CCMD24052 {
    Int8 a_freetoTeam{};
};
KORIVAN_RECORD(CCMD24052, a_freetoTeam);

struct SCMD24052 {
    Int8 a_success{};
    Int8 b_autoJoin{};
};
KORIVAN_RECORD(SCMD24052, a_success, b_autoJoin);

// The recruit blackboard

/// What a player posts on the blackboard.
struct CCMD24050 {
    Int8 a_condition1{}; ///< the area: 1 dungeon, 2 quest, 3 boss
    Int8 b_condition2{}; ///< the target within the area
    Int8 c_condition3{}; ///< the career wanted; 1: any
    Int8 d_minlev{};     ///< 0 and 0: no limit
    Int8 e_maxlev{};
};
KORIVAN_RECORD(CCMD24050, a_condition1, b_condition2, c_condition3, d_minlev, e_maxlev);

struct SCMD24050 {
    static constexpr int kPosted = 1;
    static constexpr int kNotLeader = 2;
    Int8 a_succed{};
};
KORIVAN_RECORD(SCMD24050, a_succed);

/// One post of the blackboard.
struct ConveneInfoNode {
    int a_id{}; ///< the poster's
    std::string b_name{};
    Int8 c_isleader{}; ///< 1: the poster leads a team
    Int8 d_condition1{};
    Int8 e_condition2{};
    Int8 f_condition3{};
    Int8 g_minLev{};
    Int8 h_maxLev{};
    Int8 i_career{};
    Int8 j_level{};
    Int8 k_sex{};
};
KORIVAN_RECORD(ConveneInfoNode, a_id, b_name, c_isleader, d_condition1, e_condition2, f_condition3, g_minLev,
               h_maxLev, i_career, j_level, k_sex);

struct CCMD24051 {};
KORIVAN_RECORD(CCMD24051);

struct SCMD24051 {
    std::vector<ConveneInfoNode> a_list{};
};
KORIVAN_RECORD(SCMD24051, a_list);

} // namespace korivan
