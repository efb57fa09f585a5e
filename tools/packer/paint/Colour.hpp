/// Colours as the painters of maps and figures mix them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace korivan::packer {

/// Channels from 0 to 1.
struct Colour {
    // The operators do not clamp, so light factors can push a channel above 1 until pixel cuts it
    // back.
    float red = 0;
    float green = 0;
    float blue = 0;

    /// "#c00" or "#cc0000". Throws PackError.
    static Colour parse(std::string_view text);

    // Drops the opacity, which opacityOf reads from the top byte.
    static Colour ofPixel(std::uint32_t argb) {
        const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0)};
    }

    std::uint32_t pixel(float opacity = 1) const {
        const auto byte = [](float value) {
            // Truncating after 255.9 maps 1 to 255 and gives back the byte that ofPixel has split:
            // 128 / 255 * 255.9 is about 128.45, so 128.
            return static_cast<std::uint32_t>(std::clamp(value, 0.F, 1.F) * 255.9F);
        };
        return byte(opacity) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
    }

    Colour operator+(Colour other) const { return {red + other.red, green + other.green, blue + other.blue}; }
    Colour operator*(Colour other) const { return {red * other.red, green * other.green, blue * other.blue}; }
    Colour operator*(float factor) const { return {red * factor, green * factor, blue * factor}; }
};

inline float opacityOf(std::uint32_t argb) {
    return static_cast<float>(argb >> 24) / 255;
}

inline Colour mix(Colour from, Colour to, float share) {
    return from * (1 - share) + to * share;
}

/// Rises gently from 0 at `low` to 1 at `high`.
inline float ramp(float low, float high, float value) {
    // The distance from low to high is the divisor; if both are equal, a value above them still
    // gives 1. A quarter of the way gives 0.25 * 0.25 * 2.5, or about 0.16.
    const float t = std::clamp((value - low) / (high - low), 0.F, 1.F);
    return t * t * (3 - 2 * t);
}

} // namespace korivan::packer
