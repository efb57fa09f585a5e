/*
 * Swaps the system pointer for a skin frame that follows the mouse, and back again. `setState`
 * picks the frame by its label and runs the frame listener only while a picture is drawn.
 */
#include "game/scene/MouseCursor.hpp"

#include "display/MovieClip.hpp"
#include "display/Stage.hpp"
#include "platform/Desktop.hpp"
#include "ui/Reflection.hpp"

namespace korivan {

void MouseCursor::init() {
    // The picture lies right under the pointer and would otherwise catch the taps meant for things
    // below.
    setTouchable(false);
    addEventListener(ADDED_TO_STAGE, this, &MouseCursor::onAddedToStage);
}

void MouseCursor::onAddedToStage() {
    if (skin_) {
        return;
    }
    skin_ = Reflection::createInstance<MovieClip>("MouseSkin");
    if (skin_) {
        skin_->stop();
        addChild(skin_);
    }
    setState(NORMAL);
}

void MouseCursor::setState(std::string_view state) {
    state_ = state;
    // Without a skin the system pointer must stay visible, so this returns before hiding it.
    if (!skin_) {
        return;
    }
    const bool isDrawn = state != NORMAL;
    skin_->setVisible(isDrawn);
    Instances::require<Cursor>().setVisible(!isDrawn);
    if (isDrawn) {
        skin_->gotoAndStop(state);
        followPointer();
        addEventListener(ENTER_FRAME, this, &MouseCursor::followPointer);
    } else {
        setY(-height());
        removeEventListener(ENTER_FRAME, this, &MouseCursor::followPointer);
    }
}

void MouseCursor::followPointer() {
    if (const auto holder = parent()) {
        move(holder->mouseX(), holder->mouseY());
    }
}

} // namespace korivan
