/// Where the HUD draws over the world.
#pragma once

#include "base/geometry.hpp"

#include <vector>

namespace korivan {

/// Each picture and each text with words that the HUD's layers show, on the stage: the presents, the bottom
/// panel with the chat, the strip and the quest tracker, the guide's marks, and the tray with its cards and
/// notices. A mask is not drawn and is left out.
std::vector<Rect> drawnHudPieces();

} // namespace korivan
