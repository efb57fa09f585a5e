/// The wire records of the god-evil event. The coin element lives with the coin model.
#pragma once

#include "game/wars/GodEvilGoldModel.hpp"
#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A line of speech: the speaker's code and the line.
struct SCMD39100 {
    Int8 a_typeID{};
    std::string b_msg;
};
KORIVAN_RECORD(SCMD39100, a_typeID, b_msg);

/// The event is running; its seconds left.
struct SCMD39101 {
    Int32 a_remainTime{};
};
KORIVAN_RECORD(SCMD39101, a_remainTime);

/// The holders of the soul, and the seconds until they are rewarded.
struct SCMD39103 {
    Int32 a_limitTime{};
    std::vector<std::string> b_allPlayerName;
};
KORIVAN_RECORD(SCMD39103, a_limitTime, b_allPlayerName);

struct GodEvilFightingAttack {
    Int32 a_attack{};
    std::string b_name;
};
KORIVAN_RECORD(GodEvilFightingAttack, a_attack, b_name);

/// The damage list; `a_base` counts as 100 %. The last entry is the first rank.
struct SCMD39105 {
    Int32 a_base{};
    std::vector<GodEvilFightingAttack> b_list;
};
KORIVAN_RECORD(SCMD39105, a_base, b_list);

/// The own role was beaten by this player.
struct SCMD39106 {
    std::string a_name;
};
KORIVAN_RECORD(SCMD39106, a_name);

struct SCMD39107 {
    std::vector<GodEvilGoldForSCMD> a_allGolds;
};
KORIVAN_RECORD(SCMD39107, a_allGolds);

/// Picks up the coin next to the own role.
struct CCMD39108 {
    int a_goldKey = 0;
};
KORIVAN_RECORD(CCMD39108, a_goldKey);

struct SCMD39108 {
    static constexpr int kPicked = 1;

    Int8 a_result{};
    /// Bound copper gained.
    int b_addGold = 0;
};
KORIVAN_RECORD(SCMD39108, a_result, b_addGold);

/// A coin has been taken, and by whom.
struct SCMD39109 {
    int a_goldKey = 0;
    int b_playerID = 0;
};
KORIVAN_RECORD(SCMD39109, a_goldKey, b_playerID);

/// The copper counter: 1 shows it with this total, 2 hides it.
struct SCMD39111 {
    static constexpr int kShow = 1;
    static constexpr int kHide = 2;

    Int8 a_type{};
    int b_currentCopper = 0;
};
KORIVAN_RECORD(SCMD39111, a_type, b_currentCopper);

} // namespace korivan
