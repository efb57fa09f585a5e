/*
 * Turns finger travel into a content's y and a leftover speed. A press records both starting
 * places, moves place the content by its total travel, and each frame's step lets the speed die
 * down while held, or applies it with the spring once released. Speed outlives the release, so the
 * glide needs step to go on being called.
 */
#include "ui/scrolling/DragMotion.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kLeastSpeed = 0.5;

} // namespace

void DragMotion::press(const DisplayObject& content, double fingerY) {
    mouseDown_ = true;
    mouseDownY_ = content.y();
    pressedAt_ = lastAt_ = fingerY;
}

void DragMotion::follow(DisplayObjectContainer& content, double fingerY) {
    // Counted from the press, so cut fractions never add up: y -40 pressed at 100 and dragged to
    // 130 gives -10.
    content.setY(std::trunc(mouseDownY_ + fingerY - pressedAt_));
    velocity_ += (fingerY - lastAt_) * SPEED_SPRINGNESS;
    lastAt_ = fingerY;
    tapGuard_.fingerMoved(&content, fingerY - pressedAt_);
}

void DragMotion::release() {
    mouseDown_ = false;
    tapGuard_.release();
}

bool DragMotion::step(DisplayObject& content, double canvasHeight) {
    moving_ = std::abs(velocity_) >= kLeastSpeed;
    if (mouseDown_) {
        // Holding the finger still halves the speed every frame, so a late release hardly glides.
        velocity_ *= MOUSE_DOWN_DECAY;
        return false;
    }
    // Cutting y toward zero would turn the last trace of a speed into a whole pixel every frame.
    velocity_ = moving_ ? velocity_ * DECAY : 0;
    const double y = content.y();
    // The min keeps clamp's bounds in order when the content is shorter than the canvas. With
    // canvas 300 and content 500, lowest is -200; y -240 gives a pull of 10.
    const double lowest = std::trunc(std::min(0.0, canvasHeight - content.height()));
    const double pullBack = (std::clamp(y, lowest, 0.0) - y) * BOUNCING_SPRINGESS;
    content.setY(std::trunc(y + velocity_ + pullBack));
    // A glide may have crossed an end in this very frame, after pullBack was worked out.
    const bool inBounds = content.y() >= lowest && content.y() <= 0;
    return !moving_ && pullBack == 0 && inBounds;
}

} // namespace korivan
