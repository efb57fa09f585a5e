/// Where the HUD draws over the world.
#pragma once

#include "base/geometry.hpp"

#include <vector>

namespace korivan {

class DisplayObject;

/// Each picture and each text with words that the HUD's layers show, on the stage: the presents, the bottom
/// panel with the chat, the strip and the quest tracker, the guide's marks, and the tray with its cards and
/// notices. A mask is not drawn and is left out.
std::vector<Rect> drawnHudPieces();

/// The same for the parts of the HUD that stand on the screen all the time: the message layer's notices and
/// toasts, which come and go by themselves, are left out; the tray's row of requests and its cards are not.
std::vector<Rect> drawnStandingHudPieces();

/// The same for one branch of the display, as an actor in the world with its figure and its name.
std::vector<Rect> drawnPieces(const DisplayObject& branch);

} // namespace korivan
