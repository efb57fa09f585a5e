/// The container of everything the game shows: its children are the layers of `LayerManager`.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class GameView : public Sprite {
public:
    /// Builds the layers and registers with `GameViewManager`.
    GameView();
};

} // namespace korivan
