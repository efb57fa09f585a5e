/// The dialog that the back key opens before the world is on screen.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class ExitShow : public Sprite {
public:
    ExitShow();

    /// Above everything on the top layer, in the middle of the stage.
    void show();
};

} // namespace korivan
