/*
 * Feeds mouse and frame events into a DragMotion that moves the content. A press hooks the stage's
 * move and release events and turns the drop panels off; the release undoes both. Frames reach the
 * motion only between start and stop, which can be tied to an owner's time on the stage. Following
 * the finger does not depend on those frames, but gliding and springing back do.
 */
#include "ui/scrolling/UIScrollerView.hpp"

#include "display/Stage.hpp"
#include "ui/services.hpp"

namespace korivan {
namespace {

void setDropPanelsTouchable(bool on) {
    // The service may not have been provided, in which case nothing is switched.
    if (auto* const panels = Instances::service<IDropPanels>()) {
        panels->setMousechild(on);
    }
}

} // namespace

UIScrollerView::UIScrollerView(double width, double height, const std::optional<Rect>& clip)
    : w_(width), h_(height) {
    graphics().fillRect({0, 0, w_, h_}, 0xFFFFFF, 0);
    setScrollRect(clip.value_or(Rect(0, 0, w_, h_)));
    stopDragUIScroller(true);
}

void UIScrollerView::setContent(const Ref<Sprite>& content) {
    if (content) {
        content_ = content;
        addChildAt(content_, 0);
    }
}

void UIScrollerView::moveContent(double x, double y) {
    if (content_) {
        content_->move(x, y);
    }
}

void UIScrollerView::start() {
    addEventListener(ENTER_FRAME, this, &UIScrollerView::step);
}

void UIScrollerView::stop() {
    removeEventListener(ENTER_FRAME, this, &UIScrollerView::step);
}

void UIScrollerView::initScroller(const Ref<DisplayObject>& owner) {
    owner_ = owner;
    owner->addEventListener(ADDED_TO_STAGE, this, &UIScrollerView::start);
    owner->addEventListener(REMOVED_FROM_STAGE, this, &UIScrollerView::stop);
    // An owner already on the stage has had its ADDED_TO_STAGE, so waiting for the event would
    // leave the view idle.
    if (owner->isOnStage()) {
        start();
    }
}

void UIScrollerView::stopDragUIScroller(bool on) {
    if (on) {
        addEventListener(MouseEvent::MOUSE_DOWN, this, &UIScrollerView::onPress);
    } else {
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &UIScrollerView::onPress);
    }
}

// Call this after the content has its first child: the press listener goes on the child that is at
// index 0 now, and without one nothing is hooked. The drop area goes in at index 0, beneath the
// content.
void UIScrollerView::createDrag() {
    const auto dropArea = make<Sprite>();
    dropArea->setName("over_26_bag_roller");
    dropArea->graphics().fillRect({0, 0, w_, h_}, 0xFFFFFF, 0);
    addChildAt(dropArea, 0);
    stopDragUIScroller(false);
    if (content_ && content_->numChildren() > 0) {
        content_->getChildAt(0)->addEventListener(MouseEvent::MOUSE_DOWN, this, &UIScrollerView::onPress);
    }
}

void UIScrollerView::onPress(const MouseEvent& event) {
    // A second press during a drag would reset the starting places and make the content jump.
    if (motion_.isPressed() || !content_) {
        return;
    }
    // The content is a child of this view, so the view's local coordinates are the ones its y is
    // measured in.
    motion_.press(*content_, globalToLocal(event.stagePoint()).y);
    Stage& stage = Stage::getInstance();
    // Listening on the stage keeps the drag going, and lets it end, when the finger leaves the
    // view.
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &UIScrollerView::onMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &UIScrollerView::onRelease);
    setDropPanelsTouchable(false);
}

void UIScrollerView::onMove(const MouseEvent& event) {
    // Moves skipped here are not lost: the next one let through in the same press places the
    // content by the whole distance from the press.
    if (content_ && isNeedMove) {
        motion_.follow(*content_, globalToLocal(event.stagePoint()).y);
    }
}

void UIScrollerView::onRelease() {
    // Lets dispose call this at any time without switching on panels that no drag of this view
    // switched off.
    if (!motion_.isPressed()) {
        return;
    }
    motion_.release();
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &UIScrollerView::onMove);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &UIScrollerView::onRelease);
    setDropPanelsTouchable(true);
}

void UIScrollerView::step() {
    if (content_) {
        motion_.step(*content_, h_);
    }
}

void UIScrollerView::dispose() {
    // A drag cut short must still give back the stage listeners and the drop panels.
    onRelease();
    stop();
    stopDragUIScroller(false);
    if (owner_) {
        owner_->removeEventListeners(this);
    }
    destroy();
}

void UIScrollerView::destroy() {
    removeChildren();
    graphics().clear();
    content_ = nullptr;
}

} // namespace korivan
