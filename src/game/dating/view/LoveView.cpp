/*
 * Builds a window that is scaled and centred but not shown, then opens, drags, raises and closes
 * it on the window layer. Opening and closing go through the virtual setIsPop, so a derived window
 * can step in, while hideWindow does the actual removal. isPop_ turns repeated calls into no-ops.
 * A press on the background starts a drag measured from where the window then stood.
 */
#include "game/dating/view/LoveView.hpp"

#include "display/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/PointerDrag.hpp"
#include "ui/place.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kCloseFromRight = 40;
constexpr double kCloseTop = 8;
/// A window may hang this far past either side, measured from its middle; the bottom keeps 50 pixels.
constexpr double kRightOverhang = 100;
constexpr double kLeftKeep = 20;
constexpr double kBottomKeep = 50;

} // namespace

LoveView::LoveView(std::string_view background) {
    background_ = placeSymbol(*this, background);
    background_->setName("background");
    background_->addEventListener(MouseEvent::MOUSE_DOWN, this, &LoveView::startDrag);
    closeButton_ = placeSymbol(*this, "love_ui_close_btn", background_->width() - kCloseFromRight, kCloseTop);
    closeButton_->setName("close");
    onTap(closeButton_, {this, [this] { setIsPop(false); }});
    setCloseButton(closeButton_);
    // Magnified with the screen as every other window is, and centred by that size.
    AssetManagement::scaleDisPlay(*this);
    move(std::floor((StageProxy::width() - width()) / 2), std::floor((StageProxy::height() - height()) / 2));
    addEventListener(MouseEvent::MOUSE_DOWN, this, &LoveView::bringToFront);
}

void LoveView::setIsPop(bool shown) {
    if (shown == isPop_) {
        return;
    }
    if (shown) {
        isPop_ = true;
        const Ref<Sprite> layer = LayerManager::windowLayer();
        if (parent().get() != layer.get()) {
            layer->addChild(this);
        }
    } else {
        hideWindow();
    }
}

void LoveView::hideWindow() {
    if (!isPop_) {
        return;
    }
    // Cleared before the removal, so that a listener calling back in finds the window already
    // closed.
    isPop_ = false;
    const Ref<Sprite> layer = LayerManager::windowLayer();
    if (layer && parent().get() == layer.get()) {
        // The layer may hold the last reference; this one keeps the window alive until the close
        // event has been raised.
        const Ref<LoveView> keep = this;
        layer->removeChild(this);
        dispatchEvent(CLOSE_LOVE_VIEW);
    }
}

void LoveView::setX(double x) {
    // With a width of 400 on a stage of 1000, half is 100, so x stays between -280 and 900: 120
    // pixels remain visible on the left, 100 on the right.
    const double half = width() / 2 - kRightOverhang;
    Sprite::setX(std::max(std::min(x, StageProxy::width() - half), half - width() + kLeftKeep));
}

void LoveView::setY(double y) {
    // The lower bound of 0 is applied last and wins, which keeps the top edge and its close button
    // from sliding above the screen.
    Sprite::setY(std::max(std::min(y, StageProxy::height() - kBottomKeep), 0.0));
}

void LoveView::startDrag(const MouseEvent& press) {
    if (!drag_) {
        drag_ = make<PointerDrag>(*LayerManager::windowLayer(), Callback<Point>{this, &LoveView::dragBy});
    }
    // dragBy adds the whole movement to this fixed start rather than to the current position, so
    // clamping at an edge builds up no error.
    dragFrom_ = {x(), y()};
    drag_->begin(press);
}

void LoveView::dragBy(Point moved) {
    if (stage() != nullptr) {
        move(dragFrom_.x + moved.x, dragFrom_.y + moved.y);
    }
}

void LoveView::bringToFront() {
    const Ref<Sprite> layer = LayerManager::windowLayer();
    // Adding a child again moves it to the top, so this is done only for a window already on the
    // layer and not yet frontmost.
    if (layer && parent().get() == layer.get() && layer->getChildIndex(this) != layer->numChildren() - 1) {
        const Ref<LoveView> keep = this;
        layer->addChild(this);
    }
}

void LoveView::dispose() {
    removeEventListeners(this);
    if (drag_) {
        drag_->end();
        drag_ = {};
    }
    if (background_) {
        background_->removeEventListeners(this);
        background_->removeFromParent();
        background_ = {};
    }
    if (closeButton_) {
        closeButton_->removeFromParent();
        closeButton_ = {};
    }
    Sprite::dispose();
}

} // namespace korivan
