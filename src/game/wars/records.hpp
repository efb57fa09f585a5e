/// The wire records of the guild war, the god-evil event and the city siege.
#pragma once

#include "game/wars/godEvilRecords.hpp"
#include "game/wars/guildWarRecords.hpp"
#include "game/wars/siegeRecords.hpp"
#include "net/Record.hpp"

namespace korivan {

// The god-evil event; its replies are in godEvilRecords.hpp.

/// Enters or leaves the god-evil event.
struct CCMD39102 {
    static constexpr int kEnter = 1;
    static constexpr int kLeave = 2;

    Int8 a_stat{};
};
KORIVAN_RECORD(CCMD39102, a_stat);

} // namespace korivan
