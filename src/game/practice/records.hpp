/// The wire records of offline practice (module 33), the paid transfer and the double-experience event.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Asks for the practice status.
struct CCMD33000 {};
KORIVAN_RECORD(CCMD33000);

/// A price is for ten minutes.
struct SCMD33000 {
    /// A run is under way, paid in gold.
    static constexpr int kRunning = 1;
    /// A run is under way, paid in copper.
    static constexpr int kAlsoRunning = 2;
    static constexpr int kIdle = 3;
    static constexpr int kLevelTooLow = 4;
    static constexpr int kOutsideMainCity = 5;

    Int8 a_type{};
    Int32 b_remainTime{}; ///< seconds
    Int16 c_totalTime{};  ///< minutes
    Int16 d_getExp{};     ///< a minute
    Int16 e_getSpirit{};  ///< a minute
    Int16 f_enableTime{}; ///< minutes still allowed today
    Int16 g_copperofHour{};
    Int16 h_goldofHour{};       ///< in hundredths
    Int16 i_copperofHourNext{}; ///< at the next level
    Int16 j_goldofHourNext{};
    Int8 k_speedTen{}; ///< gold
    Int16 l_speedSixty{};
    Int32 m_currentGold{};
    Int8 n_currentLevel{};
};
KORIVAN_RECORD(SCMD33000, a_type, b_remainTime, c_totalTime, d_getExp, e_getSpirit, f_enableTime,
               g_copperofHour, h_goldofHour, i_copperofHourNext, j_goldofHourNext, k_speedTen, l_speedSixty,
               m_currentGold, n_currentLevel);

/// Starts a run.
struct CCMD33001 {
    static constexpr int kGold = 1;
    static constexpr int kCopper = 2;

    Int8 a_type{};
    Int8 b_time{}; ///< hours
};
KORIVAN_RECORD(CCMD33001, a_type, b_time);

struct SCMD33001 {
    static constexpr int kStarted = 1;
    static constexpr int kTooLittleGold = 2;
    static constexpr int kTooLittleCopper = 3;
    static constexpr int kDayUsedUp = 4;
    static constexpr int kWrongState = 5;
    static constexpr int kOutsideMainCity = 6;
    static constexpr int kAlreadyRunning = 7;

    Int8 a_result{};
    Int32 b_remainGold{};
    Int32 c_remainCopper{};
    Int32 d_remainLockedCopper{};
    Int16 e_remainTime{}; ///< minutes
};
KORIVAN_RECORD(SCMD33001, a_result, b_remainGold, c_remainCopper, d_remainLockedCopper, e_remainTime);

/// Stops the run.
struct CCMD33002 {};
KORIVAN_RECORD(CCMD33002);

struct SCMD33002 {
    Int32 a_remainGold{};
    Int32 b_remainLockedCopper{};
};
KORIVAN_RECORD(SCMD33002, a_remainGold, b_remainLockedCopper);

/// The run is complete.
struct SCMD33003 {};
KORIVAN_RECORD(SCMD33003);

/// Speeds the run up.
struct CCMD33004 {
    static constexpr int kTenMinutes = 1;
    static constexpr int kSixtyMinutes = 2;

    Int8 a_speed{};
};
KORIVAN_RECORD(CCMD33004, a_speed);

struct SCMD33004 {
    static constexpr int kDone = 1;
    static constexpr int kTooLittleGold = 2;
    static constexpr int kNotRunning = 3;

    Int8 a_result{};
    Int32 b_remainGold{};
    Int8 c_type{}; ///< as `CCMD33004::a_speed`
};
KORIVAN_RECORD(SCMD33004, a_result, b_remainGold, c_type);

/// Asks for a paid transfer.
struct CCMD33005 {
    static constexpr int kToPractise = 1;
    static constexpr int kToMainCity = 2;
    static constexpr int kToGoddessGarden = 3;

    Int8 a_type{};
};
KORIVAN_RECORD(CCMD33005, a_type);

struct SCMD33005 {
    static constexpr int kDone = 1;
    static constexpr int kNoStone = 3;

    Int8 a_result{};
    Int32 b_remainGold{};
};
KORIVAN_RECORD(SCMD33005, a_result, b_remainGold);

/// The double-experience event is on. Times are in seconds, moments since 1970.
struct SCMD13061 {
    Int32 a_startTime{};
    Int32 b_overTime{};
    Int32 c_lessTime{};
};
KORIVAN_RECORD(SCMD13061, a_startTime, b_overTime, c_lessTime);

} // namespace korivan
