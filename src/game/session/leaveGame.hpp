/// The way out of the program.
#pragma once

namespace korivan {

/// Tells the share service, then quits.
void leaveGame();

} // namespace korivan
