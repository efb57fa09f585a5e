/*
 * Centres one clip on the stage area and plays it only between showOn and hide, after which it
 * rests on frame 1.
 */
#include "game/login/view/LoginWait.hpp"

#include "display/MovieClip.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"

namespace korivan {

LoginWait::LoginWait() : clip_(placeSymbol<MovieClip>(*this, "dengluzhong")) {
    clip_->gotoAndStop(1);
    setTouchable(false);
    // Subtracting the centre of the bounds also suits art whose origin is not its top left corner.
    move(Rect(0, 0, AssetManagement::pw, AssetManagement::pH).center() - localBounds().center());
}

void LoginWait::showOn(DisplayObjectContainer& screen) {
    screen.addChild(this);
    clip_->gotoAndPlay(1);
}

void LoginWait::hide() {
    removeFromParent();
    clip_->gotoAndStop(1);
}

} // namespace korivan
