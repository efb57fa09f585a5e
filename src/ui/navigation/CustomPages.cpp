/*
 * Lays out a pager as one row and keeps its page number, label and listeners in step. The
 * constructor works from left to right, taking each x from the right edge of the button before it.
 * A click runs one of the four virtual step methods, which go through `update`: it stores both
 * numbers, and `announce` then writes the label and raises the event. A listener therefore finds
 * `current()` and the label already at the new page.
 */
#include "ui/navigation/CustomPages.hpp"

#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

constexpr double kPreviousGap = 4;
constexpr double kTextY = 4;
constexpr Point kTextBackgroundOffset{3, 3};
constexpr double kTextBackgroundWidth = 75;

// The x for whatever follows `button`: a button at 40 that is 30 wide gives 72.
double after(const Ref<DisplayObject>& button) {
    return button->x() + button->width() + CustomPages::PADDING;
}

} // namespace

CustomPages::CustomPages(int max, int current) : max_(max), current_(current) {
    const auto first = makeButton("btn_pageFirst", 0, &CustomPages::firstPage);
    const auto previous = makeButton("btn_pagePrev", after(first) + kPreviousGap, &CustomPages::prevPage);
    const double textX = after(previous);
    const auto next = makeButton("btn_pageNext", textX + TEXT_WIDTH + PADDING, &CustomPages::nextPage);
    makeButton("btn_pageLast", after(next), &CustomPages::lastPage);

    // Children are drawn in the order they are added, so the text background has to go in before
    // the label.
    addChild(previous);
    placeSymbol(*this, "commonTxtBg1", textX + kTextBackgroundOffset.x, kTextBackgroundOffset.y,
                kTextBackgroundWidth);
    label_ = place<CustomTextfield>(*this, textX, kTextY);
    label_->setDefaultTextFormat({.color = 0xFFFFFF, .align = TextAlign::Center});
    label_->setWidth(TEXT_WIDTH);
    label_->setSelectable(false);
    label_->setMouseWheelEnabled(false);
    addChild(next);
    announce();
}

// `step` may point to a virtual method, so a click reaches the override of a derived class.
// `buttons_` also keeps the buttons that never become children, so that `dispose` can find them.
Ref<DisplayObject> CustomPages::makeButton(std::string_view symbol, double x, void (CustomPages::*step)()) {
    Ref<DisplayObject> button = Reflection::createInstance(symbol);
    button->setName(std::string(symbol));
    button->setX(x);
    button->addEventListener(MouseEvent::CLICK, this, step);
    buttons_.push_back(button);
    return button;
}

void CustomPages::announce() {
    label_->setText(fmt::format("{} / {}", current_, max_));
    dispatchEvent(PAGES_CHANGE, int{current_});
}

void CustomPages::update(int max, int current) {
    max_ = max;
    current_ = current;
    announce();
}

void CustomPages::reset() {
    update(max_, 1);
}

void CustomPages::centerOn(double x) {
    // The picture's middle is not at the origin, so its offset is taken off: bounds from 40 to 200
    // have their middle at 120, and centring on 300 sets x to 180.
    setX(std::round(x - localBounds().center().x));
}

void CustomPages::firstPage() {
    update(max_, 1);
}

void CustomPages::prevPage() {
    if (current_ > 1) {
        update(max_, current_ - 1);
    }
}

void CustomPages::nextPage() {
    if (current_ < max_) {
        update(max_, current_ + 1);
    }
}

void CustomPages::lastPage() {
    update(max_, max_);
}

void CustomPages::dispose() {
    removeChildren();
    // `removeChildren` does not reach the first and last buttons, so the listeners are taken off
    // through `buttons_`, which is left empty.
    for (const Ref<DisplayObject>& button : std::exchange(buttons_, {})) {
        button->removeEventListeners(this);
    }
    label_->dispose();
}

} // namespace korivan
