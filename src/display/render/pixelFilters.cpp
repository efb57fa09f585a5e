/*
 * Applies glow, drop-shadow and colour-matrix filters to the premultiplied ARGB pixels of a
 * surface, in place. A glow is turned into a shadow of no distance, so both take one path: the
 * alpha is copied out moved, box-blurred, looked up in a table of inks and laid under or inside
 * the picture. A colour matrix works on each pixel by itself. The margin is worked out with the
 * same limits on blur, passes and distance as the drawing, but in logical pixels, while the
 * drawing multiplies by the device scale.
 */
#include "display/render/pixelFilters.hpp"

#include "display/render/Surface.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korivan {
namespace {

using Pixel = std::uint32_t;
using Plane = std::vector<std::uint8_t>;

constexpr double kMaxBlur = 255;
constexpr double kMaxDistance = 255;
constexpr int kMaxQuality = 3;
constexpr int kOne = 256; // Of the fixed-point numbers below.

/// Clamps, taking NaN for 0.
double limited(double value, double high) {
    return value > 0 ? std::min(value, high) : 0;
}

DropShadowFilter asShadow(const GlowFilter& glow) {
    return {0,
            0,
            glow.color,
            glow.alpha,
            glow.blurX,
            glow.blurY,
            glow.strength,
            glow.quality,
            glow.inner,
            glow.knockout};
}

int passesOf(const DropShadowFilter& shadow) {
    return std::clamp(shadow.quality, 1, kMaxQuality);
}

double distanceOf(const DropShadowFilter& shadow) {
    // The limit applies to the length alone, so a negative distance still throws the shadow the
    // opposite way.
    return std::copysign(limited(std::abs(shadow.distance), kMaxDistance), shadow.distance);
}

double marginOf(const DropShadowFilter& shadow) {
    const double blur = limited(std::max(shadow.blurX, shadow.blurY), kMaxBlur);
    // The passes' spreads add up, and the shift comes on top: a blur of 6, two passes and a
    // distance of 4 give 3 * 2 + 4 = 10.
    return std::ceil(blur / 2) * passesOf(shadow) + std::abs(distanceOf(shadow));
}

/// Every channel times `factor` / 255.
Pixel scaled(Pixel pixel, Pixel factor) {
    // Two channels are multiplied at once with 16 bits each: 255 * 255 + 128 = 65153 still fits,
    // so nothing carries into the neighbour. Adding the product's own high byte before the shift
    // divides by 255, rounded: 200 by 128 gives 25728, then 25828, then 100.
    const auto pair = [factor](Pixel channels) {
        const Pixel product = (channels & 0x00FF00FF) * factor + 0x00800080;
        return ((product + ((product >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

/// Blurs each row with a box `size` pixels wide, and returns the plane turned so that its columns are rows.
Plane blurRowsAndTurn(const Plane& plane, int width, int height, double size) {
    // What the whole pixels leave over goes to one pixel at either end: a size of 4 gives a radius
    // of 1.5, so three whole pixels, two of weight 128 in 256, and a divisor of 1024. A size of 1
    // or less leaves the levels as they are.
    const double radius = std::max(0.0, (size - 1) / 2);
    const int whole = static_cast<int>(radius);
    const int edgeWeight = static_cast<int>((radius - whole) * kOne);
    const float share = 1.0F / static_cast<float>((2 * whole + 1) * kOne + 2 * edgeWeight);

    Plane turned(plane.size());
    // The zeros on each side let the window, with its end pixels, run past the row without a test.
    // Each row overwrites only the middle, so they last from row to row.
    Plane padded(width + 2 * (whole + 1));
    for (int y = 0; y < height; ++y) {
        const auto row = plane.begin() + std::ptrdiff_t{y} * width;
        // An empty row, such as the margin round a label, blurs to nothing.
        if (std::all_of(row, row + width, [](std::uint8_t level) { return level == 0; })) {
            // The turned plane starts as zeros, so the matching column is already right.
            continue;
        }
        std::copy_n(row, width, padded.begin() + whole + 1);
        int sum = 0;
        for (int i = 1; i <= 2 * whole + 1; ++i) {
            sum += padded[i];
        }
        for (int x = 0; x < width; ++x) {
            const int ahead = padded[x + 2 * whole + 2];
            const int total = sum * kOne + (padded[x] + ahead) * edgeWeight;
            turned[std::ptrdiff_t{x} * height + y] =
                static_cast<std::uint8_t>(static_cast<float>(total) * share + 0.5F);
            // The window takes in one pixel and drops another, so the cost per pixel does not grow
            // with the blur.
            sum += ahead - padded[x + 1];
        }
    }
    return turned;
}

/// The picture's alpha, moved and blurred.
Plane silhouette(const Surface& surface, const DropShadowFilter& shadow, Point deviceScale) {
    const double angle = std::isfinite(shadow.angle) ? shadow.angle * std::numbers::pi / 180 : 0;
    const int shiftX = toPixel(std::cos(angle) * distanceOf(shadow) * deviceScale.x);
    const int shiftY = toPixel(std::sin(angle) * distanceOf(shadow) * deviceScale.y);
    const int width = surface.width();
    const auto pixels = surface.pixels();

    Plane plane(pixels.size());
    // Clipped after the move, so that both the pixel written and the one read, at the opposite
    // shift, lie inside the surface.
    const PixelBox box = surface.box().moved(shiftX, shiftY).within(surface.box());
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            plane[y * width + x] = pixels[(y - shiftY) * width + x - shiftX] >> 24;
        }
    }
    for (int pass = 0; pass < passesOf(shadow); ++pass) {
        // Each call turns the plane, so width and height change places in the second call, and the
        // pair leaves it upright again.
        plane =
            blurRowsAndTurn(plane, width, surface.height(), limited(shadow.blurX, kMaxBlur) * deviceScale.x);
        plane =
            blurRowsAndTurn(plane, surface.height(), width, limited(shadow.blurY, kMaxBlur) * deviceScale.y);
    }
    return plane;
}

void applyShadow(const Surface& surface, const DropShadowFilter& shadow, Point deviceScale) {
    std::array<Pixel, 256> inkOf{};
    for (int level = 0; level < 256; ++level) {
        // Strength multiplies before the clamp, which hardens the edge: level 100 at strength 3 is
        // already full. An inner shadow is strongest where the blurred alpha is lowest.
        const double cover = limited((shadow.inner ? 255 - level : level) * shadow.strength, 255);
        inkOf[level] =
            scaled(0xFF000000 | shadow.color, static_cast<Pixel>(cover * limited(shadow.alpha, 1) + 0.5));
    }
    // Taken before the loop below, which overwrites the alpha that this reads.
    const Plane plane = silhouette(surface, shadow, deviceScale);
    const auto pixels = surface.pixels();
    // Outside the glow, or under an opaque pixel, an outer glow leaves the picture as it is.
    const bool isOuter = !shadow.inner && !shadow.knockout;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (isOuter && (plane[i] == 0 || pixels[i] >> 24 == 0xFF)) {
            continue;
        }
        const Pixel ink = inkOf[plane[i]];
        const Pixel alpha = pixels[i] >> 24;
        const Pixel kept = shadow.knockout ? 0 : pixels[i];
        // An inner shadow is cut to the picture's alpha and covers the picture, so without
        // knockout the alpha stays the same. An outer one fills only what the picture's alpha
        // leaves free. Either way the alphas add up to 255 at most.
        pixels[i] = shadow.inner ? scaled(ink, alpha) + scaled(kept, 255 - (ink >> 24))
                                 : kept + scaled(ink, 255 - alpha);
    }
}

using MatrixRow = std::array<float, 5>;

MatrixRow rowOf(const ColorMatrixFilter& filter, std::size_t row) {
    MatrixRow result{};
    std::copy_n(filter.matrix.begin() + row * result.size(), result.size(), result.begin());
    return result;
}

float channelOf(Pixel pixel, int shift) {
    return static_cast<float>(static_cast<int>((pixel >> shift) & 0xFF));
}

Pixel toChannel(float value, float high) {
    // NaN fails the comparison and becomes 0, which keeps the conversion to an integer defined.
    const float raised = value > 0 ? value : 0;
    return static_cast<int>((raised < high ? raised : high) + 0.5F);
}

/// One colour channel of a premultiplied pixel, for a row that does not read the alpha.
Pixel mixPremultiplied(const MatrixRow& row, Pixel pixel) {
    const float alpha = channelOf(pixel, 24);
    const float mixed =
        row[0] * channelOf(pixel, 16) + row[1] * channelOf(pixel, 8) + row[2] * channelOf(pixel, 0);
    // The offset is meant for plain colour, so it shrinks with the alpha: 51 at alpha 128 adds
    // 25.6. Clamping to the alpha, not to 255, keeps the pixel validly premultiplied.
    return toChannel(mixed + row[4] / 255 * alpha, alpha);
}

Pixel mixPlain(const MatrixRow& row, Pixel color) {
    const float mixed =
        row[0] * channelOf(color, 16) + row[1] * channelOf(color, 8) + row[2] * channelOf(color, 0);
    return toChannel(mixed + row[3] * channelOf(color, 24) + row[4], 255);
}

/// The first two loops are free of branches and divisions, so the compiler makes vector code of them: the
/// whole scene is greyed this way, every frame, while the player lies dead.
void applyColorMatrix(std::span<Pixel> pixels, const ColorMatrixFilter& filter) {
    const MatrixRow red = rowOf(filter, 0);
    const MatrixRow green = rowOf(filter, 1);
    const MatrixRow blue = rowOf(filter, 2);
    const MatrixRow alpha = rowOf(filter, 3);
    // When alpha is neither changed nor read, every colour term carries the same factor of alpha /
    // 255, so the weights work on premultiplied channels directly.
    const bool leavesAlphaAlone =
        alpha == MatrixRow{0, 0, 0, 1, 0} && red[3] == 0 && green[3] == 0 && blue[3] == 0;
    if (leavesAlphaAlone && red == green && red == blue) {
        for (Pixel& pixel : pixels) {
            const Pixel level = mixPremultiplied(red, pixel);
            pixel = (pixel & 0xFF000000) | level << 16 | level << 8 | level;
        }
    } else if (leavesAlphaAlone) {
        for (Pixel& pixel : pixels) {
            pixel = (pixel & 0xFF000000) | mixPremultiplied(red, pixel) << 16 |
                    mixPremultiplied(green, pixel) << 8 | mixPremultiplied(blue, pixel);
        }
    } else {
        for (Pixel& pixel : pixels) {
            if (pixel != 0) {
                // Here the alpha may change or feed the colours, so the matrix needs plain colour,
                // multiplied afterwards by the new alpha.
                const Pixel color = unpremultiplied(pixel);
                pixel = premultiplied(mixPlain(alpha, color) << 24 | mixPlain(red, color) << 16 |
                                      mixPlain(green, color) << 8 | mixPlain(blue, color));
            }
        }
    }
}

} // namespace

double filterMargin(const Filters& filters) {
    double margin = 0;
    for (const BitmapFilter& filter : filters) {
        if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
            // Margins are summed because a later filter spreads what an earlier one has already
            // spread; a colour matrix adds none.
            margin += marginOf(asShadow(*glow));
        } else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
            margin += marginOf(*shadow);
        }
    }
    return margin;
}

void applyFilter(const Surface& surface, const BitmapFilter& filter, Point deviceScale) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        applyShadow(surface, asShadow(*glow), deviceScale);
    } else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
        applyShadow(surface, *shadow, deviceScale);
    } else {
        // A further kind of filter would end up here, and std::get would throw.
        applyColorMatrix(surface.pixels(), std::get<ColorMatrixFilter>(filter));
    }
    surface.markDirty();
}

} // namespace korivan
