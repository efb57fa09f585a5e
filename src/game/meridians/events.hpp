/// Bus events of the meridians.
#pragma once

#include "base/Event.hpp"

namespace korivan {

namespace EventName {
inline constexpr Event<> SHOW_MERDIAN__VIEW{"showmeridianview"};
inline constexpr Event<> SHOW_MERDIAN_SPEED_VIEW{"showmeridianspeedview"};
} // namespace EventName

} // namespace korivan
