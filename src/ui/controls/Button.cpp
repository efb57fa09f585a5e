/*
 * Drives a button's look and events from the mouse. The handlers keep the mouse state and whether
 * a press began here, and a change of state asks for a redraw. Drawing builds a style name from
 * the mouse, selected and enabled states, shows that skin and fits the label over it. A held
 * button can repeat `BUTTON_DOWN` by timer, and a tap flips a toggle.
 */
#include "ui/controls/Button.hpp"

#include "platform/Timer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace korivan {
namespace {

constexpr double kRepeatDelay = 400;
constexpr double kRepeatInterval = 50;
constexpr double kSmallestLabelScale = 0.7;

/// By mouse state, with the disabled state last.
constexpr std::array<std::string_view, 4> kStateNames{"up", "over", "down", "disabled"};
// Must keep the order of `kStateNames`, as one index serves both.
constexpr std::array<std::string_view, 4> kSelectedStateNames{"selectedUp", "selectedOver", "selectedDown",
                                                              "selectedDisabled"};

} // namespace

Button::Button(std::string_view kind) : Control(kind), textField_(add<TextField>()) {
    textField_->setSelectable(false);
    textField_->setMouseEnabled(false);
    textField_->setAutoSize(TextFieldAutoSize::LEFT);
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Button::onPress);
    addEventListener(MouseEvent::MOUSE_UP, this, &Button::onRelease);
    addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &Button::onRelease);
    addEventListener(MouseEvent::ROLL_OVER, this, &Button::onRollOver);
    addEventListener(MouseEvent::ROLL_OUT, this, &Button::onRollOut);
    // Leaving the stage resets the look as a roll-out does, so the button does not come back
    // highlighted.
    addEventListener(REMOVED_FROM_STAGE, this, &Button::onRollOut);
    addEventListener(MouseEvent::CLICK, this, &Button::onTap);
}

Button::~Button() = default;

void Button::setLabel(std::string label) {
    if (label != label_) {
        label_ = std::move(label);
        textField_->setText(label_);
        redraw();
    }
}

void Button::setToggle(bool on) {
    toggle_ = on;
    redraw();
}

void Button::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) {
        redraw();
    }
}

// Drops a press in progress, so that enabling the button later does not show it held down. A
// running repeater then stops at its next tick.
void Button::setEnabled(bool enabled) {
    if (!enabled) {
        state_ = MouseState::UP;
        pressed_ = false;
    }
    Control::setEnabled(enabled);
}

void Button::setMouseState(MouseState state) {
    if (std::exchange(state_, state) != state) {
        redraw();
    }
}

// With "Skin", a selected button under the pointer gives "selectedOverSkin"; a disabled,
// unselected one gives "disabledSkin" whatever its mouse state.
std::string Button::stateStyle(std::string_view part) const {
    const auto& names = selected() ? kSelectedStateNames : kStateNames;
    return std::string(enabled() ? names.at(static_cast<std::size_t>(state_)) : names.back()).append(part);
}

void Button::draw() {
    drawSkin();
    const bool sunk = state_ == MouseState::DOWN;
    placeLabel(box().translated(0, sunk ? 1 : 0), TextAlign::Center);
}

void Button::drawSkin() {
    // The grey filter is taken off before `showSkin`, while `skin_` is still the object that was
    // greyed.
    if (std::exchange(greyed_, false)) {
        skin_->setFilters({});
    }
    const std::string style = stateStyle("Skin");
    showSkin(skin_, style, box());
    // A button whose disabled skin is its resting one must still look disabled.
    if (skin_ && !enabled() && resolveSkin(style) == resolveSkin("upSkin")) {
        skin_->setFilters({ColorMatrixFilter::grey()});
        greyed_ = true;
    }
}

void Button::placeLabel(const Rect& area, TextAlign align) {
    applyTextFormat(*textField_);
    const double naturalWidth = textField_->localBounds().width;
    // In an area 80 wide, a label of 100 is shrunk to 0.8. One of 200 would need 0.4 but stops at
    // 0.7, so at 140 it sticks out 30 on each side when centred.
    textField_->setScale(std::clamp(area.width / naturalWidth, kSmallestLabelScale, 1.0));
    const double left = align == TextAlign::Center ? (area.width - textField_->width()) / 2 : 0;
    textField_->move(std::round(area.x + left),
                     std::floor(area.y + (area.height - textField_->height()) / 2));
}

// `CHANGE` is raised here and not in `setSelected`, so selecting from code stays silent.
void Button::toggleSelected() {
    setSelected(!selected());
    dispatchEvent(CHANGE);
}

void Button::onPress() {
    pressed_ = true;
    setMouseState(MouseState::DOWN);
    if (autoRepeat_) {
        if (!repeater_) {
            repeater_ = make<Timer>(kRepeatDelay);
            repeater_->onTick({this, &Button::repeat});
        }
        // `repeat` shortens the delay, so each press sets the long one again. Held down, the
        // button raises `BUTTON_DOWN` at 0, 400, 450, 500 and so on.
        repeater_->setDelay(kRepeatDelay);
        repeater_->start();
    }
    dispatchEvent(BUTTON_DOWN);
}

void Button::repeat() {
    // The repeater stops itself once the button is no longer down, which is why the release and
    // roll-out handlers leave it alone.
    if (state_ != MouseState::DOWN) {
        repeater_->stop();
        return;
    }
    repeater_->setDelay(kRepeatInterval);
    dispatchEvent(BUTTON_DOWN);
}

void Button::onRelease(const MouseEvent& event) {
    pressed_ = false;
    // A release over the button leaves the pointer on it; one outside does not.
    setMouseState(event.type() == MouseEvent::MOUSE_UP.name ? MouseState::OVER : MouseState::UP);
}

void Button::onRollOver(const MouseEvent& event) {
    // `pressed_` outlasts a roll-out, so dragging off and back shows the button down again. A
    // press that began elsewhere shows only the over state.
    pressed_ = pressed_ && event.buttonDown;
    setMouseState(pressed_ ? MouseState::DOWN : MouseState::OVER);
}

void Button::onRollOut() {
    setMouseState(MouseState::UP);
}

void Button::onTap() {
    if (toggle_ && enabled()) {
        toggleSelected();
    }
}

} // namespace korivan
