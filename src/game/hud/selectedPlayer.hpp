/// The player that the selected-player panel shows, for features that act on them.
#pragma once

#include <string>

namespace korivan {

/// Empty while the panel is not on screen or shows no player with an id and a name.
std::string selectedPlayerName();
/// The id of the player that the panel was last given, 0 for none.
int selectedPlayerId();
/// Forgets the selected player and takes the panel away.
void deselectPlayer();

} // namespace korivan
