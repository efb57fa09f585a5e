/// Bus events of the map window and the minimaps.
#pragma once

#include "base/Event.hpp"

namespace korivan {

namespace EventName {
inline constexpr Event<> SHOW_UI_MAP{"showUIMap"};
inline constexpr Event<> SMALLMAP_CLICK{"smallMap_click"};
/// The scene's id.
inline constexpr Event<int> SMALLWORLD_ADDNPC{"smallWorld_addNPC"};
/// The scene's id.
inline constexpr Event<int> SMALLWORLD_ADDEXIT{"smallWorld_addExit"};
inline constexpr Event<> REMOVE_MAP_FLAG{"remove_map_flag"};
inline constexpr Event<> REMOVE_WORLD_FLAG{"remove_world_flag"};
/// Whether the scene just entered is a safe one.
inline constexpr Event<bool> ENTER_FUBEN{"enter_fuben"};
} // namespace EventName

} // namespace korivan
