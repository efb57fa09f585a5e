#include "ui/controls/NumericStepper.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "ui/controls/Button.hpp"

#include <cmath>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kArrowWidth = 21;
/// Sums of decimal steps are rounded to this many parts, so that 0.1 + 0.2 shows as 0.3.
constexpr double kPrecision = 1e6;

} // namespace

NumericStepper::NumericStepper()
    : Control("NumericStepper", 80, 22),
      input_(add<TextInput>()),
      upArrow_(add<Button>()),
      downArrow_(add<Button>()) {
    for (const std::string_view skin : {"upSkin", "disabledSkin", "focusRectSkin"}) {
        input_->setStyle(skin, "BlankSpace");
    }
    input_->setRestrict("0-9\\-.");
    input_->addEventListener(TextInput::ENTER, this, [this] { change(typedValue()); });
    upArrow_->setName("upArrow");
    upArrow_->setAutoRepeat(true);
    upArrow_->addEventListener(Button::BUTTON_DOWN, this, [this] { change(typedValue() + step_); });
    downArrow_->setName("downArrow");
    downArrow_->setAutoRepeat(true);
    downArrow_->addEventListener(Button::BUTTON_DOWN, this, [this] { change(typedValue() - step_); });
    addEventListener(KeyboardEvent::KEY_DOWN, this, &NumericStepper::onKeyDown);
    addEventListener(FocusEvent::FOCUS_IN, this, &NumericStepper::onFocusChange);
    addEventListener(FocusEvent::FOCUS_OUT, this, &NumericStepper::onFocusChange);
    setValue(value_);
}

void NumericStepper::setValue(double value) {
    if (!std::isnan(value)) {
        const double stepped = step_ > 0 ? std::round(value / step_) * step_ : value;
        value_ = std::max(std::min(std::round(stepped * kPrecision) / kPrecision, maximum_), minimum_);
    }
    input_->setText(number::toText(value_));
}

void NumericStepper::setMinimum(double minimum) {
    minimum_ = minimum;
    if (value_ < minimum) {
        setValue(minimum);
    }
}

void NumericStepper::setMaximum(double maximum) {
    maximum_ = maximum;
    if (value_ > maximum) {
        setValue(maximum);
    }
}

void NumericStepper::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    input_->setEnabled(enabled);
    upArrow_->setEnabled(enabled);
    downArrow_->setEnabled(enabled);
}

void NumericStepper::hideArrows() {
    upArrow_->setVisible(false);
    downArrow_->setVisible(false);
    redraw();
}

void NumericStepper::draw() {
    const double padding = numberStyle("focusRectPadding", 0);
    showSkin(plate_, focused_ ? "focusRectSkin" : "TextInput_upskin", box().inflated(padding, padding));
    const double inputWidth = box().width - (upArrow_->visible() ? kArrowWidth : 0);
    input_->setSize(inputWidth, box().height);
    if (const StyleValue* format = getStyle("textFormat")) {
        input_->setStyle("textFormat", *format);
    }
    const double half = std::round(box().height / 2);
    drawArrow(*upArrow_, "upArrow", {box().width - kArrowWidth, 0, kArrowWidth, half});
    drawArrow(*downArrow_, "downArrow", {box().width - kArrowWidth, half, kArrowWidth, box().height - half});
}

void NumericStepper::drawArrow(Button& arrow, std::string_view name, const Rect& area) const {
    for (const std::string_view state : {"Up", "Over", "Down", "Disabled"}) {
        arrow.setStyle(text::toLower(state) + "Skin", resolveSkin(fmt::format("{}{}Skin", name, state)));
    }
    arrow.move(area.topLeft());
    arrow.setSize(area.width, area.height);
}

double NumericStepper::typedValue() const {
    return number::parse(input_->text());
}

void NumericStepper::change(double value) {
    const double old = value_;
    setValue(value);
    if (value_ != old) {
        dispatchEvent(CHANGE);
    }
}

void NumericStepper::onKeyDown(const KeyboardEvent& event) {
    if (event.keyCode == KeyCode::UP || event.keyCode == KeyCode::DOWN) {
        change(typedValue() + (event.keyCode == KeyCode::UP ? step_ : -step_));
    }
}

void NumericStepper::onFocusChange(const FocusEvent& event) {
    focused_ = event.type() == FocusEvent::FOCUS_IN.name;
    redraw();
    if (!focused_) {
        change(typedValue());
    }
}

} // namespace korivan
