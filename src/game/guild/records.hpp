/// The wire records of the guild (module 40).
#pragma once

#include "game/items/records.hpp"
#include "net/Record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

/// Asks for the information of any guild.
struct CCMD40093 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40093, a_guildId);

// Membership, posts, lists and the guild window.

/// What others did that concerns the own role: the case, and its values between "|".
struct SCMD40000 {
    Int16 a_result{};
    std::string b_content{};
};
KORIVAN_RECORD(SCMD40000, a_result, b_content);

/// One guild: a row of the guild list, and the whole reply that shows any guild.
struct SCMDGuildInfo {
    Int32 b_id{};
    std::string c_name{};
    std::string d_notice{};
    Int16 e_hordeId{}; ///< the realm
    Int32 f_level{};
    Int32 g_exp{};
    Int32 h_memberNumber{};
    Int32 i_memberMaxNumber{};
    Int32 j_chiefId{};
    std::string k_chief{};
    Int32 l_money{};
};
KORIVAN_RECORD(SCMDGuildInfo, b_id, c_name, d_notice, e_hordeId, f_level, g_exp, h_memberNumber,
               i_memberMaxNumber, j_chiefId, k_chief, l_money);

/// One member of the own guild.
struct SCMDMemberInfo {
    Int32 a_id{};
    std::string b_name{};
    Int16 c_sex{};
    Int16 d_classes{}; ///< the career
    Int16 e_level{};
    Int32 f_lastLoginTime{}; ///< seconds since 1970
    Int16 g_duty{};          ///< the post; a lower number ranks higher
    Int32 h_contribution{};
    Int16 i_isOnline{}; ///< 0: offline
    Int32 j_donate{};   ///< funds donated
    std::string k_title{};
    std::string l_department{};
    Int8 m_vipType{};
};
KORIVAN_RECORD(SCMDMemberInfo, a_id, b_name, c_sex, d_classes, e_level, f_lastLoginTime, g_duty,
               h_contribution, i_isOnline, j_donate, k_title, l_department, m_vipType);

/// One application to join the own guild.
struct SCMDRequesitionInfo {
    Int32 a_playerId{};
    Int16 b_sex{};
    Int16 c_classes{};
    Int32 d_level{};
    Int32 e_time{}; ///< seconds since 1970
    std::string f_playerName{};
    Int16 g_isOnline{};
    Int8 h_vipType{};
};
KORIVAN_RECORD(SCMDRequesitionInfo, a_playerId, b_sex, c_classes, d_level, e_time, f_playerName, g_isOnline,
               h_vipType);

/// One application answered.
struct CCMDRequesitionInfo {
    Int32 a_playerId{};
    std::string b_playerName{};
};
KORIVAN_RECORD(CCMDRequesitionInfo, a_playerId, b_playerName);

/// One invitation that the own role has received.
struct SCMDInviteInfo {
    Int32 a_guildId{};
    std::string b_guildName{};
    Int32 c_chiefId{};
    std::string d_chiefName{};
    Int32 e_memberNumber{};
    Int32 f_memberMaxNumber{};
    Int32 h_level{};
    Int16 i_horde{};
    std::string j_notice{};
    Int32 k_inviteTime{};        ///< seconds since 1970
    std::string l_recommander{}; ///< the member who invited
};
KORIVAN_RECORD(SCMDInviteInfo, a_guildId, b_guildName, c_chiefId, d_chiefName, e_memberNumber,
               f_memberMaxNumber, h_level, i_horde, j_notice, k_inviteTime, l_recommander);

/// One line of the guild log.
struct SCMDLogInfo {
    Int32 a_time{}; ///< seconds since 1970
    std::string b_content{};
};
KORIVAN_RECORD(SCMDLogInfo, a_time, b_content);

/// One friend who may be invited.
struct SCMDFriendInfo {
    std::string a_name{};
    Int32 b_level{};
    Int16 c_isOnline{};
};
KORIVAN_RECORD(SCMDFriendInfo, a_name, b_level, c_isOnline);

/// One allied guild.
struct SCMUnionGuild {
    Int8 a_realm{};
    int b_guildID = 0;
    std::string c_name{};
};
KORIVAN_RECORD(SCMUnionGuild, a_realm, b_guildID, c_name);

/// Founds a guild, for copper or, with 0, for a guild token.
struct CCMD40001 {
    Int32 a_coin{};
    std::string b_name{};
};
KORIVAN_RECORD(CCMD40001, a_coin, b_name);

struct SCMD40001 {
    Int16 a_result{};
    Int32 b_guildId{};
};
KORIVAN_RECORD(SCMD40001, a_result, b_guildId);

struct CCMD40002 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40002, a_guildId);

struct SCMD40002 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40002, a_result);

/// Applies to join a guild.
struct CCMD40004 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40004, a_guildId);

struct SCMD40004 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40004, a_result);

/// Approves (1) or refuses (0) applications.
struct CCMD40005 {
    Int16 a_result{};
    std::vector<CCMDRequesitionInfo> b_records{};
};
KORIVAN_RECORD(CCMD40005, a_result, b_records);

struct SCMD40005 {
    Int16 a_result{};
    Int16 b_number{}; ///< the places left
};
KORIVAN_RECORD(SCMD40005, a_result, b_number);

/// Invites a player by name.
struct CCMD40006 {
    std::string a_playerName{};
};
KORIVAN_RECORD(CCMD40006, a_playerName);

struct SCMD40006 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40006, a_result);

/// Accepts (1) or refuses (0) a guild's invitation.
struct CCMD40007 {
    Int32 a_guildId{};
    Int16 b_confirm{};
};
KORIVAN_RECORD(CCMD40007, a_guildId, b_confirm);

struct SCMD40007 {
    Int16 a_result{};
    Int16 b_confirm{}; ///< the answer given
    Int32 c_guildId{};
    std::string d_guildName{};
    Int16 e_duty{};
};
KORIVAN_RECORD(SCMD40007, a_result, b_confirm, c_guildId, d_guildName, e_duty);

/// Expels a member.
struct CCMD40008 {
    Int32 a_playerId{};
};
KORIVAN_RECORD(CCMD40008, a_playerId);

struct SCMD40008 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40008, a_result);

/// The answer to leaving the guild, which has no body.
struct SCMD40009 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40009, a_result);

/// One page of guilds.
struct CCMD40010 {
    Int16 a_horde{};       ///< the realm; 0: all
    Int16 b_currentPage{}; ///< from 1
    Int8 c_type{};         ///< 1: the guild list and searches; 2: the other guilds of a member
    std::string d_guildName{};
    std::string e_chiefName{};
};
KORIVAN_RECORD(CCMD40010, a_horde, b_currentPage, c_type, d_guildName, e_chiefName);

struct SCMD40010 {
    Int16 a_pageNum{}; ///< the number of pages
    Int16 b_currentPage{};
    std::vector<SCMDGuildInfo> c_records{};
};
KORIVAN_RECORD(SCMD40010, a_pageNum, b_currentPage, c_records);

struct CCMD40011 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40011, a_guildId);

struct SCMD40011 {
    Int16 a_level{}; ///< the guild's
    std::vector<SCMDMemberInfo> b_records{};
};
KORIVAN_RECORD(SCMD40011, a_level, b_records);

struct CCMD40012 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40012, a_guildId);

struct SCMD40012 {
    std::vector<SCMDRequesitionInfo> a_records{};
};
KORIVAN_RECORD(SCMD40012, a_records);

/// The invitations received; the request has no body.
struct SCMD40013 {
    std::vector<SCMDInviteInfo> a_records{};
};
KORIVAN_RECORD(SCMD40013, a_records);

struct CCMD40014 {
    Int32 a_guldId{};
};
KORIVAN_RECORD(CCMD40014, a_guldId);

/// The own guild.
struct SCMD40014 {
    Int16 a_result{}; ///< 1: the guild follows
    Int32 b_id{};
    std::string c_name{};
    std::string d_notice{};
    Int16 e_hordeId{};
    Int32 f_level{};
    Int32 g_exp{};
    Int32 g_nextLevelExp{};
    Int32 h_memberNumber{};
    Int32 i_memberMaxNumber{};
    Int32 j_chiefId{};
    std::string k_chief{};
    Int32 l_money{};
    Int32 n_updateTime{};        ///< seconds left of a level-up; 0 or less: none
    std::string o_departments{}; ///< the department names, separated by ","
    std::vector<SCMDLogInfo> p_logs{};
    std::vector<SCMUnionGuild> q_unionGuild{};
};
KORIVAN_RECORD(SCMD40014, a_result, b_id, c_name, d_notice, e_hordeId, f_level, g_exp, g_nextLevelExp,
               h_memberNumber, i_memberMaxNumber, j_chiefId, k_chief, l_money, n_updateTime, o_departments,
               p_logs, q_unionGuild);

struct CCMD40016 {
    Int32 a_guildId{};
    std::string b_notices{};
};
KORIVAN_RECORD(CCMD40016, a_guildId, b_notices);

struct SCMD40016 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40016, a_result);

/// Hands the chief's post to a member.
struct CCMD40018 {
    Int32 a_playerId{};
};
KORIVAN_RECORD(CCMD40018, a_playerId);

struct SCMD40018 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40018, a_result);

/// Resigns the own post.
struct CCMD40022 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40022, a_guildId);

struct SCMD40022 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40022, a_result);

/// Appoints a member to a post class (1 elder, 2 hall master, 3 disciple) and a department (1 to 4, 5 none).
struct CCMD40028 {
    Int32 a_guildId{};
    Int32 b_memberId{};
    Int16 c_duty{};
    Int16 d_departmentId{};
    std::string e_title{};
    std::optional<std::string> f_newDepartment{}; ///< none for department 5
};
KORIVAN_RECORD(CCMD40028, a_guildId, b_memberId, c_duty, d_departmentId, e_title, f_newDepartment);

struct SCMD40028 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40028, a_result);

/// Renames a department (1 to 4), with all the names as they will be.
struct CCMD40029 {
    Int32 a_guildId{};
    Int16 b_department{};
    std::string c_newDepartmentName{};
    std::string d_allDepartmentName{};
};
KORIVAN_RECORD(CCMD40029, a_guildId, b_department, c_newDepartmentName, d_allDepartmentName);

struct SCMD40029 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40029, a_result);

/// The friends who may be invited; the request has no body.
struct SCMD40030 {
    std::vector<SCMDFriendInfo> a_records{};
};
KORIVAN_RECORD(SCMD40030, a_records);

/// Asks for the basic guild skills; the reply belongs to the skills.
struct CCMD40031 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40031, a_guildId);

/// Asks for the advanced guild skills; the reply belongs to the skills.
struct CCMD40026 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40026, a_guildId);

/// The answer to going to the guild's territory, which has no body.
struct SCMD40033 {
    Int8 a_result{};
    Int32 b_less{}; ///< seconds of cool-down left
};
KORIVAN_RECORD(SCMD40033, a_result, b_less);

// Notices, invitations, donations, skills, welfare, merges, alliances and calls for help.

/// Summons the guild boss of grade 1 to 3.
struct CCMD40017 {
    Int8 a_boss{};
};
KORIVAN_RECORD(CCMD40017, a_boss);

struct SCMD40017 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40017, a_result);

/// Donates copper of grade 1 to 5.
struct CCMD40019 {
    Int32 a_guildId{};
    Int8 b_money{};
};
KORIVAN_RECORD(CCMD40019, a_guildId, b_money);

struct SCMD40019 {
    Int16 a_result{};
    Int32 b_money{};
};
KORIVAN_RECORD(SCMD40019, a_result, b_money);

/// Raises the guild's level.
struct CCMD40020 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40020, a_guildId);

/// The countdown comes with the next guild information, not from here.
struct SCMD40020 {
    Int16 a_result{};
    Int32 b_skillPoint{};
    Int32 c_time{};
    Int32 d_startTime{};
};
KORIVAN_RECORD(SCMD40020, a_result, b_skillPoint, c_time, d_startTime);

/// The daily welfare; the request has no body.
struct SCMD40025 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40025, a_result);

/// One guild skill. The server numbers them 1 to 10; the client adds `kClientOffset` on arrival.
struct SCMDSkillInfo {
    Int32 a_id{};
    std::string b_name{};
    Int32 c_level{};
    /// Of the next level: the guild level, the funds and the points or tokens it needs.
    Int32 d_requestLevel{};
    Int32 e_requestMoney{};
    Int16 f_point{};

    static constexpr int kClientOffset = 9;
};
KORIVAN_RECORD(SCMDSkillInfo, a_id, b_name, c_level, d_requestLevel, e_requestMoney, f_point);

struct SCMD40031 {
    Int32 a_skillPoint{};
    std::vector<SCMDSkillInfo> b_records{};
};
KORIVAN_RECORD(SCMD40031, a_skillPoint, b_records);

struct SCMD40026 {
    Int32 a_token{};
    std::vector<SCMDSkillInfo> b_records{};
};
KORIVAN_RECORD(SCMD40026, a_token, b_records);

/// Raises a basic skill (server id 1 to 3) from its current level.
struct CCMD40032 {
    Int32 a_guildId{};
    Int32 b_skillId{};
    Int32 c_level{};
};
KORIVAN_RECORD(CCMD40032, a_guildId, b_skillId, c_level);

struct SCMD40032 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40032, a_result);

/// Raises an advanced skill (server id 4 to 10) from its current level.
struct CCMD40027 {
    Int32 a_guildId{};
    Int32 b_skillId{};
    Int32 c_level{};
};
KORIVAN_RECORD(CCMD40027, a_guildId, b_skillId, c_level);

struct SCMD40027 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40027, a_result);

/// Asks another guild to merge: this guild annexes it (`kAnnex`) or attaches itself to it (`kAttach`).
struct CCMD40057 {
    Int32 a_guildId{};
    Int8 b_type{};

    static constexpr int kAnnex = 1;
    static constexpr int kAttach = 2;
};
KORIVAN_RECORD(CCMD40057, a_guildId, b_type);

/// Cancels the merge request sent to that guild.
struct CCMD40058 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40058, a_guildId);

/// Rejects the merge request received from that guild.
struct CCMD40059 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40059, a_guildId);

/// Accepts the merge request received from that guild.
struct CCMD40060 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40060, a_guildId);

struct SCMD40057 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40057, a_result);

struct SCMD40058 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40058, a_result);

struct SCMD40059 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40059, a_result);

struct SCMD40060 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40060, a_result);

/// A merge or alliance request between this guild and another.
struct SCMDGuildUniteRequest {
    /// The other guild.
    Int32 a_ID{};
    std::string b_Name{};
    std::string c_Owner{};
    Int32 d_level{};
    Int32 e_memberNum{};
    Int32 f_memberMaxNum{};
    /// What its sender asked: to annex (`kAnnex`), to attach itself (`kAttach`) or an alliance (`kUnion`).
    Int8 g_type{};

    static constexpr int kAnnex = CCMD40057::kAnnex;
    static constexpr int kAttach = CCMD40057::kAttach;
    static constexpr int kUnion = 3;
};
KORIVAN_RECORD(SCMDGuildUniteRequest, a_ID, b_Name, c_Owner, d_level, e_memberNum, f_memberMaxNum, g_type);

/// The requests this guild sent and received, when no merge is under way.
struct SCMD40062 {
    std::vector<SCMDGuildUniteRequest> a_hasSend{};
    std::vector<SCMDGuildUniteRequest> b_receive{};
};
KORIVAN_RECORD(SCMD40062, a_hasSend, b_receive);

/// A member of the attaching guild.
struct SCMDUniteGuildMember {
    Int32 a_id{};
    std::string b_name{};
    Int16 c_level{};
    Int16 d_career{};
    Int16 e_duty{};
    std::string f_department{};
    Int32 g_contribution{};
    Int32 h_contributionMoney{};
    /// In seconds since 1970.
    Int32 i_lastLoginTime{};
    Int8 j_vipType{};
};
KORIVAN_RECORD(SCMDUniteGuildMember, a_id, b_name, c_level, d_career, e_duty, f_department, g_contribution,
               h_contributionMoney, i_lastLoginTime, j_vipType);

/// The merge under way: this guild's side and the stage, with the members to pick or confirm.
struct SCMD40063 {
    /// 1 annexing, 2 attaching.
    Int8 a_type{};
    /// 1 the attaching side picks, 2 the annexing side confirms.
    Int8 b_stat{};
    Int16 c_leftMemberCount{};
    std::vector<SCMDUniteGuildMember> d_members{};

    static constexpr int kAnnexing = 1;
    static constexpr int kAttaching = 2;
    static constexpr int kPicking = 1;
    static constexpr int kConfirming = 2;
};
KORIVAN_RECORD(SCMD40063, a_type, b_stat, c_leftMemberCount, d_members);

struct GuildUniteMember {
    Int32 a_ID{};
    std::string b_name{};
};
KORIVAN_RECORD(GuildUniteMember, a_ID, b_name);

/// Submits the picked members (`kSubmit`), or accepts (`kAccept`) or rejects (`kReject`) them.
struct CCMD40064 {
    Int8 a_type{};
    std::vector<GuildUniteMember> b_memberList{};

    static constexpr int kSubmit = 1;
    static constexpr int kAccept = 2;
    static constexpr int kReject = 3;
};
KORIVAN_RECORD(CCMD40064, a_type, b_memberList);

struct SCMD40064 {
    Int8 a_result{};
    Int16 b_maxMemberNum{};
    Int16 c_currentMemberNum{};
};
KORIVAN_RECORD(SCMD40064, a_result, b_maxMemberNum, c_currentMemberNum);

/// A merge is done: the role's guild now, 0 for none.
struct SCMD40065 {
    Int32 a_newGuildID{};
    std::string b_name{};
    Int16 c_duty{};
    Int32 d_exitGuildTime{};
    std::string e_guildChenghao{};
    std::string f_department{};
    Int32 g_departmentID{};
};
KORIVAN_RECORD(SCMD40065, a_newGuildID, b_name, c_duty, d_exitGuildTime, e_guildChenghao, f_department,
               g_departmentID);

/// A member is attacked.
struct SCMD40083 {
    /// The attacker's camp.
    Int8 a_guildtype{};
    /// Empty when the attacker has no guild.
    std::string b_guildName{};
    std::string c_attackerName{};
    Int32 d_pkSceneID{};
    Int32 e_pkX{};
    Int32 f_pkY{};
    std::string g_memberName{};
};
KORIVAN_RECORD(SCMD40083, a_guildtype, b_guildName, c_attackerName, d_pkSceneID, e_pkX, f_pkY, g_memberName);

/// Goes to a member under attack, free for a VIP within the day's allowance (`kVip`) or for 5000 copper.
struct CCMD40084 {
    Int8 a_transferType{};
    Int32 b_pkSceneID{};
    Int32 c_pkX{};
    Int32 d_pkY{};

    static constexpr int kVip = 1;
    static constexpr int kPaid = 2;
};
KORIVAN_RECORD(CCMD40084, a_transferType, b_pkSceneID, c_pkX, d_pkY);

/// Also answers the marriage's spouse rescue.
struct SCMD40084 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40084, a_result);

/// The guild call; the request has no body.
struct SCMD40085 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40085, a_result);

/// Goes to the guild call; the request has no body.
struct SCMD40086 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40086, a_result);

/// Asks another guild, of another camp, to be allies.
struct CCMD40088 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40088, a_guildId);

/// Cancels the alliance request sent to that guild.
struct CCMD40089 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40089, a_guildId);

/// Accepts the alliance request received from that guild.
struct CCMD40090 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40090, a_guildId);

/// Rejects the alliance request received from that guild.
struct CCMD40091 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40091, a_guildId);

/// Ends the alliance with that guild.
struct CCMD40092 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD40092, a_id);

struct SCMD40088 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40088, a_result);

struct SCMD40089 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40089, a_result);

struct SCMD40090 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40090, a_result);

struct SCMD40091 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40091, a_result);

struct SCMD40092 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD40092, a_result);

/// The own guild's allies now.
struct SCMD40094 {
    std::vector<SCMUnionGuild> a_unions{};
};
KORIVAN_RECORD(SCMD40094, a_unions);

// The chat room, blessing, members' luck, the warehouse and reward sharing.

/// Says a line in the guild's chat room.
struct CCMD40079 {
    /// 0xRRGGBB.
    Int32 a_color{};
    std::string b_content{};
};
KORIVAN_RECORD(CCMD40079, a_color, b_content);

/// A line said in the chat room.
struct SCMD40079 {
    Int32 a_id{};
    Int8 b_career{};
    Int8 c_sex{};
    Int8 d_vipType{};
    std::string e_name{};
    /// 0xRRGGBB.
    Int32 f_color{};
    /// Chat content, with faces and item tokens.
    std::string g_content{};
};
KORIVAN_RECORD(SCMD40079, a_id, b_career, c_sex, d_vipType, e_name, f_color, g_content);

struct GuildChattingMember {
    Int32 a_id{};
    Int8 b_career{};
    Int8 c_sex{};
    std::string d_name{};
    /// The post; 1 is the chief, and a lower number ranks higher.
    Int8 e_duty{};
    Int8 f_vipType{};
    /// 0 offline.
    Int8 g_onlineStat{};
    Int8 h_level{};
};
KORIVAN_RECORD(GuildChattingMember, a_id, b_career, c_sex, d_name, e_duty, f_vipType, g_onlineStat, h_level);

/// The chat room's notice and members; request 40080 has no body.
struct SCMD40080 {
    /// 0 failed.
    Int8 a_result{};
    /// Markup.
    std::string b_message{};
    std::vector<GuildChattingMember> c_allMembers{};
};
KORIVAN_RECORD(SCMD40080, a_result, b_message, c_allMembers);

/// A member came or went.
struct SCMD40081 {
    Int32 a_id{};
    /// 0 offline.
    Int8 b_onlineStat{};
};
KORIVAN_RECORD(SCMD40081, a_id, b_onlineStat);

/// A player joined the guild.
struct SCMD40082 {
    std::string a_newJoinGuildMember{};
};
KORIVAN_RECORD(SCMD40082, a_newJoinGuildMember);

/// One refresh of today's blessing mission.
struct GuildMissionReflashHistory {
    std::string a_otherName{};
    Int16 b_otherLuck{};
    Int16 c_yourNewMissionColor{};
    Int32 d_yourNewMissionID{};
};
KORIVAN_RECORD(GuildMissionReflashHistory, a_otherName, b_otherLuck, c_yourNewMissionColor,
               d_yourNewMissionID);

/// The blessing's state; requests 40066 to 40070, 40072, 40077 and 40078 have no body.
struct SCMD40066 {
    Int32 a_id{};
    /// The mission's grade, 1 to 5.
    Int16 b_missionLuck{};
    Int16 c_missionTimes{};
    /// The own luck of the day, 1 to 5.
    Int16 d_todayLuck{};
    /// 0 none got, 1 got, 2 accepted, 3 completed.
    Int16 e_missionStat{};
    /// Seconds until the player may refresh the mission himself; 0 now.
    Int32 f_reflashLimit{};
    std::vector<GuildMissionReflashHistory> g_reflashHistory{};
};
KORIVAN_RECORD(SCMD40066, a_id, b_missionLuck, c_missionTimes, d_todayLuck, e_missionStat, f_reflashLimit,
               g_reflashHistory);

/// Gets the day's mission.
struct SCMD40067 {
    Int16 a_result{};
    Int32 b_missionID{};
};
KORIVAN_RECORD(SCMD40067, a_result, b_missionID);

/// Refreshes the own mission.
struct SCMD40068 {
    Int16 a_result{};
    Int32 b_newMissionID{};
    Int16 c_newMissionColor{};
};
KORIVAN_RECORD(SCMD40068, a_result, b_newMissionID, c_newMissionColor);

/// Accepts the mission.
struct SCMD40069 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40069, a_result);

/// Gives the mission up.
struct SCMD40070 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40070, a_result);

/// The mission has been done.
struct SCMD40071 {
    Int32 a_missionID{};
};
KORIVAN_RECORD(SCMD40071, a_missionID);

struct MemberLuckItem {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_sex{};
    Int16 d_professional{};
    Int16 e_luck{};
    Int32 f_missionID{};
    Int16 g_missionColor{};
    Int16 h_helpOtherTimes{};
    Int16 i_beenHelpTimes{};
};
KORIVAN_RECORD(MemberLuckItem, a_id, b_name, c_sex, d_professional, e_luck, f_missionID, g_missionColor,
               h_helpOtherTimes, i_beenHelpTimes);

/// The members' luck of the day.
struct SCMD40072 {
    /// How many more missions of others the player may refresh today.
    Int16 a_limitReflashTimes{};
    std::vector<MemberLuckItem> b_allMemberLuck{};
};
KORIVAN_RECORD(SCMD40072, a_limitReflashTimes, b_allMemberLuck);

/// Refreshes another member's mission.
struct CCMD40073 {
    /// The member's role id.
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD40073, a_id);

struct SCMD40073 {
    Int16 a_result{};
    Int16 b_othersMissionColor{};
    std::string c_othersName{};
};
KORIVAN_RECORD(SCMD40073, a_result, b_othersMissionColor, c_othersName);

/// Another member refreshed the own mission.
struct SCMD40074 {
    Int16 a_newColor{};
    std::string b_helpYouGuysName{};
};
KORIVAN_RECORD(SCMD40074, a_newColor, b_helpYouGuysName);

/// Asks a member to refresh the own mission.
struct CCMD40075 {
    /// The member's role id.
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD40075, a_id);

struct SCMD40075 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD40075, a_result);

/// A member asks the player to refresh his mission.
struct SCMD40076 {
    Int32 a_id{};
    std::string b_name{};
};
KORIVAN_RECORD(SCMD40076, a_id, b_name);

/// Claims the rewards.
struct SCMD40077 {
    Int16 a_result{};
    /// The item given.
    Int32 b_goodsID{};
};
KORIVAN_RECORD(SCMD40077, a_result, b_goodsID);

/// Ends the refresh wait for copper.
struct SCMD40078 {
    Int16 a_result{};
    Int32 b_YBCount{};
};
KORIVAN_RECORD(SCMD40078, a_result, b_YBCount);

/// Never sent; its reply is accepted.
struct CCMD40050 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40050, a_guildId);

struct SCMD40050 {
    Int16 a_total{};
};
KORIVAN_RECORD(SCMD40050, a_total);

/// Asks for the warehouse.
struct CCMD40051 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD40051, a_guildId);

/// An item in the warehouse.
struct SCMDItemData {
    Int32 a_itemId{};
    Int16 b_typeId{};
    Int16 c_number{};
};
KORIVAN_RECORD(SCMDItemData, a_itemId, b_typeId, c_number);

struct SCMD40051 {
    /// Slots; 0 is no warehouse.
    Int16 a_total{};
    std::vector<SCMDItemData> b_records{};
};
KORIVAN_RECORD(SCMD40051, a_total, b_records);

/// Takes an item out.
struct CCMD40052 {
    Int32 a_guildId{};
    Int32 b_itemId{};
};
KORIVAN_RECORD(CCMD40052, a_guildId, b_itemId);

struct SCMD40052 {
    Int16 a_result{};
    Int32 b_itemId{};
};
KORIVAN_RECORD(SCMD40052, a_result, b_itemId);

/// Puts a bag item in.
struct CCMD40053 {
    Int32 a_guildId{};
    Int32 b_itemId{};
    Int16 c_typeId{};
    Int16 d_number{};
};
KORIVAN_RECORD(CCMD40053, a_guildId, b_itemId, c_typeId, d_number);

struct SCMD40053 {
    Int16 a_result{};
    Int32 b_itemId{};
    Int16 c_typeId{};
    Int16 d_number{};
};
KORIVAN_RECORD(SCMD40053, a_result, b_itemId, c_typeId, d_number);

/// Asks for a warehouse item's detail.
struct CCMD40054 {
    Int32 a_guildId{};
    Int32 b_itemId{};
};
KORIVAN_RECORD(CCMD40054, a_guildId, b_itemId);

/// The detail, after its result: 1 found, 2 removed.
struct SCMD40054 : SCMD15000 {
    Int16 a01_result{};
};
KORIVAN_DERIVED_RECORD(SCMD40054, SCMD15000, a01_result);

/// Asks for the members' exploits and the goods after a guild war.
struct CCMD39026 {
    Int32 a_guildId{};
};
KORIVAN_RECORD(CCMD39026, a_guildId);

struct SCMDExploitInfo {
    Int32 a_id{};
    std::string b_name{};
    Int8 c_career{};
    Int8 d_sex{};
    Int32 e_exploit{};
};
KORIVAN_RECORD(SCMDExploitInfo, a_id, b_name, c_career, d_sex, e_exploit);

struct SCMDRewardsInfo {
    Int32 a_typeId{};
    /// Left to hand out.
    Int32 b_num{};
};
KORIVAN_RECORD(SCMDRewardsInfo, a_typeId, b_num);

struct SCMD39026 {
    std::vector<SCMDExploitInfo> a_player{};
    std::vector<SCMDRewardsInfo> b_goods{};
};
KORIVAN_RECORD(SCMD39026, a_player, b_goods);

/// Gives a member some of a guild-war good.
struct CCMD39027 {
    Int32 a_playerId{};
    Int32 b_goodsTypeId{};
    Int32 c_goodsNum{};
};
KORIVAN_RECORD(CCMD39027, a_playerId, b_goodsTypeId, c_goodsNum);

struct SCMD39027 {
    Int16 a_result{};
    Int32 b_typeId{};
    /// What is left of the good.
    Int32 c_num{};
};
KORIVAN_RECORD(SCMD39027, a_result, b_typeId, c_num);

/// The guild war's goods handed out by the server; the request has no body.
struct SCMD39028 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD39028, a_result);

struct SCMDSiegeExploitInfo {
    Int32 a_id{};
    std::string b_name{};
    Int32 c_exploit{};
};
KORIVAN_RECORD(SCMDSiegeExploitInfo, a_id, b_name, c_exploit);

struct SCMDSiegeRewardInfo {
    Int32 a_typeId{};
    Int32 b_num{};
};
KORIVAN_RECORD(SCMDSiegeRewardInfo, a_typeId, b_num);

/// The exploits and goods after a siege; the request has no body.
struct SCMD47016 {
    std::vector<SCMDSiegeExploitInfo> a_player{};
    std::vector<SCMDSiegeRewardInfo> b_goods{};
};
KORIVAN_RECORD(SCMD47016, a_player, b_goods);

struct CCMD47017 {
    Int32 a_playerId{};
    Int32 b_goodsTypeId{};
    Int32 c_goodsNum{};
};
KORIVAN_RECORD(CCMD47017, a_playerId, b_goodsTypeId, c_goodsNum);

struct SCMD47017 {
    Int16 a_result{};
    Int32 b_typeId{};
    Int32 c_num{};
};
KORIVAN_RECORD(SCMD47017, a_result, b_typeId, c_num);

/// The siege's goods handed out by the server; the request has no body.
struct SCMD47018 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD47018, a_result);

} // namespace korivan
