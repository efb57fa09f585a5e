/// The wire records of the meridian commands (module 25).
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Reminds the player of the meridians.
struct SCMD25010 {
    Int8 a_id{};
};
KORIVAN_RECORD(SCMD25010, a_id);

/// Another text for the reminder.
struct SCMD25011 {
    std::string a_info{};
};
KORIVAN_RECORD(SCMD25011, a_info);

/// Asks for one meridian of a player.
struct CCMD25030 {
    Int32 a_playerId{};
    Int16 b_meridianId{};
};
KORIVAN_RECORD(CCMD25030, a_playerId, b_meridianId);

struct SCMD25030 {
    Int32 a_playerId{};
    Int16 b_mId{};
    Int16 c_currLev{};    ///< 0 = not opened
    Int16 d_linggen{};    ///< the acupoint value, 0 to 100
    Int16 e_breach{};     ///< the breakthrough value
    Int16 f_effect{};     ///< the bonus now
    Int16 g_nextEffect{}; ///< the bonus at the next level
    Int32 h_stepTime{};   ///< what is left of a running step; 0 = none
};
KORIVAN_RECORD(SCMD25030, a_playerId, b_mId, c_currLev, d_linggen, e_breach, f_effect, g_nextEffect,
               h_stepTime);

/// Asks for all meridians of a player.
struct CCMD25020 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD25020, a_id);

struct SCMD25020 {
    std::vector<SCMD25030> mer_array{};
};
KORIVAN_RECORD(SCMD25020, mer_array);

/// Starts the timed step to a meridian's next level.
struct CCMD25040 {
    Int16 a_id{};
};
KORIVAN_RECORD(CCMD25040, a_id);

struct SCMD25040 {
    Int16 a_mid{};
    Int16 b_errorCode{};
    Int32 c_stepTime{};
};
KORIVAN_RECORD(SCMD25040, a_mid, b_errorCode, c_stepTime);

/// Cancels a running step.
struct CCMD25050 {
    Int16 a_id{};
};
KORIVAN_RECORD(CCMD25050, a_id);

struct SCMD25050 {
    Int16 a_mid{};
    Int16 b_errorCode{};
};
KORIVAN_RECORD(SCMD25050, a_mid, b_errorCode);

/// Speeds a running step up.
struct CCMD25060 {
    Int16 a_mid{};
    Int16 b_type{};
};
KORIVAN_RECORD(CCMD25060, a_mid, b_type);

struct SCMD25060 {
    Int16 a_mid{};
    Int16 b_errorCode{};
    Int32 c_stepTime{};
};
KORIVAN_RECORD(SCMD25060, a_mid, b_errorCode, c_stepTime);

/// Tries to raise a meridian's acupoint value.
struct CCMD25070 {
    Int16 a_mid{};
    Int8 b_type{};      ///< 1 spends a protection charm
    Int8 c_isAutoBuy{}; ///< 1 buys a missing raising charm
};
KORIVAN_RECORD(CCMD25070, a_mid, b_type, c_isAutoBuy);

struct SCMD25070 {
    /// The attempt failed and the value has fallen.
    static constexpr int kFallen = 1;
    static constexpr int kRaised = 3;

    Int16 b_mid{};
    Int16 c_errorCode{};
    Int16 d_linggen{};
    Int16 e_effect{};
    Int16 f_nextEffect{};
};
KORIVAN_RECORD(SCMD25070, b_mid, c_errorCode, d_linggen, e_effect, f_nextEffect);

/// Tries a breakthrough.
struct CCMD25090 {
    Int16 a_id{};
};
KORIVAN_RECORD(CCMD25090, a_id);

struct SCMD25090 {
    Int16 a_result{};
    Int16 b_id{};
    Int16 c_breach{};
};
KORIVAN_RECORD(SCMD25090, a_result, b_id, c_breach);

} // namespace korivan
