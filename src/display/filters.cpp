/*
 * Computes the numbers for recolouring a picture, as a matrix or as a transform that `asFilter`
 * turns into one.
 */
#include "display/filters.hpp"

namespace korivan {

ColorMatrixFilter ColorMatrixFilter::grey() {
    // The weights add up to 1, so white stays white.
    constexpr double red = 0.3086;
    constexpr double green = 0.6094;
    constexpr double blue = 0.0820;
    return {{red, green, blue, 0, 0, red, green, blue, 0, 0, red, green, blue, 0, 0, 0, 0, 0, 1, 0}};
}

ColorTransform ColorTransform::solid(std::uint32_t color) {
    const auto channel = [color](int shift) { return static_cast<double>((color >> shift) & 0xFF); };
    // Multipliers of 0 drop the picture's own colours: 0xFF8000 leaves the offsets 255, 128 and 0.
    return {0, 0, 0, channel(16), channel(8), channel(0)};
}

ColorMatrixFilter ColorTransform::asFilter() const {
    // clang-format off
    return {{redMultiplier, 0, 0, 0, redOffset,
             0, greenMultiplier, 0, 0, greenOffset,
             0, 0, blueMultiplier, 0, blueOffset,
             0, 0, 0, 1, 0}};
    // clang-format on
}

} // namespace korivan
