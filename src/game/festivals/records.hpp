/// The wire records of the running events, their mini-games, the festival panels and the presents.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// The outcome of a gift-card code: 0 a wrong number, 1 success, 2 used, 3 not available, 4 expired, 5
/// already claimed, 6 the bag is full.
struct SCMD15090 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD15090, a_result);

// The running events, the mini-games and the presents.

/// One running activity. Times are the server clock's seconds.
struct SCMD30087Node {
    static constexpr int kKaiFu = 1;
    static constexpr int kMarch = 10;
    static constexpr int kRechargeBless = 11;
    static constexpr int kApril = 12;
    static constexpr int kLabourDay = 13;

    Int16 a_type{};
    Int8 b_activityState{}; ///< read by nobody
    Int32 c_beginTime{};
    Int32 d_endTime{};
};
KORIVAN_RECORD(SCMD30087Node, a_type, b_activityState, c_beginTime, d_endTime);

/// The running activities, in the server's order; pushed after entering the world.
struct SCMD30087 {
    std::vector<SCMD30087Node> a_activityList;
};
KORIVAN_RECORD(SCMD30087, a_activityList);

/// Enters the recharge blessing, or spins its wheel (the free spin and every paid one).
struct CCMD15098 {
    static constexpr int kEnter = 1;
    static constexpr int kSpin = 2;

    Int8 a_type{};
};
KORIVAN_RECORD(CCMD15098, a_type);

/// A blessing's state. The client reads none of it yet.
struct SCMD15098 {
    Int8 a_type{};
    Int8 b_result{};
    Int8 c_MutipleNum{};
    Int8 d_goldNum{};
};
KORIVAN_RECORD(SCMD15098, a_type, b_result, c_MutipleNum, d_goldNum);

// The festival panels and the server-opening event.

} // namespace korivan
