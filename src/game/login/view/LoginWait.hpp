/// The animation that plays in the middle of a login screen while a request is out. It takes no input.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MovieClip;

class LoginWait : public Sprite {
public:
    LoginWait();

    /// On top, from its first frame.
    void showOn(DisplayObjectContainer& screen);
    void hide();

private:
    Ref<MovieClip> clip_;
};

} // namespace korivan
