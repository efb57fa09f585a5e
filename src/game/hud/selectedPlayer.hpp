/// The player that the selected-player panel shows, for features that act on them.
#pragma once

#include <string>

namespace korivan {

/// Empty while the panel is not on screen or shows no player with an id and a name.
std::string selectedPlayerName();

} // namespace korivan
