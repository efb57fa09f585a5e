/// The field that the player's last press took the keys from, as a tap on a HUD button between two words
/// typed into the chat: the window that the tap opens gives the keys back to it as it goes.
#pragma once

#include "base/Instances.hpp"
#include "display/InteractiveObject.hpp"

namespace korivan {

struct FocusTakenByPress : Object, Single<FocusTakenByPress> {
    /// Set by each press: the field it took the keys from, or nothing. What the player gives the keys to
    /// next, as the map they tap, ends it; the game taking them back on its own between a press and its
    /// release does not.
    Weak<InteractiveObject> field;
};

} // namespace korivan
