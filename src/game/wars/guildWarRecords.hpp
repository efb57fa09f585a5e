/// The wire records of the guild war, commands 39000 to 39030. 39026 to 39028 belong to the guild's reward
/// sharing.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// How the player leaves the war.
struct CCMD39004 {
    static constexpr int kFromNpc = 0;
    static constexpr int kFromRankView = 1;

    Int8 a_type{};
};
KORIVAN_RECORD(CCMD39004, a_type);

/// The flag place of the flag opened: 1 white, 2 green, 3 blue.
struct CCMD39008 {
    Int8 a_placeId{};
};
KORIVAN_RECORD(CCMD39008, a_placeId);

/// What the role hands in at a stronghold: the trophy's kind (-1 for none), its colour and the place.
struct CCMD39011 {
    Int8 a_type{};
    Int8 b_color{};
    Int8 c_place{};
};
KORIVAN_RECORD(CCMD39011, a_type, b_color, c_place);

/// The tile of the dropped flag picked up.
struct CCMD39012 {
    Int16 a_x{};
    Int16 b_y{};
};
KORIVAN_RECORD(CCMD39012, a_x, b_y);

struct CCMD39016 {
    Int8 a_zone{};
};
KORIVAN_RECORD(CCMD39016, a_zone);

/// A notice: 1 the system feed, 2 a toast, 3 both.
struct SCMD39000 {
    Int16 a_type{};
    std::string b_msg;
};
KORIVAN_RECORD(SCMD39000, a_type, b_msg);

namespace s39 {
/// A guild signed up for the war; not the guild window's record of that name.
struct SCMDGuildInfo {
    Int32 a_guildId{};
    Int8 b_lev{};
    Int16 c_num{};
    std::string d_name;
    std::string e_owner;
};
KORIVAN_RECORD(SCMDGuildInfo, a_guildId, b_lev, c_num, d_name, e_owner);
} // namespace s39

struct SCMD39001 {
    std::vector<s39::SCMDGuildInfo> a_records;
};
KORIVAN_RECORD(SCMD39001, a_records);

struct SCMD39002 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD39002, a_result);

struct SCMD39003 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD39003, a_result);

/// Its arrival says that the role has left the war.
struct SCMD39004 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD39004, a_result);

struct SCMD39005 {
    Int8 a_bossId{};
};
KORIVAN_RECORD(SCMD39005, a_bossId);

struct SCMD39006 {
    Int8 a_placeId{};
    std::string b_name;
};
KORIVAN_RECORD(SCMD39006, a_placeId, b_name);

/// A guild's (type 0) or a player's merit in this war.
struct SCMDUpdateInfo {
    Int8 a_type{};
    Int16 b_bp{};
    std::string c_name;
};
KORIVAN_RECORD(SCMDUpdateInfo, a_type, b_bp, c_name);

/// Type 0 carries the whole list, any other only the rows that changed.
struct SCMD39007 {
    Int8 a_type{};
    std::vector<SCMDUpdateInfo> b_records;
};
KORIVAN_RECORD(SCMD39007, a_type, b_records);

struct SCMD39008 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD39008, a_result);

/// The war has finished.
struct SCMD39009 {};
KORIVAN_RECORD(SCMD39009);

struct SCMD39010 {
    Int32 a_player{};
    Int8 b_type{};
    Int8 c_color{};
};
KORIVAN_RECORD(SCMD39010, a_player, b_type, c_color);

struct SCMD39011 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD39011, a_result);

struct SCMD39012 {
    Int16 a_result{};
    Int16 b_x{};
    Int16 c_y{};
    Int8 d_color{};
};
KORIVAN_RECORD(SCMD39012, a_result, b_x, c_y, d_color);

/// A flag dropped on the ground, `a_type` being its colour.
struct SCMD39013 {
    Int8 a_type{};
    Int16 b_x{};
    Int16 c_y{};
};
KORIVAN_RECORD(SCMD39013, a_type, b_x, c_y);

/// A flag standing (again) on a tile.
struct SCMD39014 {
    Int8 a_color{};
    Int16 b_x{};
    Int16 c_y{};
};
KORIVAN_RECORD(SCMD39014, a_color, b_x, c_y);

/// A flag taken from its place, `a_type` being its colour.
struct SCMD39015 {
    Int8 a_type{};
    Int8 b_zone{};
    Int32 c_playerId{};
};
KORIVAN_RECORD(SCMD39015, a_type, b_zone, c_playerId);

struct SCMD39016 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD39016, a_result);

/// The occupation under way was broken off.
struct SCMD39017 {};
KORIVAN_RECORD(SCMD39017);

/// The opening of a flag under way was broken off.
struct SCMD39018 {};
KORIVAN_RECORD(SCMD39018);

/// The whole state of the war map. A boss field of 0 is a boss killed.
struct SCMD39019 {
    Int8 a_boss1{};
    Int8 b_boss2{};
    Int8 c_boss3{};
    Int8 d_place1{};
    std::string e_name1;
    Int8 f_place2{};
    std::string g_name2;
    Int8 h_flag1{};
    Int8 i_flag2{};
    Int8 j_flag3{};
    Int32 k_less{};
};
KORIVAN_RECORD(SCMD39019, a_boss1, b_boss2, c_boss3, d_place1, e_name1, f_place2, g_name2, h_flag1, i_flag2,
               j_flag3, k_less);

/// All three bosses are down: the strongholds open.
struct SCMD39020 {};
KORIVAN_RECORD(SCMD39020);

struct SCMDLastBattlegroundResult {
    std::string a_name;
    Int16 b_lv{};
    Int32 c_menber{};
    Int32 d_total{};
};
KORIVAN_RECORD(SCMDLastBattlegroundResult, a_name, b_lv, c_menber, d_total);

struct SCMDWeeklyRank {
    std::string a_name;
    Int16 b_lv{};
    Int32 c_total{};
    Int32 d_weeklyTotal{};
};
KORIVAN_RECORD(SCMDWeeklyRank, a_name, b_lv, c_total, d_weeklyTotal);

struct SCMDDailyPersonalRank {
    std::string a_name;
    Int8 b_classes{};
    Int32 c_lv{};
    Int32 d_numberForkill{};
    Int32 e_numberForDead{};
    Int32 f_numberForFlag{};
    Int32 g_numberForCore{};
    Int32 h_battlegroundPoint{};
};
KORIVAN_RECORD(SCMDDailyPersonalRank, a_name, b_classes, c_lv, d_numberForkill, e_numberForDead,
               f_numberForFlag, g_numberForCore, h_battlegroundPoint);

/// The three rank lists: the last war by guild, this week's merit by guild, the day's merit by player.
struct SCMD39021 {
    std::vector<SCMDLastBattlegroundResult> a_last;
    std::vector<SCMDWeeklyRank> b_weekly;
    std::vector<SCMDDailyPersonalRank> c_daily;
};
KORIVAN_RECORD(SCMD39021, a_last, b_weekly, c_daily);

/// A dropped flag is gone.
struct SCMD39022 {
    Int16 b_x{};
    Int16 c_y{};
    Int8 d_color{};
};
KORIVAN_RECORD(SCMD39022, b_x, c_y, d_color);

/// The war has started; the seconds its icon counts down.
struct SCMD39023 {
    Int32 a_less{};
};
KORIVAN_RECORD(SCMD39023, a_less);

/// The player's merit points.
struct SCMD39024 {
    Int32 a_total{};
};
KORIVAN_RECORD(SCMD39024, a_total);

struct SCMD39025 {
    Int16 a_result{};
    std::string b_exp;
    std::string c_numberForSprite;
};
KORIVAN_RECORD(SCMD39025, a_result, b_exp, c_numberForSprite);

/// The sign-up is open; the seconds its icon counts down.
struct SCMD39029 {
    Int32 less{};
};
KORIVAN_RECORD(SCMD39029, less);

/// The rows of the rank window, `id` being the place in the sorted list, from 1.
struct LastBattlegroundResult : SCMDLastBattlegroundResult {
    unsigned id = 0;
};
struct WeeklyRank : SCMDWeeklyRank {
    unsigned id = 0;
};
struct DailyPersonalRank : SCMDDailyPersonalRank {
    unsigned id = 0;
};

} // namespace korivan
