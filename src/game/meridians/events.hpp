/// Bus events of the meridians. All others travel on `MeridianManager`.
#pragma once

#include "base/Event.hpp"

namespace korivan::EventName {

/// Opens or closes the acupoint window.
inline constexpr Event<> SHOW_MERDIAN__VIEW{"showmeridianview"};
inline constexpr Event<> SHOW_MERDIAN_SPEED_VIEW{"showmeridianspeedview"};
/// Asks for a breakthrough of the meridian with this id.
inline constexpr Event<int> MERIDIAN_BREACH{"meridian_breach"};

} // namespace korivan::EventName
