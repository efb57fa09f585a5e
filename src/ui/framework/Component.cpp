/*
 * Keeps a declared size apart from what the children measure, and gathers repeated draw() calls
 * into one layout() on the next frame, after which DRAW bubbles. Joining the stage lays out at
 * once, without that event.
 */
#include "ui/framework/Component.hpp"

#include "display/Shape.hpp"
#include "ui/DisplayObjectManager.hpp"
#include "ui/framework/SkinManager.hpp"

namespace korivan::framework {

Component::Component(double startWidth, double startHeight)
    : background_(add<Shape>()), startSize_(startWidth, startHeight) {
    resize(startWidth, startHeight);
    addEventListener(ADDED_TO_STAGE, this, &Component::updateNow);
}

void Component::resize(double width, double height) {
    width_ = width;
    height_ = height;
    background_->graphics().clear().fillRect({0, 0, width, height}, 0xFFFFFF, 0);
}

void Component::setSize(double width, double height) {
    resize(width, height);
    draw();
}

void Component::draw() {
    addEventListener(ENTER_FRAME, this, &Component::onFrame);
}

void Component::onFrame() {
    // Taken off before layout(), so that a draw() called from there books another frame instead of
    // being undone here.
    removeEventListener(ENTER_FRAME, this, &Component::onFrame);
    layout();
    bubbleEvent(DRAW);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    DisplayObjectManager::setEnbled(this, enabled);
}

void Component::setScaleMode(std::string mode) {
    scaleMode_ = std::move(mode);
    draw();
}

void Component::takeSkin(const std::string& symbol) {
    skin_ = SkinManager::getSkin(symbol);
    skinName_ = symbol;
}

void Component::setSkin(const std::string& symbol) {
    takeSkin(symbol);
    // The background leaves with the other children, but background_ still holds it, so resize()
    // can go on drawing on it.
    removeChildren();
    addChild(skin_);
}

} // namespace korivan::framework
