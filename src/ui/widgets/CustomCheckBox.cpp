/*
 * Builds a check box whose label format and icon symbols follow from a style number. Icon names
 * are put together from the state and the number, while the disabled icons are chosen separately.
 */
#include "ui/widgets/CustomCheckBox.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kYellowLabelStyle = 7;
constexpr int kStyleWithDisabledIcons = 6;

} // namespace

CustomCheckBox::CustomCheckBox(int style) {
    setStyle(style);
}

void CustomCheckBox::setStyle(int style) {
    style_ = style;
    const std::uint32_t color = style == kYellowLabelStyle ? 0xFFFF00 : 0xFFFFFF;
    setTextFormat({.font = "Arial", .size = 14, .color = color, .align = TextAlign::Center});
    // Style 7 has no icons of its own, so those already set stay.
    if (style == kYellowLabelStyle) {
        return;
    }
    for (const std::string_view icon :
         {"upIcon", "overIcon", "downIcon", "selectedUpIcon", "selectedOverIcon", "selectedDownIcon"}) {
        // For style 4, "upIcon" gets the symbol "CheckBox_upIcon4".
        setStyle(icon, fmt::format("CheckBox_{}{}", icon, style));
    }
    if (style == kStyleWithDisabledIcons) {
        setStyle("disabledIcon", "CheckBox_disabledIcon6");
        setStyle("selectedDisabledIcon", "CheckBox_selectedDisabledIcon6");
    } else {
        // This icon is shared by the styles other than 6 and 7; "selectedDisabledIcon" is left as
        // it stands.
        setStyle("disabledIcon", "CheckBox_disabledIcon_New");
    }
}

Ref<CustomCheckBox> addCheckBox(DisplayObjectContainer& parent, std::string label, Point position,
                                const Listener<NoPayload>& onChange) {
    const auto box = parent.add<CustomCheckBox>();
    box->move(position);
    box->setLabel(std::move(label));
    // The listener is attached after the label and position are set, so neither step can reach it.
    if (onChange) {
        box->addEventListener(Control::CHANGE, onChange);
    }
    return box;
}

} // namespace korivan
