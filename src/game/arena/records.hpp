/// The wire records of the arena.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// Whether challenges are answered without the player: 1 yes, 0 no.
struct CCMD49002 {
    Int8 a_isAutoFight{};
};
KORIVAN_RECORD(CCMD49002, a_isAutoFight);

/// A purchase: 1 the end of the cool-down, 2 one more challenge.
struct CCMD49004 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD49004, a_type);

/// The report to show again; nothing sends it.
struct CCMD49006 {
    Int32 a_reportId{};
};
KORIVAN_RECORD(CCMD49006, a_reportId);

struct CCMD49007 {
    Int32 a_challengerId{};
};
KORIVAN_RECORD(CCMD49007, a_challengerId);

/// How a challenge is answered: 1 in person, 2 by the system.
struct CCMD49008 {
    Int8 a_type{};
    Int32 b_challengerId{};
};
KORIVAN_RECORD(CCMD49008, a_type, b_challengerId);

/// One of the opponents that the lobby offers.
struct SCMD49001Node {
    Int32 a_challengerId{};
    std::string b_challengerName;
    Int8 c_challengerLevel{};
    Int8 d_challengerTribe{};
    Int8 e_challengerSex{};
    Int32 f_challengerFighting{};
    Int16 g_challengerRanking{};
    Int8 h_challengerCareer{};
};
KORIVAN_RECORD(SCMD49001Node, a_challengerId, b_challengerName, c_challengerLevel, d_challengerTribe,
               e_challengerSex, f_challengerFighting, g_challengerRanking, h_challengerCareer);

/// The player's own standing on the ladder, and the opponents on offer.
struct SCMD49001 {
    Int32 a_playerId{};
    Int16 b_playerRanking{};
    Int8 c_playerWinningStreakNum{};
    /// Seconds; 0 is none.
    Int16 d_playerCDTime{};
    Int8 e1_playerRemainerTime{};
    /// The extra challenges bought, which set the next one's price.
    Int8 e2_playerClickIncreaseNum{};
    /// Seconds until the next ranking gift.
    Int32 f_playerGetGiftTime{};
    Int8 g_autoFighting{};
    std::vector<SCMD49001Node> h_challengerInfoList;
};
KORIVAN_RECORD(SCMD49001, a_playerId, b_playerRanking, c_playerWinningStreakNum, d_playerCDTime,
               e1_playerRemainerTime, e2_playerClickIncreaseNum, f_playerGetGiftTime, g_autoFighting,
               h_challengerInfoList);

struct SCMD49003Node {
    Int32 a_id{};
    std::string b_name;
    Int8 c_level{};
    Int32 d_fighting{};
    /// 0 unchanged; 1 and 2 the two ways a rank moves.
    Int8 e_trend{};
};
KORIVAN_RECORD(SCMD49003Node, a_id, b_name, c_level, d_fighting, e_trend);

/// The top of the ladder, best first.
struct SCMD49003 {
    std::vector<SCMD49003Node> a_rankingData;
};
KORIVAN_RECORD(SCMD49003, a_rankingData);

/// A purchase done, unless `b_result` is 2 (too few ingots).
struct SCMD49004 {
    Int8 a_type{};
    Int8 b_result{};
    /// The new cool-down for type 1, the challenges left for type 2.
    Int8 c_time{};
    Int8 d_hasClickNum{};
};
KORIVAN_RECORD(SCMD49004, a_type, b_result, c_time, d_hasClickNum);

struct SCMD49005Node {
    Int32 a_id{};
    Int32 b_time{};
    std::string c_name;
    /// 1 the player challenged, 2 the player was challenged.
    Int8 d_challengerRelation{};
    /// 1 won, 2 lost.
    Int8 e_result{};
    /// The rank after the fight; 0 unchanged.
    Int16 f_ranking{};
    Int32 g_playerId{};
};
KORIVAN_RECORD(SCMD49005Node, a_id, b_time, c_name, d_challengerRelation, e_result, f_ranking, g_playerId);

/// The player's battle reports.
struct SCMD49005 {
    std::vector<SCMD49005Node> a_reports;
};
KORIVAN_RECORD(SCMD49005, a_reports);

struct SCMD49006 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD49006, a_result);

/// A refused challenge (2 to 15), or, for any other code, a challenge that the named player makes.
struct SCMD49007 {
    Int8 a_result{};
    Int32 b_challengerId{};
    std::string c_challengerName;
};
KORIVAN_RECORD(SCMD49007, a_result, b_challengerId, c_challengerName);

struct SCMD49008 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD49008, a_result);

/// The opponent of the duel that is being set up.
struct SCMD49009 {
    Int32 a_challengerId{};
    std::string b_challengerName;
    Int8 c_challengerLevel{};
    Int8 d_challengerSex{};
    Int8 e_challengerCareer{};
    Int32 f_challengerHPMax{};
    Int32 g_challengerMPMax{};
};
KORIVAN_RECORD(SCMD49009, a_challengerId, b_challengerName, c_challengerLevel, d_challengerSex,
               e_challengerCareer, f_challengerHPMax, g_challengerMPMax);

/// The duel's countdown: 1 runs it, 2 stops it for the ready clip, 3 runs it and the fight is on.
struct SCMD49010 {
    Int8 a_type{};
    Int16 b_time{};
};
KORIVAN_RECORD(SCMD49010, a_type, b_time);

/// How a duel ended. The "a" fields are the challenger's, the "b" fields the challenged player's; the rest
/// is the receiving player's.
struct SCMD49011 {
    Int32 a0_playerId{};
    std::string a1_playerName;
    Int8 a2_playerLevel{};
    Int8 a3_playerSex{};
    Int8 a4_playerCareer{};
    Int32 b0_playerId{};
    std::string b1_playerName;
    Int8 b2_playerLevel{};
    Int8 b3_playerSex{};
    Int8 b4_playerCareer{};
    /// 1 the challenger won, 2 the challenged player won, 3 the challenged fled, 4 the challenger fled.
    Int8 c_result{};
    Int32 d_copperNum{};
    Int32 e_culture{};
    /// The new rank; 0 unchanged.
    Int16 f_ranking{};
};
KORIVAN_RECORD(SCMD49011, a0_playerId, a1_playerName, a2_playerLevel, a3_playerSex, a4_playerCareer,
               b0_playerId, b1_playerName, b2_playerLevel, b3_playerSex, b4_playerCareer, c_result,
               d_copperNum, e_culture, f_ranking);

/// The rank whose gift can now be claimed; 0 or less is none.
struct SCMD49013 {
    Int32 a_ranking{};
};
KORIVAN_RECORD(SCMD49013, a_ranking);

/// A claimed ranking gift: 1 claimed, 2 not yet, 3 bag full, 4 server busy.
struct SCMD49014 {
    Int8 a_result{};
    Int32 b_culture{};
    Int32 c_copper{};
    Int32 d_lingli{};
    Int32 e_nextGetGiftTime{};
    /// One of the four gift bags, or no bag.
    Int32 f_giftId{};
};
KORIVAN_RECORD(SCMD49014, a_result, b_culture, c_copper, d_lingli, e_nextGetGiftTime, f_giftId);

} // namespace korivan
