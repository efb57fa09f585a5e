/*
 * Holds the children in a content sprite inside a clipping sprite, and scrolls by moving the
 * content against the bars' positions. A drawing pass runs the current ILayout first and then, if
 * bars are wanted, drawScrollBar(), which measures the arranged content, sets the clip and places
 * the bars. The bars become children only while they are needed.
 */
#include "ui/framework/Container.hpp"

#include "ui/framework/ScrollBar.hpp"

namespace korivan::framework {
namespace {

// Content that is larger than its room by no more than this brings up no bar.
constexpr double kTolerance = 0.01;

} // namespace

// The base class's add() is named because the container's own add() puts children into content_,
// which does not exist yet when the first layers are made.
Container::Container(double startWidth, double startHeight)
    : Component(startWidth, startHeight),
      bg_(Sprite::add<Sprite>()),
      contentArea_(Sprite::add<Sprite>()),
      content_(contentArea_->add<Sprite>()),
      horizontalBar_(make<ScrollBar>()),
      verticalBar_(make<ScrollBar>()),
      layout_(make<EmptyLayout>()) {
    horizontalBar_->setDirection(Direction::HORIZONTAL);
    horizontalBar_->addEventListener(ScrollEvent::SCROLL, this,
                                     [this](const ScrollEvent& event) { content_->setX(-event.position); });
    verticalBar_->addEventListener(ScrollEvent::SCROLL, this,
                                   [this](const ScrollEvent& event) { content_->setY(-event.position); });
}

Ref<DisplayObject> Container::add(const Ref<DisplayObject>& child, int index) {
    content_->addChildAt(child, index == -1 ? count() : index);
    return child;
}

Ref<DisplayObject> Container::remove(const Ref<DisplayObject>& child) {
    if (!child || child->parent() != content_) {
        return {};
    }
    return remove(content_->getChildIndex(child));
}

void Container::setContentPosition(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    // The content moves at once, while the clip and the bars take up the new margins at the next
    // drawScrollBar().
    contentArea_->move(left, top);
}

void Container::setLayout(const Ref<ILayout>& layout) {
    layout_ = layout;
    layout_->target = this;
    layout_->layout();
}

void Container::layout() {
    // Goes through setLayout() so that each pass sets the target again before it runs the layout.
    setLayout(layout_);
    if (showScrollBar_) {
        drawScrollBar();
    }
}

void Container::setAutoSize(bool on) {
    // Only recorded here; a derived class such as TitleWindow acts on it when it lays itself out.
    autoSize_ = on;
    draw();
}

void Container::setShowScrollBar(bool on) {
    showScrollBar_ = on;
    draw();
}

double Container::vScrollPosition() const {
    return verticalBar_->scrollPosition();
}

void Container::setVScrollPosition(double position) {
    verticalBar_->setScrollPosition(position);
}

double Container::vMaxScrollPosition() const {
    return verticalBar_->maxScrollPosition();
}

void Container::drawScrollBar() {
    const Point inner(width() - left_ - right_, height() - top_ - bottom_);
    const double thickness = verticalBar_->width();
    const bool horizontal = showScrollBar_ && contentWidth() - inner.x > kTolerance;
    const bool vertical = showScrollBar_ && contentHeight() - inner.y > kTolerance;
    // Each bar takes its thickness from the other axis. With an inner room of 200 by 100, bars 15
    // thick and content of 180 by 300, only the vertical bar is needed: the clip is 185 by 100 and
    // that bar's maximum is 300 - 100 = 200.
    const Rect clip(0, 0, inner.x - (vertical ? thickness : 0), inner.y - (horizontal ? thickness : 0));
    contentArea_->setScrollRect(clip);
    placeBar(horizontalBar_, horizontal, {left_, top_ + inner.y - thickness}, clip.width,
             contentWidth() - clip.width);
    placeBar(verticalBar_, vertical, {left_ + inner.x - thickness, top_}, clip.height,
             contentHeight() - clip.height);
}

void Container::placeBar(const Ref<ScrollBar>& bar, bool needed, Point place, double length,
                         double overflow) {
    if (!needed) {
        removeChild(bar);
        // This raises SCROLL, whose listener puts the content back at its origin on that axis.
        bar->setScrollPosition(0);
        return;
    }
    addChild(bar);
    bar->move(place);
    bar->setHeight(length);
    bar->setMaxScrollPosition(overflow);
    // A smaller range may have moved the position, and the content must follow.
    bar->setScrollPosition(bar->scrollPosition());
}

} // namespace korivan::framework
