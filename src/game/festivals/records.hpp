/// The wire records of the running events, their mini-games, the festival panels and the presents.
#pragma once

#include "game/items/records.hpp"
#include "net/Record.hpp"

namespace korivan {

/// One gift of a timed present.
struct SCMD30070Node {
    int a_goodsId = 0;
    Int16 b_goodsNum{};
};
KORIVAN_RECORD(SCMD30070Node, a_goodsId, b_goodsNum);

/// The current timed present. Pushed after entering the world; asked for again after each draw.
struct SCMD30070 {
    /// With no time left, the day's series is over.
    static constexpr int kLastPresent = 6;

    Int16 a_current{};
    Int8 b_result{};   ///< read by nobody
    Int32 c_timeNum{}; ///< seconds until it can be drawn
    std::vector<SCMD30070Node> d_giftArr;
};
KORIVAN_RECORD(SCMD30070, a_current, b_result, c_timeNum, d_giftArr);

/// The result of a draw: 0 failed, 1 given, 2 the server is busy, 3 the bag is full, 4 too early.
struct SCMD30071 {
    Int16 a_result{};
    std::vector<SCMD30070Node> b_goodsArr;
};
KORIVAN_RECORD(SCMD30071, a_result, b_goodsArr);

/// A gift-card code, as typed.
struct CCMD15090 {
    std::string a_card;
};
KORIVAN_RECORD(CCMD15090, a_card);

/// The online present: 0 none to show, else the seconds until it can be claimed.
struct SCMD30900 {
    Int8 a_result{};
    Int32 b_time_stamp{};
};
KORIVAN_RECORD(SCMD30900, a_result, b_time_stamp);

/// The result of claiming the online present: 0 claimed, 1 too early, 2 all claimed today, 3 the bag is full,
/// 4 the newcomer rewards come first, 5 the item could not be given.
struct SCMD30901 {
    Int8 a_result{};
    Int32 b_time_stamp{}; ///< until the next one
    Int32 c_good_id{};
    Int8 d_is_end{}; ///< 1: none is left today
};
KORIVAN_RECORD(SCMD30901, a_result, b_time_stamp, c_good_id, d_is_end);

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

/// One wish on the bless board.
struct SCMD30016Node {
    std::string a_name;
    std::string b_blesswords;
    Int32 c_goodId{}; ///< the dream item
};
KORIVAN_RECORD(SCMD30016Node, a_name, b_blesswords, c_goodId);

/// Every wish, top first; asked for by 30016 without a body.
struct SCMD30016 {
    std::vector<SCMD30016Node> a_allBless;
};
KORIVAN_RECORD(SCMD30016, a_allBless);

/// Posts a wish.
struct CCMD30017 {
    Int32 a_goodId{};
    std::string b_blesswords;
};
KORIVAN_RECORD(CCMD30017, a_goodId, b_blesswords);

/// The result of a wish; 1 posted.
struct SCMD30017 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD30017, a_result);

/// The current riddle, asked for by 30020 without a body: 0 a system error, 1 a riddle, 2 not the riddles'
/// hours, 3 the day's riddles are used up, 4 too fast.
struct SCMD30020 {
    Int8 a_result{};
    Int32 b_dengmiId{}; ///< its number in the riddle file
    Int8 c_remainNum{}; ///< the wrong answers still allowed
    Int8 d_current{};   ///< its place in the player's day, from 1
};
KORIVAN_RECORD(SCMD30020, a_result, b_dengmiId, c_remainNum, d_current);

/// An answer, 1 to 4.
struct CCMD30021 {
    Int8 a_answerType{};
};
KORIVAN_RECORD(CCMD30021, a_answerType);

/// 0 a system error, 1 right, 2 wrong with one more chance, 3 wrong again and the riddle lost, 4 too fast,
/// 5 invalid data, 6 not the riddles' hours, 7 on to the next riddle.
struct SCMD30021 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD30021, a_result);

/// One confession of the wall.
struct SCMD30024Node {
    Int32 a_confessionId{};
    std::string b_player1Name; ///< who confessed
    std::string c_player2Name; ///< to whom
    std::string d_confession;
    Int32 e_ticketNum{}; ///< votes
};
KORIVAN_RECORD(SCMD30024Node, a_confessionId, b_player1Name, c_player2Name, d_confession, e_ticketNum);

/// The confession wall, in any order.
struct SCMD30024 {
    std::vector<SCMD30024Node> a_confessionList;
    Int32 b_tikcetNum{}; ///< shown in the header as it comes
    Int8 c_result{};     ///< read by nobody
};
KORIVAN_RECORD(SCMD30024, a_confessionList, b_tikcetNum, c_result);

/// A vote for a confession.
struct CCMD30025 {
    Int32 a_confessionId{};
};
KORIVAN_RECORD(CCMD30025, a_confessionId);

/// The result of a vote, 1 counted, and the confession's votes after it.
struct SCMD30025 {
    Int8 a_result{};
    Int32 b_confessionId{};
    Int32 c_ticketNum{};
};
KORIVAN_RECORD(SCMD30025, a_result, b_confessionId, c_ticketNum);

/// Posts a confession: the name as typed, the words trimmed.
struct CCMD30026 {
    std::string a_dreamloverName;
    std::string b_confession;
};
KORIVAN_RECORD(CCMD30026, a_dreamloverName, b_confession);

/// The result of a confession; 1 posted.
struct SCMD30026 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD30026, a_result);

/// Calls a friend by name; the server looks for the roll-call card in the caller's bag.
struct CCMD30029 {
    std::string a_playerName;
};
KORIVAN_RECORD(CCMD30029, a_playerName);

/// A friend calls the player.
struct SCMD30029 {
    std::string a_playerName; ///< the caller
};
KORIVAN_RECORD(SCMD30029, a_playerName);

/// The called player's answer: 1 accept, 2 reject, with the caller's name as it came.
struct CCMD30030 {
    static constexpr int kAccept = 1;
    static constexpr int kReject = 2;

    Int16 a_choice{};
    std::string b_playerName;
};
KORIVAN_RECORD(CCMD30030, a_choice, b_playerName);

/// The outcome of a roll call, told to the caller: 1 accepted, 2 rejected, 3 to 10 refused.
struct SCMD30030 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30030, a_result);

/// A lucky player of the last period.
struct SCMD30031Node {
    std::string a_name;
};
KORIVAN_RECORD(SCMD30031Node, a_name);

/// The number guessing of the day, asked for by 30031 without a body.
struct SCMD30031 {
    Int8 a_result{};        ///< read by nobody
    Int32 b_totalMoney{};   ///< the prize pool in bound copper
    Int16 c_theLuckyNum{};  ///< 0 until it is drawn
    Int16 d_myResultNumb{}; ///< 0 until the player takes part
    Int8 e_lingquState{};   ///< 0 to 3 the digits matched, not yet claimed; 4 to 6 one to three, claimed
    Int32 f_rewardMoney{};
    std::vector<SCMD30031Node> g_lastLuckyPlayerNames;
};
KORIVAN_RECORD(SCMD30031, a_result, b_totalMoney, c_theLuckyNum, d_myResultNumb, e_lingquState, f_rewardMoney,
               g_lastLuckyPlayerNames);

/// Taking part, asked for by 30032 without a body: 0 a system error, 1 taken part, 2 not the event's time,
/// 3 the level is too low, 4 outside 18:00 to 19:00, 5 taken part already.
struct SCMD30032 {
    Int8 a_result{};
    Int16 b_myResultNumb{};
};
KORIVAN_RECORD(SCMD30032, a_result, b_myResultNumb);

/// The lucky number, pushed when it is drawn.
struct SCMD30033 {
    Int16 a_systemResult{};
};
KORIVAN_RECORD(SCMD30033, a_systemResult);

/// A claim, asked for by 30034 without a body: 0 a system error, 1 claimed, 2 not taken part, 3 too soon,
/// 4 claimed already. Push 30035, without a body, says that a reward waits.
struct SCMD30034 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD30034, a_result);

/// Opens a wheel of a wheel item.
struct CCMD30018 {
    Int32 a_goodId{};     ///< the bag item
    Int32 b_goodTypeId{}; ///< 31229 or 28750
};
KORIVAN_RECORD(CCMD30018, a_goodId, b_goodTypeId);

/// An opened wheel: 0 a system error, 1 a fresh wheel, 2 no such item, 3 spun and not yet taken, 4 too fast.
struct SCMD30018 {
    static constexpr int kFresh = 1;
    static constexpr int kSpunNotTaken = 3;

    Int32 a1_goodId{};
    Int32 a2_goodTypeId{};
    Int8 b_result{};
    Int32 c_goodId{}; ///< the prize: always on the anniversary wheel, on the other once spun
};
KORIVAN_RECORD(SCMD30018, a1_goodId, a2_goodTypeId, b_result, c_goodId);

/// Spins a wheel; the type is the chosen category counted from 1, or 6 for the anniversary wheel.
struct CCMD30019 {
    Int32 a_goodId{};
    Int32 b_goodTypeId{};
    Int8 c_type{};
};
KORIVAN_RECORD(CCMD30019, a_goodId, b_goodTypeId, c_type);

/// A spin: 0 a system error, 1 a prize drawn, 2 no such item, 3 spun already, 4 too fast, 5 invalid data.
struct SCMD30019 {
    Int32 a_goodId{};     ///< read by nobody
    Int32 b_goodTypeId{}; ///< read by nobody
    Int8 c_gotGoodType{}; ///< read by nobody
    Int8 d_result{};
    Int32 e_goodId{};
};
KORIVAN_RECORD(SCMD30019, a_goodId, b_goodTypeId, c_gotGoodType, d_result, e_goodId);

/// Enters the recharge blessing, or spins its wheel (the free spin and every paid one).
struct CCMD15098 {
    static constexpr int kEnter = 1;
    static constexpr int kSpin = 2;

    Int8 a_type{};
};
KORIVAN_RECORD(CCMD15098, a_type);

/// A blessing's state: the multiple got, in tenths (10 none, 20 double), and the gold of the next spin (0 the
/// free one, 111 none left).
struct SCMD15098 {
    /// A paid spin refused for want of the gold that it costs.
    static constexpr int kTooLittleGold = 3;

    Int8 a_type{};
    Int8 b_result{};
    Int8 c_MutipleNum{};
    Int8 d_goldNum{};
};
KORIVAN_RECORD(SCMD15098, a_type, b_result, c_MutipleNum, d_goldNum);

// The festival panels and the server-opening event.

/// Asks for a page of the server-opening event: 1 the VIP-card gift, 2 the career equipment.
struct CCMD30088 {
    Int16 a_type{};
};
KORIVAN_RECORD(CCMD30088, a_type);

/// A page of the server-opening event: whether its gift is claimed (1) and how much the player has recharged.
struct SCMD30088 {
    Int16 a_type{};
    Int8 b_state{};
    int c_chargeNum = 0;
};
KORIVAN_RECORD(SCMD30088, a_type, b_state, c_chargeNum);

/// Claims a gift of the server-opening event, by the kind of `CCMD30088`.
struct CCMD30089 {
    Int16 a_type{};
};
KORIVAN_RECORD(CCMD30089, a_type);

/// 1 claimed, 2 less than 100 recharged, 3 the bag is full, 4 already claimed, 5 busy, 6 the event is over,
/// 7 less than 1000 recharged, 8 bad data.
struct SCMD30089 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD30089, a_result);

/// The request 15097 has no body; its reply is the detail of the career equipment that the server-opening
/// event gives, in the layout of every item detail.
using SCMD15097 = SCMD15000;

/// Asks for the state of one entry of a festival, by its request type.
struct CCMD15092 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD15092, a_type);

/// The state of one festival entry: a value (an amount, a count, a grade or a rank) and, as a rule, its claim
/// state (0 not claimable, 1 claimable, 2 claimed); some entries carry a second value there.
struct SCMD15092 {
    Int8 a_type{};
    int b_state = 0;
    int c_lqstate = 0;
};
KORIVAN_RECORD(SCMD15092, a_type, b_state, c_lqstate);

/// Claims or exchanges the reward of one festival entry.
struct CCMD15093 {
    Int8 a_type{};
};
KORIVAN_RECORD(CCMD15093, a_type);

/// 0 failed, 1 claimed, 2 conditions not met, 3 the bag is full, 4 not enough items, 5 outside the event's
/// time, 6 exchanged.
struct SCMD15093 {
    Int8 a_type{};
    Int8 b_result{};
};
KORIVAN_RECORD(SCMD15093, a_type, b_result);

} // namespace korivan
