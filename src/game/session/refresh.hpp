/// Starts the game again at the server list, as "刷新" asks of the player.
#pragma once

namespace korivan {

/// Does nothing before the application root has started.
void refreshGame();

} // namespace korivan
