/// Records of the daily faction battlefield. Its hero rows are also those of the ranking window's lists.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A player's score in the last battlefield match; the place is the row's position.
struct SCMDSportHeroRankInfo {
    std::string a_name;
    Int8 b_realm{};  ///< camp code
    Int8 c_career{}; ///< career code
    Int8 d_level{};
    Int8 e_camp{}; ///< battlefield side 1 to 3
    Int16 f_winNum{};
    Int16 g_score{};
};
KORIVAN_RECORD(SCMDSportHeroRankInfo, a_name, b_realm, c_career, d_level, e_camp, f_winNum, g_score);

/// A player's weekly or total battlefield record.
struct SCMDTotalHeroRankInfo {
    Int16 a_rank{};
    std::string b_name;
    Int8 c_realm{};  ///< camp code
    Int8 d_career{}; ///< career code
    Int8 e_level{};
    Int16 f_winNum{};
};
KORIVAN_RECORD(SCMDTotalHeroRankInfo, a_rank, b_name, c_realm, d_career, e_level, f_winNum);

/// Enters the battlefield that the last 23003 opened.
struct CCMD23004 {
    Int8 a_fightSceneId{};
    Int16 b_fightAreaId{};
};
KORIVAN_RECORD(CCMD23004, a_fightSceneId, b_fightAreaId);

/// Asks for the last battle's heroes of one level bracket and war zone.
struct CCMD23020 {
    /// Asks for the zone that the player fought in today.
    static constexpr int kOwnZone = 100;

    Int8 a_hlevel{};
    Int8 b_area{};
};
KORIVAN_RECORD(CCMD23020, a_hlevel, b_area);

/// Asks for a page of the overall (0) or weekly (1) record ranking.
struct CCMD23021 {
    Int8 a_rank{};
    Int8 b_page{};
    Int16 c_currentPage{};
};
KORIVAN_RECORD(CCMD23021, a_rank, b_page, c_currentPage);

/// Uses the rage skill on a player.
struct CCMD23023 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD23023, a_id);

/// The phase of the battlefield, and the player's part in it.
struct SCMD23001 {
    Int16 a_lastTime{}; ///< seconds left in the phase
    Int8 b_state{};     ///< 0 to 4, as `GymkhanaManager::curState`
};
KORIVAN_RECORD(SCMD23001, a_lastTime, b_state);

struct SCMD23002 {
    static constexpr int kSignedUp = 1;
    Int8 a_error{};
};
KORIVAN_RECORD(SCMD23002, a_error);

/// A battlefield is open for the player.
struct SCMD23003 {
    static constexpr int kMeditating = 1;
    Int8 a_fightSceneId{};
    Int16 b_fightAreaId{};
    Int8 c_error{};
};
KORIVAN_RECORD(SCMD23003, a_fightSceneId, b_fightAreaId, c_error);

struct SCMD23004 {
    Int8 a_error{};
};
KORIVAN_RECORD(SCMD23004, a_error);

/// A fighter of the kill list.
struct GymkhanaItemInfo {
    int a_id = 0;
    std::string b_name;
    Int8 c_career{};
    Int8 d_killNum{};
    Int8 e_ground{};
};
KORIVAN_RECORD(GymkhanaItemInfo, a_id, b_name, c_career, d_killNum, e_ground);

/// The camp scores and the kill list. The list travels before the zone, by the order of the names.
struct SCMD23005 {
    Int16 a_tianlong{}; ///< the side of PK group 8
    Int16 b_dihu{};     ///< the side of PK group 9
    Int16 c_renwang{};  ///< the third side, of three-camp battlefields only
    std::vector<GymkhanaItemInfo> d_list;
    Int8 e_zhanqu{};
};
KORIVAN_RECORD(SCMD23005, a_tianlong, b_dihu, c_renwang, d_list, e_zhanqu);

/// A kill, or with a killer of 0 or less only the scores.
struct SCMD23006 {
    int a_killId = 0;
    std::string b_killName;
    int c_beKillId = 0;
    std::string d_beKillName;
    Int16 e_tianlong{};
    Int16 f_dihu{};
    Int16 g_renwang{};
};
KORIVAN_RECORD(SCMD23006, a_killId, b_killName, c_beKillId, d_beKillName, e_tianlong, f_dihu, g_renwang);

struct SCMD23008 {
    std::string a_name;
};
KORIVAN_RECORD(SCMD23008, a_name);

/// Revives left when positive; 0 none; -2 too late to fight, -3 revives used up: both only watch.
struct SCMD23009 {
    static constexpr int kMissedTheEntry = -2;
    static constexpr int kRevivesUsedUp = -3;
    Int8 a_reliveTimes{};
};
KORIVAN_RECORD(SCMD23009, a_reliveTimes);

struct SCMD23010 {
    Int8 a_error{};
};
KORIVAN_RECORD(SCMD23010, a_error);

/// The last battle's heroes of one bracket and zone.
struct SCMD23020 {
    /// The player has not fought today.
    static constexpr int kNotFoughtToday = 100;

    Int8 a_sportLevel{};
    Int8 b_currentArea{};
    Int8 c_areanum{};
    Int8 d_winner{};
    Int8 e_hasBtn{}; ///< 1: the window offers to leave the battlefield
    std::vector<SCMDSportHeroRankInfo> f_array;
};
KORIVAN_RECORD(SCMD23020, a_sportLevel, b_currentArea, c_areanum, d_winner, e_hasBtn, f_array);

/// A page of the overall or weekly record ranking.
struct SCMD23021 {
    Int8 a_type{};
    Int16 b_currentPage{};
    Int16 c_totalPage{};
    std::string d_hero; ///< last week's champion
    std::vector<SCMDTotalHeroRankInfo> e_array;
};
KORIVAN_RECORD(SCMD23021, a_type, b_currentPage, c_totalPage, d_hero, e_array);

/// The player's rage, 0 to 1000.
struct SCMD23022 {
    Int16 a_value{};
};
KORIVAN_RECORD(SCMD23022, a_value);

/// The rage skill was refused.
struct SCMD23023 {
    Int8 a_error{};
};
KORIVAN_RECORD(SCMD23023, a_error);

/// The last battle's ranking, and whether the player has a prize to claim.
struct SCMD23024 {
    static constexpr int kHasPrize = 1;
    std::vector<SCMDSportHeroRankInfo> a_array;
    Int8 b_result{};
};
KORIVAN_RECORD(SCMD23024, a_array, b_result);

struct SCMD23026 {
    static constexpr int kClaimed = 1;
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD23026, a_result);

} // namespace korivan
