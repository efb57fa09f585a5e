/// Effects on the finished picture of a display object. Sizes are in logical pixels, whatever the object's
/// scale.
#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace korivan {

/// A halo round the picture; a small blur with a high strength is an outline.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1; ///< How many times the blur is applied.
    bool inner = false;
    bool knockout = false; ///< Shows the glow without the picture.

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45; ///< Degrees, clockwise from the x axis.
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const DropShadowFilter&) const = default;
};

/// Rows for red, green, blue and alpha; each holds four factors (red, green, blue, alpha) and an offset (0 to
/// 255).
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Keeps each pixel's brightness and drops its hue.
    static ColorMatrixFilter grey();

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// Tints a picture: each channel is multiplied, then moved by its offset (-255 to 255).
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Paints the whole picture in one colour.
    static ColorTransform solid(std::uint32_t color);
    ColorMatrixFilter asFilter() const;

    bool operator==(const ColorTransform&) const = default;
};

using BitmapFilter = std::variant<GlowFilter, DropShadowFilter, ColorMatrixFilter>;
/// Applied in order, each to the result of the one before.
using Filters = std::vector<BitmapFilter>;

} // namespace korivan
