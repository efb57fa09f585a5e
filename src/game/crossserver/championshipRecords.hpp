/// The wire records of the cross-server championship and of the medal bonuses.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// The championship's two classes.
enum ChampionshipClass : std::int16_t { kTianGang = 1, kDiSha = 2 };

/// Signing up; the codes carry no text of their own.
struct SCMD45101 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD45101, a_result);

/// Asks for the overview of one class.
struct CCMD45102 {
    Int16 a_state{};
};
KORIVAN_RECORD(CCMD45102, a_state);

/// One player of the knock-out bracket.
struct SCMDPlayerSingleSer {
    Int32 a_id{};
    std::string b_name;
    Int16 c_level{};
    Int16 d_career{};
    Int16 e_sex{};
    Int32 f_fight{};
    Int32 g_popular{};
    std::string h_plat;
    Int32 i_ser{};
    Int16 j_space{}; ///< zone 1 to 4; 0 or less is not placed
    Int16 k_turn{};  ///< seed 1 to 8 in the zone; 0 or less is not placed
    Int16 l_state{}; ///< furthest round: 3 last 32 … 7 final
    Int8 m_isPromotion{};
};
KORIVAN_RECORD(SCMDPlayerSingleSer, a_id, b_name, c_level, d_career, e_sex, f_fight, g_popular, h_plat, i_ser,
               j_space, k_turn, l_state, m_isPromotion);

/// The overview of one class: edition, day of the week, champions, the own bet and sign-up, the bracket.
struct SCMD45102 {
    Int32 a_historyNum{};
    Int16 b_week{}; ///< 1 Monday … 7 Sunday, 0 no championship day
    std::string c_lastChamName;
    std::string d_lastChamPlat;
    Int32 e_lastChamSer{};
    std::string f_chamName;
    Int16 g_chamCareer{};
    Int16 h_chamSex{};
    std::string i_chamPlat;
    Int32 j_chamSer{};
    Int8 k_isPrize{};
    Int8 l_canBet{};
    Int32 m_playerBetId{};
    Int16 n_playerState{};
    Int16 o_betState{};
    Int32 p_betGold{};
    Int8 q_isRegist{}; ///< 1 may sign up, 2 signed up, 0 neither
    std::vector<SCMDPlayerSingleSer> r_playerSingleSerList;
};
KORIVAN_RECORD(SCMD45102, a_historyNum, b_week, c_lastChamName, d_lastChamPlat, e_lastChamSer, f_chamName,
               g_chamCareer, h_chamSex, i_chamPlat, j_chamSer, k_isPrize, l_canBet, m_playerBetId,
               n_playerState, o_betState, p_betGold, q_isRegist, r_playerSingleSerList);

/// Matching: 1 an opponent is found, 2 the zone's selection is over, 3 it has not started.
struct SCMD45103 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD45103, a_result);

/// The end of an own selection bout.
struct SCMD45104 {
    Int8 a_result{}; ///< 1 won
    std::string b_againstName;
    Int32 b_victories{};
};
KORIVAN_RECORD(SCMD45104, a_result, b_againstName, b_victories);

/// The end of an own knock-out bout.
struct SCMD45106 {
    Int8 a_result{}; ///< 1 won
    std::string b_winnerName;
    Int16 c_winScore{};
    std::string d_loserName;
    Int16 e_loseScore{};
};
KORIVAN_RECORD(SCMD45106, a_result, b_winnerName, c_winScore, d_loserName, e_loseScore);

/// One own knock-out match.
struct SCMDSingleHistory {
    Int16 a_screenNum{}; ///< 3 last 32 … 6 semi-final, 7 final, 8 third place
    Int32 b_time{};      ///< seconds since 1970 UTC
    std::string c_against;
    Int16 d_score1{};
    Int16 e_score2{};
};
KORIVAN_RECORD(SCMDSingleHistory, a_screenNum, b_time, c_against, d_score1, e_score2);

/// The own standing (0 out … 10 fourth, 11 not signed up) and knock-out matches.
struct SCMD45107 {
    Int16 a_state{};
    std::vector<SCMDSingleHistory> b_list;
};
KORIVAN_RECORD(SCMD45107, a_state, b_list);

/// Claiming the prize: 1 claimed, 2 nothing to claim, 3 busy, 4 the bag is full.
struct SCMD45108 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD45108, a_result);

/// The settlement of the own bet, pushed when the round bet on is over. Nothing reads it yet.
struct SCMD45109 {
    Int16 a_result{};   ///< 1 the fighter bet on won, 2 lost
    Int16 b_betState{}; ///< 1 bound copper, 2 bound gold
    Int32 c_betGold{};  ///< the stake, or what came back
};
KORIVAN_RECORD(SCMD45109, a_result, b_betState, c_betGold);

/// A bet: the currency (1 bound copper, 2 bound gold), the stake tier 1 to 3 and the player bet on.
struct CCMD45110 {
    Int8 a_goldState{};
    Int8 b_goldNum{};
    Int32 c_playerId{};
};
KORIVAN_RECORD(CCMD45110, a_goldState, b_goldNum, c_playerId);

/// The bet's result, and the class of the match bet on.
struct SCMD45110 {
    Int16 a_result{};
    Int16 b_state{};
};
KORIVAN_RECORD(SCMD45110, a_result, b_state);

/// Entering: with 1 the event server's address.
struct SCMD45111 {
    Int16 a_result{};
    std::string b_ip;
    Int32 c_port{};
};
KORIVAN_RECORD(SCMD45111, a_result, b_ip, c_port);

/// The selection state of the own zone.
struct SCMD45112 {
    Int8 a_state{}; ///< class: 1 天罡, any other 地煞
    Int16 b_space{};
    Int32 c_lessTime{};
    Int16 d_winScreen{};
    Int16 e_needScreen{};
    Int16 f_hadLevelUp{};
    Int8 g_isStart{};
    Int8 h_isUp{};
};
KORIVAN_RECORD(SCMD45112, a_state, b_space, c_lessTime, d_winScreen, e_needScreen, f_hadLevelUp, g_isStart,
               h_isUp);

/// The knock-out state of the own series; progress 0 is a spectator, 7 the third-place bout, 8 the final.
struct SCMD45113 {
    Int16 a_progress{};
    Int32 b_nextTime{};
    Int16 c_myWinScreen{};
    Int16 d_otherWinScreen{};
    Int16 e_lessScreen{};
    Int8 f_isUp{};
};
KORIVAN_RECORD(SCMD45113, a_progress, b_nextTime, c_myWinScreen, d_otherWinScreen, e_lessScreen, f_isUp);

/// An item of the prize.
struct SCMDGOODS {
    Int32 a_typeId{};
    Int16 b_num{};
};
KORIVAN_RECORD(SCMDGOODS, a_typeId, b_num);

/// The prize: the class, the placing (1 champion … 8 participation), prestige points and items.
struct SCMD45114 {
    Int8 a_state{};
    Int16 b_rank{};
    Int32 c_score{};
    std::vector<SCMDGOODS> d_list;
};
KORIVAN_RECORD(SCMD45114, a_state, b_rank, c_score, d_list);

/// An invitation: 1 the championship is about to start, 2 sign-up has opened.
struct SCMD45116 {
    Int16 a_state{};
};
KORIVAN_RECORD(SCMD45116, a_state);

/// 1: go back to the home server now.
struct SCMD45117 {
    Int8 a_state{};
};
KORIVAN_RECORD(SCMD45117, a_state);

/// The entrance state: 1 sign-up, 2 match with an invitation, 3 match, 4 prize, 5 betting.
struct SCMD45118 {
    Int16 a_state{};
};
KORIVAN_RECORD(SCMD45118, a_state);

/// Names one bracket match: its round (3 last 32 … 7 final) and its two players (0 for an empty side).
struct CCMD45119 {
    Int16 a_screen{};
    Int32 b_id1{};
    Int32 c_id2{};
};
KORIVAN_RECORD(CCMD45119, a_screen, b_id1, c_id2);

/// One bout of a bracket match.
struct SCMDBattlefield {
    Int16 a_turn{}; ///< 1 to 3
    std::string b_winName;
};
KORIVAN_RECORD(SCMDBattlefield, a_turn, b_winName);

/// The bouts of one bracket match.
struct SCMD45119 {
    std::string a_name1;
    std::string b_plat1;
    Int16 c_ser1{};
    Int16 d_career1{};
    Int8 e_sex1{};
    std::string f_name2;
    std::string g_plat2;
    Int16 h_ser2{};
    Int16 i_career2{};
    Int8 j_sex2{};
    std::vector<SCMDBattlefield> k_battlefieldList;
};
KORIVAN_RECORD(SCMD45119, a_name1, b_plat1, c_ser1, d_career1, e_sex1, f_name2, g_plat2, h_ser2, i_career2,
               j_sex2, k_battlefieldList);

/// Chooses the knock-out match of this first player to watch.
struct CCMD45120 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD45120, a_id);

/// The watch choice: 1 chosen, 2 to 8 refused.
struct SCMD45120 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD45120, a_result);

/// Raises one medal bonus: 1 resistance penetration, 2 cultivation, 3 spiritual power, 4 goddess experience.
struct CCMD13062 {
    Int16 a_state{};
};
KORIVAN_RECORD(CCMD13062, a_state);

/// 1 raised, 2 no such bonus, 3 too little proficiency, 4 at the top level.
struct SCMD13062 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD13062, a_result);

} // namespace korivan
