/*
 * Draws the five horn colours as a column of swatches and dispatches the colour itself when one is
 * tapped. Its static methods turn a colour into its code and a code into hex digits.
 */
#include "game/chat/view/ColorList.hpp"

#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// A colour's place here is its code less one, so the order must match what is sent.
constexpr std::array kColors{ColorList::COLOR1, ColorList::COLOR2, ColorList::COLOR3, ColorList::COLOR4,
                             ColorList::COLOR5};
constexpr Rect kSwatch{0, 0, 40, 30};
constexpr double kPitch = 34;
constexpr double kMargin = 6;

} // namespace

int ColorList::getColorType(std::uint32_t color) {
    const auto* found = std::ranges::find(kColors, color);
    return found == kColors.end() ? 1 : static_cast<int>(found - kColors.begin()) + 1;
}

std::string ColorList::dencodeColorType(int code) {
    return fmt::format("{:06x}", code >= 1 && code <= std::ssize(kColors) ? kColors.at(code - 1) : COLOR1);
}

ColorList::ColorList() {
    double y = kMargin;
    const auto background = placeSymbol(*this, "commonBg4", 0, 0, kSwatch.width + 2 * kMargin);
    for (const std::uint32_t color : kColors) {
        const auto swatch = place<Sprite>(*this, kMargin, y);
        swatch->setName(fmt::format("color{}", getColorType(color)));
        swatch->setButtonMode(true);
        swatch->graphics().fillRect(kSwatch, color);
        onTap(swatch, {this, [this, color] { dispatchEvent(CLICK_COLOR, color); }});
        y += kPitch;
    }
    // After the loop y is one pitch past the last swatch: 176 - 34 + 30 + 6 gives a background 178
    // high.
    background->setHeight(y - kPitch + kSwatch.height + kMargin);
}

} // namespace korivan
