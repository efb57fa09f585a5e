/// Alerts that may come before the game view is built, on the login screens.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class Alert;

/// Until the game view is built the stage has the design's size, not the one that alerts are fitted to: the
/// alert is shown at its own size in the middle of the design. Afterwards, and for none, nothing is done.
void placeBeforeGameView(const Ref<Alert>& alert);

} // namespace korivan
