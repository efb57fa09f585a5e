/*
 * Works a scroll bar along one axis and turns its skin for the horizontal case, so positions and
 * gestures need no second version. Arrow steps, thumb drags and glides towards a press on the
 * track all go through setScrollPosition(), which clamps, raises SCROLL and places the parts
 * again. Each gesture begins with watchRelease(), which ends the one before it and waits on the
 * stage for the button to come up, since the pointer may have left the bar by then.
 */
#include "ui/framework/ScrollBar.hpp"

#include "base/number.hpp"
#include "display/Stage.hpp"
#include "platform/Loop.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korivan::framework {
namespace {

constexpr double kLeastTrack = 10;
constexpr double kShortestThumb = 20;
constexpr double kGlideShare = 0.1;
/// An ordinary tap must be over before a held arrow begins to repeat.
constexpr int kFirstRepeatDelay = 500;

} // namespace

std::string ScrollEvent::toString() const {
    return fmt::format(
        R"([ScrollEvent type="scroll" bubbles=false cancelable=false direction="{}" delta={} position={}])",
        direction == Direction::VERTICAL ? "vertical" : "horizontal", number::toText(delta),
        number::toText(position));
}

ScrollBar::ScrollBar() {
    ScrollBar::setSkin("SkinScrollBar");
    // setSkin() only books a drawing pass through setSize(), so the parts are placed here without
    // waiting for a frame.
    ScrollBar::layout();
    // Leaving the stage in the middle of a gesture would otherwise keep the stage listeners and
    // the pending repeat alive.
    addEventListener(REMOVED_FROM_STAGE, this, &ScrollBar::endGesture);
}

void ScrollBar::setSkin(const std::string& symbol) {
    Component::setSkin(symbol);
    const auto parts = skin_.as<DisplayObjectContainer>();
    upBtn_ = parts->child("__upBtn");
    area_ = parts->child("__area");
    dragBar_ = parts->child("__dragBar");
    downBtn_ = parts->child("__downBtn");
    trackWidth_ = area_->width();
    leastLength_ = upBtn_->height() + downBtn_->height() + kLeastTrack;
    upBtn_->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { holdArrow(-1); });
    downBtn_->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { holdArrow(1); });
    dragBar_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::grabThumb);
    area_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::pressTrack);
    setSize(skin_->width(), skin_->height());
    // The new skin has not been turned yet, so the current direction is applied to it.
    setDirection(direction_);
}

void ScrollBar::setHeight(double length) {
    // Unlike Component::setSize(), this lays out at once and leads to no DRAW event.
    resize(width(), std::max(leastLength_, length));
    layout();
}

void ScrollBar::setDirection(Direction direction) {
    direction_ = direction;
    // A quarter turn and a mirror image exchange the two axes.
    const bool transposed = direction == Direction::HORIZONTAL;
    // A point of the skin at (3, 40) shows at (40, 3).
    skin_->setRotation(transposed ? -90 : 0);
    skin_->setScaleX(transposed ? -1 : 1);
}

double ScrollBar::clamped(double position) const {
    // If the range is reversed, the minimum wins.
    return std::max(minimum_, std::min(position, maximum_));
}

void ScrollBar::setScrollPosition(double position) {
    // The event carries the distance really moved: a step of 10 from 95 with a maximum of 100
    // reports a delta of 5.
    const double before = std::exchange(position_, clamped(position));
    dispatchEvent(ScrollEvent::SCROLL,
                  {.direction = direction_, .delta = position_ - before, .position = position_});
    layout();
}

void ScrollBar::setMinScrollPosition(double minimum) {
    minimum_ = minimum;
    layout();
}

void ScrollBar::setMaxScrollPosition(double maximum) {
    maximum_ = maximum;
    layout();
}

void ScrollBar::layout() {
    // A changed range moves the position here without a SCROLL event, which is why
    // Container::placeBar() sets the position again afterwards.
    position_ = clamped(position_);
    const double trackStart = upBtn_->height() + SCROLLGRAP;
    const double track = height() - trackStart - SCROLLGRAP - downBtn_->height();
    const double range = maximum_ - minimum_;
    // The thumb loses 2 for each unit of range, down to its shortest length: on a track of 200, a
    // range of 50 gives 100, and a range of 95 gives 20 instead of 10.
    const double thumb = std::max(kShortestThumb, track - 2 * range);
    for (const Ref<DisplayObject>& part : {upBtn_, area_, downBtn_}) {
        part->setWidth(trackWidth_);
    }
    upBtn_->move(0, 0);
    area_->move(0, trackStart);
    area_->setHeight(track);
    downBtn_->move(0, trackStart + track + SCROLLGRAP);
    dragBar_->setHeight(thumb);
    // With that track of 200 and thumb of 100, position 25 in a range from 0 to 50 puts the thumb
    // 0.5 * 100 = 50 below the track's start.
    dragBar_->move(std::floor((trackWidth_ - dragBar_->width()) / 2),
                   trackStart + (range > 0 ? (position_ - minimum_) / range * (track - thumb) : 0));
}

double ScrollBar::positionAtPointer() const {
    const double travel = area_->height() - dragBar_->height();
    // The pointer is read in the skin's own coordinates, so this holds for a turned bar too. A
    // thumb that fills the track has no travel and gives the minimum.
    const double share = travel > 0 ? (skin_->mouseY() - area_->y() - dragBar_->height() / 2) / travel : 0;
    return number::round(clamped(minimum_ + share * (maximum_ - minimum_)));
}

void ScrollBar::holdArrow(double sign) {
    // Must come before the delay is booked, because it cancels the one in repeatDelay_. A held
    // arrow steps at about 0, 500, 600 and 700 milliseconds.
    watchRelease();
    heldSign_ = sign;
    repeatDelay_ = Loop::getInstance().delay(kFirstRepeatDelay, {this, &ScrollBar::repeatStep});
    setScrollPosition(position_ + heldSign_ * lineSize_);
}

void ScrollBar::repeatStep() {
    // Booked before the step, so that if a SCROLL listener takes the bar off the stage,
    // endGesture() finds this delay and cancels it.
    repeatDelay_ = Loop::getInstance().delay(REPEATTIMER, {this, &ScrollBar::repeatStep});
    setScrollPosition(position_ + heldSign_ * lineSize_);
}

void ScrollBar::grabThumb() {
    watchRelease();
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollBar::dragThumb);
}

void ScrollBar::dragThumb() {
    setScrollPosition(positionAtPointer());
}

void ScrollBar::pressTrack() {
    watchRelease();
    glideTarget_ = positionAtPointer();
    addEventListener(ENTER_FRAME, this, &ScrollBar::glide);
}

void ScrollBar::glide() {
    // Covers a tenth of the remaining way per frame: from 0 towards 100 it goes to 10, 19 and
    // 27.1. It keeps running until the gesture ends.
    setScrollPosition(position_ - (position_ - glideTarget_) * kGlideShare);
}

void ScrollBar::watchRelease() {
    endGesture();
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &ScrollBar::endGesture);
}

void ScrollBar::endGesture() {
    // Clears up after every kind of gesture without asking which one was under way.
    Stage::getInstance().removeEventListeners(this);
    Loop::getInstance().cancel(std::exchange(repeatDelay_, 0));
    removeEventListener(ENTER_FRAME, this, &ScrollBar::glide);
}

} // namespace korivan::framework
