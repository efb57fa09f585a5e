/*
 * Fixes colour and leading in the default format, takes font and size from the caller, and adds
 * the outline on request.
 */
#include "ui/widgets/TextFieldExtension.hpp"

#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

TextFieldExtension::TextFieldExtension(bool withOutline, double fontSize, std::string font) {
    setDefaultTextFormat({.font = std::move(font), .size = fontSize, .color = 0xFFFFFF, .leading = 3});
    setMultiline(true);
    if (withOutline) {
        setFilters({kTextOutline});
    }
}

} // namespace korivan
