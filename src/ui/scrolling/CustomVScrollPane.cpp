/*
 * Shows a masked part of a content and scrolls it by bar, wheel or finger. The bar's position is
 * what counts: wheel, drag and `update` only set it, and `onScroll` moves the content to match
 * when the bar reports a change. The content's x or y is thus the negative of that position. Wheel
 * and drag can listen on the stage, so `destroy` has to take those listeners off, after which the
 * empty references make `setContent`, `update` and `setwh` do nothing.
 */
#include "ui/scrolling/CustomVScrollPane.hpp"

#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "ui/Reflection.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kBar = ScrollBar::kThickness;
constexpr double kGapToBar = 5;
constexpr double kLineStep = 10;
constexpr double kPageStep = 2;
constexpr double kWheelStep = 6;
constexpr double kDragStep = 5;

} // namespace

CustomVScrollPane::CustomVScrollPane(double width, double height, unsigned skin, PaneDirection direction)
    : contentMask_(add<Shape>()), direction_(direction), w_(width), h_(height) {
    drawMask();
    makeScrollBar();
    scrollBar_->setVisible(false);
    // `makeScrollBar` creates and places the bar but does not add it, so that is done here. It
    // stays hidden until `update` finds an overflow.
    addChild(scrollBar_);
    setSkin(skin);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &CustomVScrollPane::onWheel);
}

void CustomVScrollPane::drawMask() {
    // The window leaves out the bar: its thickness at the bottom for `Down`, otherwise its
    // thickness and a gap of 5 from the width. If the bar were 15 thick, a pane 300 wide would
    // show 280 of its content, starting at x 15 for `Left`.
    const Rect window = direction_ == PaneDirection::Down ? Rect(0, 0, w_, h_ - kBar)
                                                          : Rect(direction_ == PaneDirection::Left ? kBar : 0,
                                                                 0, w_ - kBar - kGapToBar, h_);
    contentMask_->graphics().clear().fillRect(window, 0xFFFFFF, 0);
    // What is scrolled out of sight must not count towards the size by which a window is centred.
    setScrollRect(Rect(0, 0, w_, h_));
    if (stageWheel_) {
        // A finger must find hold between the rows too.
        graphics().clear().fillRect(window, 0xFFFFFF, 0);
    }
}

void CustomVScrollPane::makeScrollBar() {
    // The bar runs along the axis it scrolls, so its length is the pane's width for `Down` and the
    // height otherwise.
    if (direction_ == PaneDirection::Down) {
        scrollBar_ = make<ScrollBar>(ScrollBarDirection::HORIZONTAL, w_);
        scrollBar_->setY(h_ - kBar);
    } else {
        scrollBar_ = make<ScrollBar>(ScrollBarDirection::VERTICAL, h_);
        scrollBar_->setX(direction_ == PaneDirection::Right ? w_ - kBar : 0);
    }
    scrollBar_->setLineScrollSize(kLineStep);
    scrollBar_->setPageScrollSize(kPageStep);
    scrollBar_->addEventListener(ScrollEvent::SCROLL, this, &CustomVScrollPane::onScroll);
}

void CustomVScrollPane::setContent(const Ref<ScrollPaneContent>& content) {
    // `scrollBar_` is empty once the pane has been destroyed, and a content given after that is
    // ignored.
    if (!content || !scrollBar_) {
        return;
    }
    if (content_ && content_ != content) {
        // It would lose the mask to its successor and spill out of the pane.
        content_->setMask(nullptr);
        removeChild(content_);
    }
    content_ = content;
    if (direction_ == PaneDirection::Left) {
        content_->setX(kBar);
    }
    content_->setMask(contentMask_);
    // Index 0 keeps the content beneath the bar.
    addChildAt(content_, 0);
}

void CustomVScrollPane::update() {
    if (!content_) {
        return;
    }
    // Goes back to the start while the old range still holds, so that `onScroll` can bring the old
    // offset back to 0 before the range changes.
    scrollBar_->setScrollPosition(0);
    // The range is what does not fit: a content 500 high in a pane of 200 can scroll from 0 to
    // 300.
    const double overflow =
        direction_ == PaneDirection::Down ? content_->width() - w_ : content_->height() - h_;
    scrollBar_->setScrollProperties(0, 0, overflow);
    if (overflow > 0) {
        scrollBar_->setVisible(true);
    }
}

void CustomVScrollPane::setSkin(unsigned skin) {
    if (scrollBar_) {
        scrollBar_->setSkinSet(skin);
    }
}

void CustomVScrollPane::setStyle(std::string_view name, std::string_view symbol) {
    if (name != "scrollPaneBackgroundSkin") {
        return;
    }
    if (const auto background = Reflection::createInstance<DisplayObjectContainer>(symbol)) {
        // The background only decorates, so it must not take the touches.
        background->setTouchable(false);
        background->setWidth(w_);
        background->setHeight(h_);
        // Puts the background beneath all that the pane holds by now. A content set later goes to
        // index 0 as well, and so under it; call `setStyle` after `setContent`.
        addChildAt(background, 0);
    }
}

void CustomVScrollPane::setwh(double width, double height, unsigned /*skin*/, PaneDirection direction) {
    if (!scrollBar_) {
        return;
    }
    w_ = width;
    h_ = height;
    direction_ = direction;
    drawMask();
    // The old bar may still be held elsewhere through `verticalScrollBar`, so it must stop moving
    // the content.
    scrollBar_->removeEventListeners(this);
    removeChild(scrollBar_);
    // The new bar knows nothing of the content's overflow. `update` has to follow, to give it a
    // range.
    makeScrollBar();
}

void CustomVScrollPane::onScroll(const ScrollEvent& event) {
    if (!content_) {
        return;
    }
    const bool sideways = direction_ == PaneDirection::Down;
    // At either end the place is taken from the position itself, which removes any drift the added
    // deltas have left. In between, the content moves by the delta: from -50, a delta of 6 leads
    // to -56, while the end of a range of 300 gives exactly -300.
    const bool atAnEnd = event.position == 0 || event.position == scrollBar_->maxScrollPosition();
    const double place =
        atAnEnd ? 0 - event.position : (sideways ? content_->x() : content_->y()) - event.delta;
    if (sideways) {
        content_->setX(place);
    } else {
        content_->setY(place);
    }
}

void CustomVScrollPane::onWheel(const MouseEvent& event) {
    // Wheel events from the stage come from everywhere on it, so those outside the pane's
    // rectangle are dropped, as are all of them while the pane is off the stage.
    if (stageWheel_) {
        const Point at = globalToLocal(event.stagePoint());
        if (!isOnStage() || at.x < 0 || at.x > w_ || at.y < 0 || at.y > h_) {
            return;
        }
    }
    // A negative delta scrolls forward by 6, a positive one back.
    scrollBar_->setScrollPosition(scrollBar_->scrollPosition() +
                                  (event.delta < 0 ? kWheelStep : -kWheelStep));
}

void CustomVScrollPane::addedStageWheelEventListener() {
    if (!scrollBar_) {
        return;
    }
    // Without this, a turn of the wheel over the pane would be handled twice, once here and once
    // on the stage.
    removeEventListener(MouseEvent::MOUSE_WHEEL, this, &CustomVScrollPane::onWheel);
    // Must be set before `drawMask`, which fills the pane's own area only when this is true.
    stageWheel_ = true;
    drawMask();
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_WHEEL, this, &CustomVScrollPane::onWheel);
    if (!isOnStage()) {
        addEventListener(ADDED_TO_STAGE, this, &CustomVScrollPane::armDragging);
    }
}

void CustomVScrollPane::armDragging() {
    // Arms only once: being taken off the stage and added again does not run this a second time.
    removeEventListener(ADDED_TO_STAGE, this, &CustomVScrollPane::armDragging);
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_DOWN, this, &CustomVScrollPane::onPress);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &CustomVScrollPane::onRelease);
}

void CustomVScrollPane::onPress(const MouseEvent& event) {
    // A press on the bar belongs to the bar, and dragging its thumb must not drag the content too.
    if (content_ && !scrollBar_->contains(event.targetAs<DisplayObject>())) {
        startY_ = std::trunc(mouseY());
        addEventListener(MouseEvent::MOUSE_MOVE, this, &CustomVScrollPane::onMove);
    }
}

void CustomVScrollPane::onMove() {
    const double distance = std::trunc(mouseY()) - startY_;
    const double before = scrollBar_->scrollPosition();
    // Each move event scrolls by a fixed 5, and only the side of the press point decides the
    // direction. Pressed at 100 with the finger now at 80, the distance is -20 and the position
    // grows by 5.
    scrollBar_->setScrollPosition(before + (distance < 0 ? kDragStep : -kDragStep));
    // The guard hears of the finger only if the bar really moved, so a drag against the end of the
    // range is not reported.
    if (content_ && scrollBar_->scrollPosition() != before) {
        tapGuard_.fingerMoved(content_, distance);
    }
}

void CustomVScrollPane::onRelease() {
    // Runs for every release on the stage, so a drag also ends when the finger is lifted outside
    // the pane.
    tapGuard_.release();
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &CustomVScrollPane::onMove);
}

void CustomVScrollPane::destroy() {
    onRelease();
    // The stage outlives the pane and would go on calling it.
    Stage::getInstance().removeEventListeners(this);
    removeEventListeners(this);
    if (scrollBar_) {
        scrollBar_->removeEventListeners(this);
    }
    if (content_) {
        // The content may be used elsewhere afterwards, so it must not keep this pane's mask.
        content_->setMask(nullptr);
    }
    removeChildren();
    graphics().clear();
    content_ = nullptr;
    scrollBar_ = nullptr;
    contentMask_ = nullptr;
}

} // namespace korivan
