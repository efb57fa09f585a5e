/*
 * Lays out a minus button, a number box and a plus button, and keeps the count within its limits.
 * The stepper holds the only copy of the count; both buttons go through `step()`, which reads and
 * writes it.
 */
#include "ui/widgets/NewMallNumPage.hpp"

#include "base/number.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kButtonSide = 22;
constexpr double kFieldWidth = 38;

} // namespace

NewMallNumPage::NewMallNumPage() {
    const auto minus = placeSymbol(*this, "reduceBtn", 0, 0, kButtonSide, kButtonSide);
    minus->setName("minus");
    onTap(minus, {this, [this] { step(-1); }});
    stepper_ = place<CustomNumericStepper>(*this, kButtonSide + 2, 0);
    stepper_->setName("count");
    stepper_->setSize(kFieldWidth, kButtonSide);
    stepper_->setMinimum(kMinimum);
    stepper_->setMaximum(kMaximum);
    stepper_->setValue(kMinimum);
    // The plus button starts at 22 + 38 + 4 = 64, leaving 2 pixels on either side of the box.
    const auto plus =
        placeSymbol(*this, "plusBtn", kButtonSide + kFieldWidth + 4, 0, kButtonSide, kButtonSide);
    plus->setName("plus");
    onTap(plus, {this, [this] { step(1); }});
}

int NewMallNumPage::value() const {
    // Clamped on reading too, so callers get a count in range whatever the box holds.
    return std::clamp(number::toInt(stepper_->value()), kMinimum, kMaximum);
}

void NewMallNumPage::setValue(int value) {
    stepper_->setValue(std::clamp(value, kMinimum, kMaximum));
}

void NewMallNumPage::step(int by) {
    // Stops at the ends without wrapping round: plus at 99 asks for 100 and stays at 99.
    setValue(value() + by);
}

} // namespace korivan
