/*
 * Shows a copper amount and keeps it nowhere but in the text of value_: update formats it into the
 * label and number parses it back, so the two must agree on the format.
 */
#include "game/shops/view/Copper.hpp"

#include "base/number.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

Copper::Copper(const std::string& label, double labelWidth, double valueWidth, std::uint32_t labelColor,
               bool withLabelBox) {
    // Placed before the label so that the text is drawn over it.
    if (withLabelBox) {
        placeSymbol(*this, "text_bg", 0, 0, labelWidth, 22);
    }
    addLabel(*this, label, {.x = 0, .y = 0, .width = labelWidth, .size = 14, .color = labelColor});
    placeSymbol(*this, "text_bg", labelWidth, 0, valueWidth, 22);
    value_ = addLabel(*this, "0",
                      {.x = labelWidth,
                       .y = 0,
                       .width = valueWidth,
                       .size = 14,
                       .color = 0xFFFF00,
                       .align = TextAlign::Center,
                       .name = "value"});
    // With the default widths of 50 and 125 the icon lands at x = 177.
    placeSymbol(*this, "icon_copper", labelWidth + valueWidth + 2, 1);
}

unsigned Copper::number() const {
    return number::toUint(number::parse(value_->text()));
}

void Copper::update(unsigned value) {
    value_->setText(number::toText(value));
}

} // namespace korivan
