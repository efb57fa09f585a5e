/*
 * Draws a number as a row of digit bitmaps. A kind and a colour pick a symbol prefix once, at
 * construction, and each change of the number rebuilds the whole row. The symbols fetched for a
 * row are remembered, so that they can be handed back before the next row or on disposal.
 */
#include "ui/widgets/CustomNumber.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "resources/TembriBitMapData.hpp"

#include <array>

namespace korivan {
namespace {

constexpr int kKinds = 2;
constexpr int kColors = 4;
constexpr std::array<std::array<std::string_view, kColors>, kKinds> kPrefixes{
    {{"p1_", "p2_", "p3_", "p4_"}, {"t3_", "t1_", "t4_", "t2_"}}};

std::string_view prefixOf(int kind, int color) {
    if (kind < 1 || kind > kKinds) {
        return "";
    }
    // An unknown colour falls back to the first column: kind 2 with colour 9 gives `t3_`. An
    // unknown kind has returned an empty prefix above.
    return kPrefixes.at(kind - 1).at(color >= 1 && color <= kColors ? color - 1 : 0);
}

} // namespace

CustomNumber::CustomNumber(int value, int kind, int color) : typeColor_(prefixOf(kind, color)) {
    resetNumber(value);
}

void CustomNumber::resetNumber(int value) {
    number_ = std::max(value, 0);
    drawDigits();
}

void CustomNumber::addNumber(int amount) {
    // The sum is taken in double, so it can't overflow int before the conversion.
    number_ = number::toInt(static_cast<double>(number_) + amount);
    drawDigits();
}

void CustomNumber::dispose() {
    releaseDigits();
}

void CustomNumber::releaseDigits() {
    removeChildren();
    // The list is emptied as it is walked, so a second call hands nothing back twice.
    for (const std::string& symbol : std::exchange(heldSymbols_, {})) {
        TembriBitMapData::disposeBitMap(symbol);
    }
}

void CustomNumber::drawDigits() {
    releaseDigits();
    double x = 0;
    for (const char digit : std::to_string(number_)) {
        // Repeated digits are listed once per picture, which keeps one release for each fetch: 100
        // with prefix `p1_` holds `p1_1`, `p1_0`, `p1_0`. The reference is good only until the
        // next `emplace_back`.
        const std::string& symbol = heldSymbols_.emplace_back(typeColor_ + digit);
        const auto picture = add<Bitmap>(TembriBitMapData::getBitMapDataByKey(symbol));
        picture->setName(symbol);
        picture->setX(x);
        x += picture->width();
    }
}

} // namespace korivan
