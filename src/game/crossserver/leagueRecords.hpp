/// The wire records of the cross-server league: sign-up, entry, the tables of the divisions, the battle and
/// its results, drugs, flags and prestige.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A server taking part, as the league names it: a platform code and a server number.
struct SCMDLeagueTeam {
    std::string a_platform;
    Int16 b_serverName{};
};
KORIVAN_RECORD(SCMDLeagueTeam, a_platform, b_serverName);

/// One line of a division's score table.
struct SCMDScore {
    std::string a_platform;
    Int16 b_serverName{};
    Int16 c_win{};
    Int16 d_draw{};
    Int16 e_lose{};
    /// League points: 3 a win, 1 a draw.
    Int16 f_score{};
};
KORIVAN_RECORD(SCMDScore, a_platform, b_serverName, c_win, d_draw, e_lose, f_score);

/// Asks for the standings of an edition; 0 is the newest.
struct CCMD45001 {
    Int16 a_period{};
};
KORIVAN_RECORD(CCMD45001, a_period);

/// One division of an edition, its teams best first.
struct SCMDGroup {
    Int16 a_group{};
    std::vector<SCMDScore> b_scoreList;
};
KORIVAN_RECORD(SCMDGroup, a_group, b_scoreList);

struct SCMD45001 {
    Int16 a_newPeriod{};
    Int16 b_period{};
    std::vector<SCMDGroup> c_groupList;
};
KORIVAN_RECORD(SCMD45001, a_newPeriod, b_period, c_groupList);

/// 0 failed, 1 signed up, 2 not the time, 3 below level 50, 4 not in the top 20, 5 already signed up,
/// 6 cancelled before, 7 fifteen stronger players, 8 fight value updated.
struct SCMD45002 {
    Int16 a_result{};
    Int16 b_registNum{};
};
KORIVAN_RECORD(SCMD45002, a_result, b_registNum);

/// A signed-up player of the own server.
struct SCMDPlayer {
    std::string a_name;
    Int16 b_level{};
    /// 1 人, 2 仙, 3 妖.
    Int8 c_camp{};
    Int8 d_career{};
    Int32 e_fight{};
};
KORIVAN_RECORD(SCMDPlayer, a_name, b_level, c_camp, d_career, e_fight);

struct SCMD45007 {
    std::vector<SCMDPlayer> a_playerList;
};
KORIVAN_RECORD(SCMD45007, a_playerList);

/// One division with its teams.
struct SCMDMacthTeamGroup {
    Int16 a_group{};
    std::vector<SCMDLeagueTeam> b_teamList;
};
KORIVAN_RECORD(SCMDMacthTeamGroup, a_group, b_teamList);

struct SCMD45010 {
    std::vector<SCMDMacthTeamGroup> a_macthTeamList;
};
KORIVAN_RECORD(SCMD45010, a_macthTeamList);

/// One match of the round-robin.
struct SCMDAgainst {
    Int16 a_round{};
    std::string b_redPlatform;
    Int16 c_redServerName{};
    std::string d_bluePlatform;
    Int16 e_blueServerName{};
    /// 0 not played yet, 1 red won, 2 blue won, 3 a draw.
    Int8 f_winner{};
};
KORIVAN_RECORD(SCMDAgainst, a_round, b_redPlatform, c_redServerName, d_bluePlatform, e_blueServerName,
               f_winner);

/// One division's matches, round by round.
struct SCMDAgainstGroup {
    Int16 a_group{};
    std::vector<SCMDAgainst> b_againstList;
};
KORIVAN_RECORD(SCMDAgainstGroup, a_group, b_againstList);

struct SCMD45011 {
    std::vector<SCMDAgainstGroup> a_againstList;
};
KORIVAN_RECORD(SCMD45011, a_againstList);

/// One division's score table, best first.
struct SCMDScoreGroup {
    Int16 a_group{};
    std::vector<SCMDScore> b_scoreList;
};
KORIVAN_RECORD(SCMDScoreGroup, a_group, b_scoreList);

struct SCMD45012 {
    std::vector<SCMDScoreGroup> a_groupList;
};
KORIVAN_RECORD(SCMD45012, a_groupList);

/// 0 sign-up, 1 round `b_round` is on, 2 the league is over.
struct SCMD45013 {
    Int8 a_result{};
    Int16 b_round{};
};
KORIVAN_RECORD(SCMD45013, a_result, b_round);

/// The phase: 0 none, 1 rest, 2 preparing, 3 round `b_round` on, 4 the icon withdrawn, 5 all rounds over.
struct SCMD45014 {
    Int16 a_result{};
    Int16 b_round{};
    /// Seconds left in the phase.
    Int32 c_time{};
};
KORIVAN_RECORD(SCMD45014, a_result, b_round, c_time);

/// One player of the battle's ranking.
struct SCMDFighting {
    std::string a_playerName;
    Int8 b_career{};
    /// The side: 1 red, 2 blue.
    Int8 c_color{};
    Int32 d_score{};
};
KORIVAN_RECORD(SCMDFighting, a_playerName, b_career, c_color, d_score);

/// What the battle HUD shows.
struct SCMD45015 {
    std::string a_redPlatform;
    Int16 b_redServerName{};
    Int32 c_redScore{};
    std::string d_bluePlatform;
    Int16 e_blueServerName{};
    Int32 f_blueScore{};
    /// 0 at the centre, 1 carried by red, 2 carried by blue; `h_flagName` is the carrier.
    Int8 g_flagState{};
    std::string h_flagName;
    /// 0 none yet, 1 a red player, 2 a blue player; `j_MVP` is the name.
    Int8 i_MVPState{};
    std::string j_MVP;
    Int16 k_kill{};
    Int16 l_doubleKill{};
    Int32 m_totalScore{};
    Int32 n_upperScore{};
    Int32 o_periodScore{};
    Int16 p_flagNum{};
    Int16 q_maxFlagNum{};
    Int16 r_hitNum{};
    Int16 s_maxHitNum{};
    std::vector<SCMDFighting> t_playerList;
};
KORIVAN_RECORD(SCMD45015, a_redPlatform, b_redServerName, c_redScore, d_bluePlatform, e_blueServerName,
               f_blueScore, g_flagState, h_flagName, i_MVPState, j_MVP, k_kill, l_doubleKill, m_totalScore,
               n_upperScore, o_periodScore, p_flagNum, q_maxFlagNum, r_hitNum, s_maxHitNum, t_playerList);

/// 1 claimed, 3 not entitled, 4 already claimed this round, 5 not a VIP, 6 bag full, 7 failed.
struct SCMD45017 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD45017, a_result);

/// One player of a side in a round's result.
struct SCMDResultPlayer {
    std::string a_name;
    Int8 b_career{};
    Int16 c_kill{};
    Int16 d_flag{};
    Int32 e_score{};
};
KORIVAN_RECORD(SCMDResultPlayer, a_name, b_career, c_kill, d_flag, e_score);

/// The end of a round.
struct SCMD45018 {
    /// 1 red won, 2 blue won, 3 a draw.
    Int16 a_color{};
    Int32 b_redScore{};
    Int32 c_redKill{};
    std::vector<SCMDResultPlayer> d_redPlayerList;
    Int32 e_blueScore{};
    Int32 f_blueKill{};
    std::vector<SCMDResultPlayer> g_bluePlayerList;
};
KORIVAN_RECORD(SCMD45018, a_color, b_redScore, c_redKill, d_redPlayerList, e_blueScore, f_blueKill,
               g_bluePlayerList);

/// Another match of the round.
struct SCMDRound {
    std::string a_redPlatform;
    Int16 b_redServerName{};
    Int32 c_redScore{};
    std::string d_bluePlatform;
    Int16 e_blueServerName{};
    Int32 f_blueScore{};
};
KORIVAN_RECORD(SCMDRound, a_redPlatform, b_redServerName, c_redScore, d_bluePlatform, e_blueServerName,
               f_blueScore);

struct SCMD45019 {
    std::vector<SCMDRound> a_list;
};
KORIVAN_RECORD(SCMD45019, a_list);

/// Back in the rest area; nothing reads it.
struct SCMD45020 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD45020, a_result);

/// 1: the league is about to start.
struct SCMD45021 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD45021, a_result);

/// 1 cancelled, 2 not signed up, 3 sign-up closed.
struct SCMD45023 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD45023, a_result);

/// 1 submitted, 2 no flag, 3 not here.
struct SCMD45024 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD45024, a_result);

struct SCMD45025 {
    Int16 a_score{};
};
KORIVAN_RECORD(SCMD45025, a_score);

/// Exchanges prestige for `b_num` of an item.
struct CCMD45026 {
    Int32 a_id{};
    Int16 b_num{};
};
KORIVAN_RECORD(CCMD45026, a_id, b_num);

/// 1 exchanged, 2 not exchangeable, 3 too few points, 4 bag full, 5 busy.
struct SCMD45026 {
    Int16 a_result{};
    Int16 b_lessScore{};
};
KORIVAN_RECORD(SCMD45026, a_result, b_lessScore);

} // namespace korivan
