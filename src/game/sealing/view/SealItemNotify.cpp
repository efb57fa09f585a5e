/*
 * Keeps the lines from oldest to newest in a list of its own, so that the oldest can be found and
 * removed when a new one arrives on top; after adding, the caller runs update().
 */
#include "game/sealing/view/SealItemNotify.hpp"

namespace korivan {

SealItemNotify::SealItemNotify(double width, double height, int max)
    : CustomVScrollPane(width, height, 3), max_(max) {
    setContent(make<ScrollPaneContent>());
    addedStageWheelEventListener();
}

void SealItemNotify::addToContent(const Ref<DisplayObject>& line) {
    const Ref<ScrollPaneContent>& lines = content();
    // The check for an empty list keeps front() valid when the maximum is zero.
    if (static_cast<int>(lines_.size()) >= max_ && !lines_.empty()) {
        lines->removeChild(lines_.front());
        lines_.erase(lines_.begin());
    }
    const double height = line->height();
    double bottom = height;
    // Lines of height 20 at 20 and 0 move to 40 and 20, so bottom ends at 60.
    for (const Ref<DisplayObject>& held : lines_) {
        held->setY(held->y() + height);
        bottom = std::max(bottom, held->y() + held->height());
    }
    line->setX(0);
    line->setY(0);
    lines->addChild(line);
    lines_.push_back(line);
    lines->setHeight(bottom);
}

void SealItemNotify::clear() {
    content()->clear();
    lines_.clear();
    update();
}

} // namespace korivan
