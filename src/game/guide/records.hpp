/// The wire records of the unlock previews, the newcomer gifts and the guide's offers.
#pragma once

#include "net/Record.hpp"
#include <vector>

namespace korivan {

struct SCMD30078Node {
    Int16 a_level{};
    /// 0 until the reward has been claimed.
    Int8 b_done{};
    Int16 c_rank{};
};
KORIVAN_RECORD(SCMD30078Node, a_level, b_done, c_rank);

/// The claim state of every unlock preview.
struct SCMD30078 {
    std::vector<SCMD30078Node> a_array{};
};
KORIVAN_RECORD(SCMD30078, a_array);

/// Claims the reward of a preview.
struct CCMD30079 {
    Int32 a_rank{};
};
KORIVAN_RECORD(CCMD30079, a_rank);

struct SCMD30079 {
    enum Result { kClaimed = 1, kDataError, kLevelTooLow, kBagFull };

    Int16 a_result{};
    Int16 b_rank{};
};
KORIVAN_RECORD(SCMD30079, a_result, b_rank);

struct SCMD30084Node {
    /// The template.
    Int32 a_id{};
    Int16 b_num{};
};
KORIVAN_RECORD(SCMD30084Node, a_id, b_num);

/// The next newcomer gift. It has no items when none is left.
struct SCMD30084 {
    Int16 a_level{};
    Int8 b_enable{};
    std::vector<SCMD30084Node> c_array{};
};
KORIVAN_RECORD(SCMD30084, a_level, b_enable, c_array);

/// Claims the gift of a level.
struct CCMD30085 {
    Int16 a_level{};
};
KORIVAN_RECORD(CCMD30085, a_level);

struct SCMD30085Node {
    /// The template, of equipment or of anything else.
    Int32 a_equipId{};
};
KORIVAN_RECORD(SCMD30085Node, a_equipId);

struct SCMD30085 {
    enum Result { kClaimed = 1, kDataError, kLevelTooLow, kAlreadyClaimed, kBagFull, kBusy };

    Int16 a_result{};
    std::vector<SCMD30085Node> b_array{};
};
KORIVAN_RECORD(SCMD30085, a_result, b_array);

/// Which of the two mentoring hints to show.
struct SCMD30086 {
    enum State { kNone, kFindMaster, kTakeApprentice };

    Int8 a_state{};
};
KORIVAN_RECORD(SCMD30086, a_state);

/// An item has expired, and leaves the shortcut bar.
struct SCMD16009 {
    Int32 a_id{};
    Int32 b_typeId{};
};
KORIVAN_RECORD(SCMD16009, a_id, b_typeId);

/// Buys the flying mount of that template.
struct CCMD16010 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD16010, a_id);

struct SCMD16010 {
    enum Result { kBought = 1, kTooLittleGold, kBagFull, kBusy, kDataError };

    Int16 a_result{};
};
KORIVAN_RECORD(SCMD16010, a_result);

/// The VIP trial is over.
struct SCMD15140 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD15140, a_result);

} // namespace korivan
