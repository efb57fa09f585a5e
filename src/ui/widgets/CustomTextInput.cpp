/*
 * Gives a text input its font, size and plate from a table of numbered styles. `setStyle(int)`
 * looks the number up, then applies the format, the size and the skins. An alignment set by the
 * caller is kept apart from the table, so it outlives a change of style.
 */
#include "ui/widgets/CustomTextInput.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr std::uint32_t kReadOnlyColor = 0xECE9D8;
constexpr double kSmallSide = 20;
constexpr double kDarkLeading = 3;

struct InputStyle {
    int number;
    std::uint32_t color;
    TextAlign align;
    double height;
    bool dark = true;
};

// The last field is left out for styles 3 to 5, which makes them dark; that flag also decides
// their leading, width and plate.
constexpr auto kStyles = std::to_array<InputStyle>({
    {1, 0x0000FF, TextAlign::Center, kSmallSide, false},
    {2, 0x000000, TextAlign::Left, kSmallSide, false},
    {3, 0xFFFFFF, TextAlign::Right, 24},
    {4, 0xFFFFFF, TextAlign::Right, 25},
    {5, 0xFFFFFF, TextAlign::Center, 30},
});

} // namespace

CustomTextInput::CustomTextInput(int style) {
    setStyle(style);
}

void CustomTextInput::setStyle(int style) {
    style_ = style;
    const auto* look = std::ranges::find(kStyles, style, &InputStyle::number);
    // An unknown number is remembered but leaves the look as it was.
    if (look == kStyles.end()) {
        return;
    }
    applyFormat();
    // Dark styles keep the current width and change only the height, while the light ones become
    // 20 by 20. A caller who wants a wider light box must size it after setting the style.
    setSize(look->dark ? box().width : kSmallSide, look->height);
    if (look->dark) {
        usePlate("commonTxtBg1");
    } else if (style == 1) {
        // Style 1 is the one with a separate picture for focus; `usePlate()` sets a single picture
        // for both states.
        setStyle("upSkin", "textInputBg");
        setStyle("focusRectSkin", "textInputFocusBg");
    } else if (getStyle("upSkin") == nullptr) {
        // The theme's own plate is too dark for black text.
        usePlate("textInputBg");
    }
}

void CustomTextInput::setAlign(TextAlign align) {
    align_ = align;
    applyFormat();
}

void CustomTextInput::applyFormat() {
    const auto* look = std::ranges::find(kStyles, style_, &InputStyle::number);
    if (look == kStyles.end()) {
        return;
    }
    setTextFormat({.font = "宋体",
                   .size = 18,
                   .color = look->color,
                   .align = align_.value_or(look->align),
                   .leading = look->dark ? kDarkLeading : 0});
}

void CustomTextInput::setTextEditable(bool editable) {
    setEditable(editable);
    if (editable) {
        // Replaces the plate of the numbered style, even if the input was editable already.
        usePlate("text_bg");
        return;
    }
    // Background and border share one colour, so the field reads as a flat block.
    textField()->setBackground(true);
    textField()->setBackgroundColor(kReadOnlyColor);
    textField()->setBorder(true);
    textField()->setBorderColor(kReadOnlyColor);
}

void CustomTextInput::usePlate(const std::string& symbol) {
    setStyle("upSkin", symbol);
    setStyle("focusRectSkin", symbol);
    // No padding, so the focus picture isn't drawn larger than the plate it matches.
    setStyle("focusRectPadding", 0.0);
    setStyle("textPadding", 2.0);
}

} // namespace korivan
