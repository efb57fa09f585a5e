/*
 * Merges a partial format into a complete style, holding each measure to a range, and turns a
 * style back into a format that sets everything.
 */
#include "display/text/TextFormat.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kMaxFontSize = 127;
constexpr double kMaxSpacing = 720;

template <typename T>
void take(T& target, const std::optional<T>& value) {
    if (value) {
        target = *value;
    }
}

void takeWithin(double& target, std::optional<double> value, double low, double high) {
    // NaN counts as unset, since `std::clamp` would hand it through. An infinite value ends at a
    // limit.
    if (value && !std::isnan(*value)) {
        target = std::clamp(*value, low, high);
    }
}

} // namespace

void TextStyle::apply(const TextFormat& format) {
    take(font, format.font);
    takeWithin(size, format.size, 1, kMaxFontSize);
    take(color, format.color);
    // Drops what lies above the 24 colour bits, so 0xFF123456 is kept as 0x123456.
    color &= 0xFFFFFFU;
    take(bold, format.bold);
    take(italic, format.italic);
    take(underline, format.underline);
    take(url, format.url);
    take(align, format.align);
    takeWithin(leftMargin, format.leftMargin, 0, kMaxSpacing);
    takeWithin(rightMargin, format.rightMargin, 0, kMaxSpacing);
    takeWithin(indent, format.indent, -kMaxSpacing, kMaxSpacing);
    takeWithin(leading, format.leading, -kMaxSpacing, kMaxSpacing);
    takeWithin(letterSpacing, format.letterSpacing, -kMaxFontSize, kMaxFontSize);
}

TextFormat TextStyle::toFormat() const {
    // The values go by position and must follow the order of the fields in `TextFormat`.
    return {font,  size,       color,       bold,   italic,  underline,    url,
            align, leftMargin, rightMargin, indent, leading, letterSpacing};
}

} // namespace korivan
