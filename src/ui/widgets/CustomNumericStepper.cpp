/*
 * Sets up a stepper with centred white text and hidden arrows, and maps a skin number to style
 * names.
 */
#include "ui/widgets/CustomNumericStepper.hpp"

#include <fmt/format.h>

namespace korivan {

CustomNumericStepper::CustomNumericStepper() {
    setTextFormat({.size = 18, .color = 0xFFFFFF, .align = TextAlign::Center});
    hideArrows();
}

void CustomNumericStepper::setSkin(unsigned skin) {
    if (skin == 0) {
        return;
    }
    for (const std::string_view state : {"Up", "Over", "Down", "Disabled"}) {
        // The style key stays fixed and only the symbol carries the number: state Over with skin 3
        // sets `upArrowOverSkin` to `UpArrowOverSkin3`.
        setStyle(fmt::format("upArrow{}Skin", state), fmt::format("UpArrow{}Skin{}", state, skin));
        setStyle(fmt::format("downArrow{}Skin", state), fmt::format("DownArrow{}Skin{}", state, skin));
    }
    setStyle("focusRectSkin", "TextInput_upSkinBg");
    setStyle("TextInput_upskin", "TextInput_upSkinBg");
}

} // namespace korivan
