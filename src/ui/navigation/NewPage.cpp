/*
 * Spreads a pager over a given width, with the buttons at its two ends and the label in the
 * middle. Clicks and callers both change the page through `setCurrentIndex`, the one place that
 * raises the event, after the number and the label are up to date. `setMax` and `clear` only
 * redraw, so a window that fills the pager sets the maximum and then the page to show.
 */
#include "ui/navigation/NewPage.hpp"

#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kTextWidth = 80;
constexpr double kTextY = 4;
constexpr double kTextBackgroundInset = 3;

} // namespace

NewPage::NewPage(double width) {
    addChild(makeButton("btn_pagePrev", 0, &NewPage::previous));
    const auto next = makeButton("btn_pageNext", 0, &NewPage::next);
    // The button's width is known only once it exists, so it is moved afterwards: 30 wide in 400,
    // it stands at 370. In a pager narrower than the button it stays at 0.
    next->setX(std::max(0.0, width - next->width()));
    // A width of 400 puts the text at 160, and its background, inset by 3 on each side, at 163
    // with a width of 74.
    const double textX = std::round((width - kTextWidth) / 2);
    placeSymbol(*this, "commonTxtBg1", textX + kTextBackgroundInset, kTextBackgroundInset,
                kTextWidth - 2 * kTextBackgroundInset);
    label_ = place<CustomTextfield>(*this, textX, kTextY);
    label_->setDefaultTextFormat({.color = 0xFFFFFF, .align = TextAlign::Center});
    label_->setWidth(kTextWidth);
    label_->setSelectable(false);
    label_->setMouseWheelEnabled(false);
    label_->setName("pageNumber");
    addChild(next);
    redraw();
}

Ref<DisplayObject> NewPage::makeButton(std::string_view symbol, double x, void (NewPage::*step)()) {
    Ref<DisplayObject> button = Reflection::createInstance(symbol);
    button->setName(std::string(symbol));
    button->setX(x);
    button->addEventListener(MouseEvent::CLICK, this, step);
    buttons_.push_back(button);
    return button;
}

void NewPage::setMax(int max) {
    // `current_` is not adjusted to the new maximum.
    max_ = max;
    redraw();
}

void NewPage::setCurrentIndex(int index) {
    if (index == current_) {
        return;
    }
    current_ = index;
    redraw();
    dispatchEvent(PAGES_CHANGE, int{current_});
}

void NewPage::clear() {
    // With `current_` at 0, setting page 1 next counts as a change and is announced, even if page
    // 1 was shown before.
    max_ = 0;
    current_ = 0;
    redraw();
}

void NewPage::previous() {
    if (current_ > 1) {
        setCurrentIndex(current_ - 1);
    }
}

void NewPage::next() {
    if (current_ < max_) {
        setCurrentIndex(current_ + 1);
    }
}

void NewPage::redraw() {
    label_->setText(max_ > 0 ? fmt::format("{} / {}", current_, max_) : std::string{});
}

void NewPage::dispose() {
    removeChildren();
    for (const Ref<DisplayObject>& button : std::exchange(buttons_, {})) {
        button->removeEventListeners(this);
    }
    label_->dispose();
}

} // namespace korivan
