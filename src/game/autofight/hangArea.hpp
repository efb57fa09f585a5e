/// The way into the high-experience area.
#pragma once

#include "game/daily/records.hpp"

namespace korivan {

/// To the NPC who guards the area, for a transfer stone.
inline constexpr CCMD30091 kTeleportToHangArea{.a_type = 1, .b_id = 20902, .c_moneyType = 3};

} // namespace korivan
