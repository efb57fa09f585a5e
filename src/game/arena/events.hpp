/// Bus events of the arena.
#pragma once

#include "base/Event.hpp"

namespace korivan::ArenaEvent {

/// Asks for the arena's entrance window and shows it.
inline constexpr Event<> SHOW_UI_ARENA_VIEW{"show_ui_arena_view"};

} // namespace korivan::ArenaEvent
