/// The wire records of demon sealing (module 28).
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// A stack: an item instance and its number of pieces.
struct SCMDSealItem {
    int a_itemId = 0;
    Int16 b_total{};
};
KORIVAN_RECORD(SCMDSealItem, a_itemId, b_total);

/// A stack of winnings or of the seal warehouse.
struct SCMDSealItemData {
    int a_itemId = 0;
    Int16 b_total{};
    int c_typeId = 0;
    std::string d_name{};
};
KORIVAN_RECORD(SCMDSealItemData, a_itemId, b_total, c_typeId, d_name);

/// One server-wide win; the list is ordered by `a_aid`.
struct SCMDSealRecordInfo {
    int a_aid = 0;
    int a_playerId = 0;
    int b_itemId = 0;
    int b_typeId = 0;
    Int16 c_type{}; ///< the tier, 1 to 4
    std::string d_playerName{};
    std::string e_itemName{};
};
KORIVAN_RECORD(SCMDSealRecordInfo, a_aid, a_playerId, b_itemId, b_typeId, c_type, d_playerName, e_itemName);

/// Asks for the server-wide win records.
struct CCMD28001 {};
KORIVAN_RECORD(CCMD28001);

struct SCMD28001 {
    std::vector<SCMDSealRecordInfo> a_records{};
};
KORIVAN_RECORD(SCMD28001, a_records);

/// A draw: the tier 1 to 4 and the count code, 1 for one, 2 for ten, 3 for fifty draws.
struct CCMD28002 {
    Int16 a_sealType{};
    Int16 b_total{};
};
KORIVAN_RECORD(CCMD28002, a_sealType, b_total);

struct SCMD28002 {
    static constexpr int kFailed = 0;
    static constexpr int kDone = 1;
    static constexpr int kTooLittleGold = 2;
    static constexpr int kNoRoom = 3;
    static constexpr int kTooFast = 4;
    static constexpr int kLevelTooLow = 5;
    static constexpr int kCrossServer = 6;

    Int16 a_result{};
    Int16 b_type{};
    std::vector<SCMDSealItemData> c_records{};
};
KORIVAN_RECORD(SCMD28002, a_result, b_type, c_records);

/// Asks for the warehouse contents.
struct CCMD28003 {};
KORIVAN_RECORD(CCMD28003);

struct SCMD28003 {
    std::vector<SCMDSealItemData> a_records{};
};
KORIVAN_RECORD(SCMD28003, a_records);

/// Moves one stack to the bag; `c_index` is its icon's place in the warehouse grid.
struct CCMD28004 {
    int a_itemId = 0;
    Int16 b_total{};
    Int16 c_index{};
};
KORIVAN_RECORD(CCMD28004, a_itemId, b_total, c_index);

/// The outcome of a move, drop or move of everything: 0 failed, 1 done, 2 no room in the bag.
struct SCMD28005 {
    static constexpr int kFailed = 0;
    static constexpr int kDone = 1;
    static constexpr int kNoRoom = 2;

    Int16 a_result{};
};
KORIVAN_RECORD(SCMD28005, a_result);

/// The outcome of a move, with the `c_index` of its request; its codes are those of `SCMD28005`.
struct SCMD28004 {
    Int16 a_result{};
    Int16 b_index{};
};
KORIVAN_RECORD(SCMD28004, a_result, b_index);

/// Drops one stack.
struct CCMD28005 {
    int a_itemId = 0;
    Int16 b_total{};
};
KORIVAN_RECORD(CCMD28005, a_itemId, b_total);

/// Drops everything.
struct CCMD28006 {};
KORIVAN_RECORD(CCMD28006);

struct SCMD28006 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD28006, a_result);

/// Moves everything to the bag.
struct CCMD28007 {};
KORIVAN_RECORD(CCMD28007);

struct SCMD28007 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD28007, a_result);

/// Asks for the free places of the warehouse.
struct CCMD28008 {};
KORIVAN_RECORD(CCMD28008);

struct SCMD28008 {
    Int16 a_last{};
};
KORIVAN_RECORD(SCMD28008, a_last);

} // namespace korivan
