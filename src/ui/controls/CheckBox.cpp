/*
 * Draws a toggle as a state icon, centred vertically at the left edge, with its label beside it.
 */
#include "ui/controls/CheckBox.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kLabelGap = 2;
constexpr double kUnlimitedWidth = 10000;

} // namespace

CheckBox::CheckBox(std::string_view kind) : Button(kind) {
    setToggle(true);
}

void CheckBox::draw() {
    showSkin(icon_, stateStyle("Icon"));
    double labelX = 0;
    if (icon_) {
        icon_->move(0, std::round((box().height - icon_->height()) / 2));
        labelX = icon_->width() + kLabelGap;
    }
    // The label may run past the box, so a long one is not shrunk to fit.
    placeLabel({labelX, 0, kUnlimitedWidth, box().height}, TextAlign::Left);
}

bool CheckBox::contentContains(Point point) const {
    // Taps count only up to the label's right edge.
    return Rect(0, 0, textField()->x() + textField()->textWidth(), box().height).contains(point);
}

} // namespace korivan
