/// The wire records of the trade between two players. The requests 18005, 18007 and 18008 have no body.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// What is offered, and for money the currency, which travels in place of the item's id.
namespace TradeOffer {
inline constexpr int kMoney = 1;
inline constexpr int kItem = 2;
inline constexpr int kGold = 1;
inline constexpr int kCopper = 2;
} // namespace TradeOffer

/// Invites a player.
struct CCMD18000 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD18000, a_id);

/// The outcome of inviting.
struct SCMD18000 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD18000, a_result);

/// A player invites the own role.
struct SCMD18001 {
    Int32 a_playerId{};
    std::string b_name{};
    Int16 c_playerLevel{};
};
KORIVAN_RECORD(SCMD18001, a_playerId, b_name, c_playerLevel);

/// Answers an invitation.
struct CCMD18002 {
    static constexpr int kRefuse = 0;
    static constexpr int kAccept = 1;

    Int16 a_result{};
    Int32 b_playerId{};
};
KORIVAN_RECORD(CCMD18002, a_result, b_playerId);

/// The outcome of answering.
struct SCMD18002 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD18002, a_result);

/// Offers an item or money.
struct CCMD18003 {
    Int16 a_type{};
    Int32 b_itemId{};
    Int32 c_number{};
    Int32 d_typeId{}; ///< 0 for money
};
KORIVAN_RECORD(CCMD18003, a_type, b_itemId, c_number, d_typeId);

/// The outcome of an offer.
struct SCMD18003 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD18003, a_result);

/// The partner offered an item or money.
struct SCMD18004 {
    Int16 a_type{};
    Int32 b_itemId{};
    Int32 c_number{};
    Int32 d_typeId{};
};
KORIVAN_RECORD(SCMD18004, a_type, b_itemId, c_number, d_typeId);

/// The partner locked their offer.
struct SCMD18006 {};
KORIVAN_RECORD(SCMD18006);

/// The partner cancelled.
struct SCMD18007 {};
KORIVAN_RECORD(SCMD18007);

/// The trade begins, with this partner.
struct SCMD18009 {
    Int32 a_id{};
    std::string b_name{};
};
KORIVAN_RECORD(SCMD18009, a_id, b_name);

/// The invited player refused.
struct SCMD18010 {
    Int32 a_id{};
    std::string b_name{};
};
KORIVAN_RECORD(SCMD18010, a_id, b_name);

/// The outcome of the trade.
struct SCMD18011 {
    static constexpr int kFailed = 0;
    static constexpr int kDone = 1;
    static constexpr int kOwnBagFull = 2;
    static constexpr int kPartnerBagFull = 3;
    static constexpr int kAnomaly = 4;
    static constexpr int kItemsChanged = 5;

    Int16 a_result{};
};
KORIVAN_RECORD(SCMD18011, a_result);

/// Takes an item back.
struct CCMD18012 {
    Int32 a_itemId{};
    Int32 b_number{};
    Int32 c_typeId{};
};
KORIVAN_RECORD(CCMD18012, a_itemId, b_number, c_typeId);

/// The outcome of taking an item back.
struct SCMD18012 {
    Int16 a_result{};
};
KORIVAN_RECORD(SCMD18012, a_result);

/// The partner took an item back.
struct SCMD18013 {
    Int32 a_itemId{};
    Int32 b_number{};
    Int32 c_typeId{};
};
KORIVAN_RECORD(SCMD18013, a_itemId, b_number, c_typeId);

} // namespace korivan
