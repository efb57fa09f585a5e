/// Events of the trade between two players.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

struct TradePartner {
    int id = 0;
    std::string name{};
};

struct TradeMoney {
    int type = 0;
    int number = 0;
};

namespace EventName {
/// Proposes a trade.
inline constexpr Event<TradePartner> CCMD_18000{"roleTrandeSend"};
/// Accepts a proposed trade.
inline constexpr Event<TradePartner> CCMD_18001{"roleTrandeAccept"};
/// This and the following are raised by the trade window on itself.
inline constexpr Event<> TRANSACTION_EXECUTE{"transactionExecute"};
inline constexpr Event<> TRANSACTION_LOCK{"transactionLock"};
/// The item's id.
inline constexpr Event<int> TRANSACTION_PUTIN{"transactionPutIn"};
/// The item's id.
inline constexpr Event<int> TRANSACTION_PULLOUT{"transactionPullOut"};
inline constexpr Event<TradeMoney> TRANSACTION_MONEY{"transactionMoney"};
} // namespace EventName

} // namespace korivan
