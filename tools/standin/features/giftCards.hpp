// The gift cards that the stand-in knows: the newcomer card that its web page hands out, and who used it.
#pragma once

#include "standin/Role.hpp"

#include <string_view>

namespace korivan::standin {

/// What the newcomer-card page of the web API gives every player.
inline constexpr std::string_view kNewcomerCard = "XINSHOU2024";

bool hasUsedNewcomerCard(Role& role);

} // namespace korivan::standin
