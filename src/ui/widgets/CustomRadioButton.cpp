/*
 * Dresses a radio button by a style number, which decides its icons, its text format and the width
 * of its label. `setStyle(int)` stores the number and sets the styles, and `draw()` reads the
 * number back to size the label after the base class has drawn. `addRadioButton` builds the short,
 * outlined variant in one call.
 */
#include "ui/widgets/CustomRadioButton.hpp"

namespace korivan {
namespace {

constexpr GlowFilter kOutline{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 10};
constexpr int kShortStyle = 1;
constexpr int kWrappingStyle = 4;
constexpr double kShortLabelWidth = 40;
constexpr double kWrappingLabelWidth = 330;
constexpr const char* kUnselected = "Radio_UnselectedSkin1";
constexpr const char* kSelected = "Radio_SelectedSkin1";

} // namespace

CustomRadioButton::CustomRadioButton(int style, bool withOutline) {
    setStyle(style);
    if (withOutline) {
        textField()->setFilters({kOutline});
    }
    // A label longer than its narrow field is still read whole.
    textField()->setClipsText(false);
    setButtonMode(true);
}

void CustomRadioButton::setStyle(int style) {
    // Stored before the redraw, because `draw()` chooses the label's width from it.
    style_ = style;
    redraw();
    // Styles other than 1 and 4 get no format or icons here, though `draw()` still gives them the
    // short label width.
    if (style != kShortStyle && style != kWrappingStyle) {
        return;
    }
    const TextFormat format{.font = "宋体", .size = 16, .color = 0xFFFFFF, .letterSpacing = 2};
    setTextFormat(format);
    // The same format again, so a disabled button's text isn't greyed. The string key selects the
    // inherited overload, not this method.
    setStyle("disabledTextFormat", format);
    for (const std::string_view icon : {"upIcon", "overIcon", "downIcon"}) {
        setStyle(icon, kUnselected);
    }
    for (const std::string_view icon : {"selectedUpIcon", "selectedOverIcon", "selectedDownIcon"}) {
        setStyle(icon, kSelected);
    }
    if (style == kWrappingStyle) {
        setStyle("disabledIcon", kUnselected);
        setStyle("selectedDisabledIcon", kSelected);
    }
}

void CustomRadioButton::draw() {
    TextField& field = *textField();
    const bool wraps = style_ == kWrappingStyle;
    // The base class draws with a one-line, auto-sized field, whatever the previous pass left
    // behind. The style's own wrapping and width have to come after that call: 330 pixels with
    // wrapping for style 4, 40 without for the others.
    field.setWordWrap(false);
    field.setAutoSize(TextFieldAutoSize::LEFT);
    RadioButton::draw();
    field.setAutoSize(wraps ? TextFieldAutoSize::LEFT : TextFieldAutoSize::NONE);
    field.setWordWrap(wraps);
    field.setWidth(wraps ? kWrappingLabelWidth : kShortLabelWidth);
}

Ref<CustomRadioButton> addRadioButton(DisplayObjectContainer& parent, const Ref<RadioButtonGroup>& group,
                                      std::string label, Point position) {
    constexpr double kHeight = 32;
    const auto button = parent.add<CustomRadioButton>(kShortStyle, true);
    button->move(position);
    button->setHeight(kHeight);
    button->setLabel(std::move(label));
    button->setGroup(group);
    return button;
}

} // namespace korivan
