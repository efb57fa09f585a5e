// What the daily hub's liveness page counts, the day's activities that a role has done, and the time online.
#pragma once

#include "standin/Role.hpp"

#include <array>
#include <cstdint>

namespace korivan::standin {

/// The liveness entries of the daily data file.
namespace Liveness {
constexpr int kDailyQuests = 60001;
constexpr int kMountainBoss = 60002;
constexpr int kCaveDungeon = 60003;
constexpr int kArenaChallenges = 60004;
constexpr int kQuiz = 60005;
constexpr int kEscort = 60006;
constexpr int kGodEvil = 60007;
} // namespace Liveness

/// When the role last entered the game, in the server's milliseconds: the online reward counts the time
/// since.
struct OnlineSince {
    std::int64_t at = 0;
};

/// `role.state<EarlierDays>()`: whether the role played on days before today, as a veteran has. Only such a
/// role can have missed a day's activities, whose experience 找回经验 gives back; a new role has missed none.
struct EarlierDays {
    bool played = false;
};

/// The days of the login rewards' cycle; a run of login days past the last begins a new cycle.
inline constexpr int kLoginCycleDays = 16;

/// `role.state<LoginRun>()`: the role's run of consecutive days with a login, today included, the last of
/// them, and the days of the run whose login reward has been claimed, by either button.
struct LoginRun {
    int loginDays = 0;
    std::int64_t lastLoginDay = -1;
    std::array<bool, kLoginCycleDays + 1> claimed{};
    std::array<bool, kLoginCycleDays + 1> rechargeClaimed{};
};

/// One more time today. Past the entry's count it adds nothing; an unknown entry is ignored.
void countLiveness(Role& role, int entryId);
/// The times counted today, past the entry's count too.
int livenessCount(Role& role, int entryId);

} // namespace korivan::standin
