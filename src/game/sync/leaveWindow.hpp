/// A dungeon leave window of a feature's own, apart from the one the scene controller keeps.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class PopContainer;

/// Made and fitted to the screen; its "离开" button leaves the dungeon it is shown for.
Ref<PopContainer> makeLeaveWindow();
/// Shows the window for that dungeon, its label counting down from 20.
void offerToLeave(PopContainer& window, int dungeonId);

} // namespace korivan
