/*
 * Gives a label its text format, outline and mouse behaviour from a table of numbered styles.
 * setStyle finds the row and applies it; the format is replaced, while the other traits are only
 * ever switched on.
 */
#include "ui/widgets/CustomLabel.hpp"

#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

// The defaults describe a plain outlined label of size 18, so a row names only what differs from
// that.
struct LabelStyle {
    int number;
    std::uint32_t color;
    double size = 18;
    TextAlign align = TextAlign::Left;
    bool underline = false;
    bool outline = true;
    bool clickable = false;
    bool childrenDeaf = false;
    bool onlyForLaterText = false;
};

constexpr auto kStyles = std::to_array<LabelStyle>({
    {.number = 1, .color = 0x00FF00},
    {.number = 2,
     .color = 0xFFFE65,
     .underline = true,
     .outline = false,
     .clickable = true,
     .childrenDeaf = true},
    {.number = 3, .color = 0xFFFFFF, .size = 14, .clickable = true, .childrenDeaf = true},
    {.number = 4, .color = 0xCC00CC},
    {.number = 5, .color = 0xFFFF66, .align = TextAlign::Center},
    {.number = 6, .color = 0xFFFFFF, .clickable = true},
    {.number = 7,
     .color = 0xFFFFFF,
     .align = TextAlign::Center,
     .clickable = true,
     .childrenDeaf = true,
     .onlyForLaterText = true},
});

} // namespace

CustomLabel::CustomLabel(int style) {
    setStyle(style);
}

void CustomLabel::setStyle(int style) {
    style_ = style;
    const auto* look = std::ranges::find(kStyles, style, &LabelStyle::number);
    // An unknown number is still reported by style(), but the look stays as it was.
    if (look == kStyles.end()) {
        return;
    }
    const TextFormat format{.font = "_sans",
                            .size = look->size,
                            .color = look->color,
                            .underline = look->underline,
                            .align = look->align};
    if (look->onlyForLaterText) {
        // The field's default format applies to text set from then on, so text already in the
        // label keeps its look.
        textField()->setDefaultTextFormat(format);
    } else {
        setTextFormat(format);
    }
    if (look->outline) {
        textField()->setFilters({kTextOutline});
    }
    if (look->clickable) {
        setButtonMode(true);
    }
    if (look->childrenDeaf) {
        // Mouse events then have the label itself as their target and not the text field inside
        // it.
        setMouseChildren(false);
    }
}

} // namespace korivan
