/// The pickers under a chat input, for any window with an input of its own. Their holder shows and hides
/// them, and hears `FaceEvent::INSERT_FACE` and `FaceEvent::INSERT_REPLY` from them.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class Sprite;

Ref<Sprite> makeFacePanel();
/// The ready-made texts from `first` up to, not including, `end`.
Ref<Sprite> makeReplyPanel(int first, int end);

} // namespace korivan
