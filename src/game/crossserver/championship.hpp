/// The plain values that the championship's windows hand each other: a player of the bracket, a pairing of
/// two, the prize, and where a player stands in the bracket.
#pragma once

#include "game/crossserver/championshipRecords.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

/// One player of the championship bracket, made afresh from every overview.
struct BracketEntry {
    int id = 0;
    std::string name;
    int lev = 0;
    int career = 0;
    int sex = 0;
    int fight = 0;
    int popular = 0;
    std::string plat;
    int ser = 0;
    /// Zone 1 to 4 and seed 1 to 8 inside it.
    int space = 0;
    int turn = 0;
    /// The furthest round reached: 3 last 32, 4 last 16, 5 quarter-final, 6 semi-final, 7 final.
    int state = 0;
    int promotion = 0;
    /// The own bet stands on this player.
    bool isSuccess = false;

    static BracketEntry from(const SCMDPlayerSingleSer& row);
};

/// The two players of one bracket match; either may be missing.
struct ChampionshipPairing {
    std::optional<BracketEntry> data1;
    std::optional<BracketEntry> data2;
};

/// The prize of the last edition.
struct ChampionshipPrizes {
    int state = 0;
    int rank = 0;
    int score = 0;
    std::vector<SCMDGOODS> list;
};

/// The sign-up's conditions, as the championship tells a role that does not meet them.
inline constexpr const char* kSignUpConditions =
    "您不符合以下报名资格！\n    1.等级55至64级：战斗力8000以上或竞技场前10\n2.65级以上：战斗力15000以上或竞技场前5";
/// The sign-up's hours, as the main window's schedule gives them.
inline constexpr const char* kSignUpHours = "周日9:00~周一15:00进行报名";

/// The display name of a platform code.
std::string platformName(std::string_view code);

/// Where the players of a 32-seat bracket meet.
namespace Bracket {

inline constexpr int kZones = 4;
inline constexpr int kSeeds = 8;
inline constexpr int kFirstRound = 3;
inline constexpr int kFinal = 7;

/// Zone 1 to 4 and seed 1 to 8.
bool isPlaced(int zone, int seed);
/// The seed's row in its zone, from the top: seeds 1, 8, 2, 7, 3, 6, 4, 5.
int rowOfSeed(int seed);
/// The id of the match buttons of a placed player's match in round 3 to 7: "311", "421", "52", "60", "70".
std::string matchId(int round, int zone, int seed);
/// The key of a placed player's line clip of round 3 to 7: "327", "434", "532", "63", "71".
std::string lineKey(int round, int zone, int seed);

} // namespace Bracket

} // namespace korivan
