// What a trade run pays, for the features that pay one again.
#pragma once

#include "standin/GameServer.hpp"

#include <optional>

namespace korivan::standin {

/// The trade token of each caravan colour, 4 white to 7 purple.
inline constexpr int kWhiteCaravan = 4;
inline constexpr int kPurpleCaravan = 7;
inline constexpr int kWhiteTradeToken = 28406;

/// The experience and spirit power of one run.
struct TradeRunReward {
    int experience = 0;
    int spirit = 0;
};

/// What a run of the caravan colour pays at the level, from the reward table of `business.xml` that the
/// caravan window shows; nothing for a level outside its bands or a colour outside 4 to 7.
std::optional<TradeRunReward> tradeRunReward(GameServer& server, int level, int colour);

} // namespace korivan::standin
