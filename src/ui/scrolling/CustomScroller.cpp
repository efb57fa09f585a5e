/*
 * Drags and glides a content inside a clipped canvas. A press hands the finger's position to
 * `motion_`, listens to the stage for moves and the release, and starts a step on every frame.
 * Moves feed `motion_`; after the release the steps go on until it reports rest, and `step` then
 * takes itself off the frame list.
 */
#include "ui/scrolling/CustomScroller.hpp"

#include "core/RenderManager.hpp"
#include "display/Stage.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTopInset = 10;

} // namespace

void CustomScroller::setTarget(const Ref<Sprite>& content, int width, int height) {
    removeChild(canvas_);
    canvas_ = add<Sprite>();
    canvas_->setButtonMode(true);
    canvas_->addEventListener(MouseEvent::MOUSE_DOWN, this, &CustomScroller::onPress);
    canvasWidth_ = width;
    // `setSheight` draws with `canvasWidth_` and on `canvas_`, so both must be set before it.
    setSheight(height);
    content_ = content;
    content_->setButtonMode(true);
    canvas_->addChild(content_);
}

void CustomScroller::setSheight(int height) {
    canvasHeight_ = height;
    if (canvas_) {
        // A height of 200 shows the content from y -10 to 190. Before `setTarget` has made a
        // canvas, the height is only stored.
        const Rect window(0, -kTopInset, canvasWidth_, canvasHeight_);
        canvas_->graphics().clear().fillRect(window, 0x000000, 0);
        canvas_->setScrollRect(window);
    }
}

/// Each scroller has a name of its own, so that several can glide at once.
std::string CustomScroller::stepName() const {
    // `start` and `stop` must build the same name, or the step would never be removed; the
    // object's address serves for both.
    return fmt::format("CustomScroller {}", fmt::ptr(this));
}

void CustomScroller::start() {
    RenderManager::getInstance().addFrame(stepName(), {this, &CustomScroller::step});
}

void CustomScroller::stop() {
    RenderManager::getInstance().removeFrame(stepName());
}

void CustomScroller::reset() {
    motion_.halt();
    if (content_) {
        content_->setY(0);
    }
}

void CustomScroller::onPress(const MouseEvent& event) {
    // A second press during a drag is ignored, so it cannot restart the motion.
    if (motion_.isPressed() || !content_) {
        return;
    }
    // Positions are measured in the scroller, which stays still, and not in the content, which
    // moves under the finger.
    motion_.press(*content_, globalToLocal(event.stagePoint()).y);
    Stage& stage = Stage::getInstance();
    // The stage is used because the finger may leave the canvas during a drag, and its release
    // must still be noticed.
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &CustomScroller::onMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &CustomScroller::onRelease);
    start();
}

void CustomScroller::onMove(const MouseEvent& event) {
    if (content_) {
        motion_.follow(*content_, globalToLocal(event.stagePoint()).y);
    }
}

void CustomScroller::onRelease() {
    motion_.release();
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &CustomScroller::onMove);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &CustomScroller::onRelease);
}

void CustomScroller::step() {
    // Without a content the first test already stops the stepping, and `motion_` is not asked.
    if (!content_ || motion_.step(*content_, canvasHeight_)) {
        stop();
    }
    if (motion_.moving()) {
        dispatchEvent(SCROLL);
    }
}

void CustomScroller::dispose() {
    // Keeps the object alive to the end of this method, even if the removals below drop the last
    // other reference.
    const Ref<CustomScroller> self = this;
    // Called for its clean-up: a scroller disposed in the middle of a drag must not leave its
    // listeners on the stage.
    onRelease();
    stop();
    removeChildren();
    if (content_) {
        content_->removeChildren();
        content_->removeFromParent();
    }
    content_ = canvas_ = nullptr;
}

} // namespace korivan
