/*
 * Keeps a running size as children come and go, so that the next row's place is known without
 * measuring.
 */
#include "ui/scrolling/ScrollPaneContent.hpp"

#include <algorithm>

namespace korivan {

void ScrollPaneContent::addChild(const Ref<DisplayObject>& child) {
    textWidth_ += child->width();
    textHeight_ += child->height();
    Sprite::addChild(child);
}

void ScrollPaneContent::removeChild(const Ref<DisplayObject>& child) {
    // Subtracting for a child held elsewhere would shrink the size wrongly.
    if (!child || child->parent() != this) {
        return;
    }
    // The size may have been set lower by hand since the child was added, hence the floor at 0.
    textWidth_ = std::max(0.0, textWidth_ - child->width());
    textHeight_ = std::max(0.0, textHeight_ - child->height());
    Sprite::removeChild(child);
}

void ScrollPaneContent::addRow(const Ref<DisplayObject>& row, double gap) {
    // Placed before addChild raises the height: rows of 30 with gap 5 land at 0, 35 and 70.
    row->setY(textHeight_);
    addChild(row);
    textHeight_ += gap;
}

void ScrollPaneContent::clear() {
    removeChildren();
    setY(0);
    textWidth_ = 0;
    textHeight_ = 0;
}

} // namespace korivan
