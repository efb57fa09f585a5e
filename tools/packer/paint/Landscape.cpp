/*
 * Paints a map into one opaque picture, coat upon coat. For each ground, paint first works out how
 * deep every pixel lies inside it, then draws surfaces, walls and shadows column by column, and
 * last strews litter by the same depths. Later coats and stamps cover earlier ones, so the order
 * of calls shapes the picture. light multiplies what is already there and belongs once, after the
 * painting; thumbnail averages the picture as it stands. Random-looking detail comes from a hash
 * and a noise table made with it, so equal calls give equal pictures.
 */
#include "packer/paint/Landscape.hpp"

#include <array>
#include <cmath>

namespace korivan::packer {
namespace {

// Has to be a power of two, since noise wraps with a bit mask, and a multiple of the largest cell,
// 128.
constexpr int kNoiseSize = 1024;
constexpr float kEdge = 0.5F;
constexpr int kShadowLength = 26;
constexpr Colour kShadow{0.04F, 0.08F, 0.12F};

std::size_t indexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

float ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Clouds that repeat seamlessly, with values round 0.
std::vector<float> makeNoise() {
    std::vector<float> values(indexOf(0, kNoiseSize, kNoiseSize));
    float weight = 0.9F;
    // Adds six layers from cells of 128 down to 4 pixels, each with 0.6 of the weight before it:
    // 0.9, 0.54, 0.324 and so on.
    for (int cell = 128; cell >= 4; cell /= 2, weight *= 0.6F) {
        const int cells = kNoiseSize / cell;
        for (int y = 0; y < kNoiseSize; ++y) {
            const float down = ramp(0, 1, ratio(y % cell, cell));
            // The value at the left side of cell i, between the corners above and below. The
            // remainder makes the last cell lead back to the first, which hides the seam.
            const auto post = [&](int i) {
                return std::lerp(chance(i % cells, y / cell, cell),
                                 chance(i % cells, (y / cell + 1) % cells, cell), down);
            };
            for (int i = 0; i < cells; ++i) {
                const float left = post(i);
                const float step = post(i + 1) - left;
                for (int x = 0; x < cell; ++x) {
                    values[indexOf(i * cell + x, y, kNoiseSize)] +=
                        weight * (left + step * ramp(0, 1, ratio(x, cell)) - 0.5F);
                }
            }
        }
    }
    return values;
}

/// The shares that the previous, the own and the next tile have in a point.
std::array<float, 3> sharesAt(int pixel, int tileSize, bool rounded) {
    if (!rounded) {
        return {0, 1, 0};
    }
    const float t = ratio(pixel % tileSize, tileSize);
    // The shares add up to 1 and meet at tile borders: a tile starts with 0.5, 0.5, 0, has 0.125,
    // 0.75, 0.125 in its middle and nears 0, 0.5, 0.5 at its end.
    return {(1 - t) * (1 - t) / 2, 0.5F + t * (1 - t), t * t / 2};
}

/// How much lighter or darker a face of upright rocks is at a point: each rock is lit from the upper left.
float cragAt(int x, int y) {
    const float u = ratio(x, 30);
    const float v = ratio(y, 52);
    float nearest = 9;
    float second = 9;
    float shade = 0;
    for (int row = static_cast<int>(v) - 1; row <= static_cast<int>(v) + 1; ++row) {
        for (int column = static_cast<int>(u) - 1; column <= static_cast<int>(u) + 1; ++column) {
            const float right = u - static_cast<float>(column) - chance(column, row, 1);
            const float down = v - static_cast<float>(row) - chance(column, row, 2);
            const float distance = std::sqrt(right * right + down * down);
            // Has to come before nearest changes: the former nearest then moves to second place.
            second = std::min(second, std::max(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                shade = 0.2F * chance(column, row, 3) - 0.2F * right - 0.12F * down - 0.06F;
            }
        }
    }
    // Where the two nearest centres are equally far, two rocks meet; the joint is darkened by
    // 0.24, fading out as the difference reaches 0.1.
    return shade - 0.24F * (1 - ramp(0, 0.1F, second - nearest));
}

Colour overlaid(Colour colour, const Raster& pattern, int x, int y) {
    if (pattern.pixels.empty()) {
        return colour;
    }
    const std::uint32_t pixel = pattern.pixels[indexOf(x % pattern.width, y % pattern.height, pattern.width)];
    return mix(colour, Colour::ofPixel(pixel), opacityOf(pixel));
}

} // namespace

float chance(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393U +
                         static_cast<std::uint32_t>(y) * 668265263U +
                         static_cast<std::uint32_t>(seed) * 2246822519U;
    bits = (bits ^ (bits >> 13)) * 1274126177U;
    bits = (bits ^ (bits >> 16)) * 2654435761U;
    // Keeps 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

Landscape::Landscape(int width, int height, std::vector<std::string> grid)
    : grid_(std::move(grid)),
      picture_{width, height, std::vector<std::uint32_t>(indexOf(0, height, width))},
      noise_(makeNoise()) {}

float Landscape::noise(int x, int y) const {
    return noise_[indexOf(x & (kNoiseSize - 1), y & (kNoiseSize - 1), kNoiseSize)];
}

// Writes an opaque pixel and does no clipping, so callers must pass a point inside the picture.
void Landscape::blend(int x, int y, Colour colour, float opacity) {
    std::uint32_t& pixel = picture_.pixels[indexOf(x, y, picture_.width)];
    pixel = mix(Colour::ofPixel(pixel), colour, opacity).pixel();
}

bool Landscape::has(const Ground& ground, int column, int row) const {
    // Beyond the grid the nearest edge tile counts, so a ground at the map's border runs on
    // instead of ending there.
    const std::string& signs = grid_[std::clamp<std::size_t>(std::max(row, 0), 0, grid_.size() - 1)];
    const char sign = signs[std::clamp<std::size_t>(std::max(column, 0), 0, signs.size() - 1)];
    return ground.signs.empty() || ground.signs.find(sign) != std::string::npos;
}

std::vector<float> Landscape::depthOf(const Ground& ground) const {
    const int width = picture_.width;
    const bool rounded = ground.rough > 0;
    const int lines = static_cast<int>(grid_.size()) + 2;
    std::vector<float> across(indexOf(0, lines, width));
    for (int line = 0; line < lines; ++line) {
        for (int x = 0; x < width; ++x) {
            int column = x / kTileWidth - 1;
            for (const float share : sharesAt(x, kTileWidth, rounded)) {
                across[indexOf(x, line, width)] += has(ground, column++, line - 1) ? share : 0;
            }
        }
    }
    std::vector<float> depth(picture_.pixels.size());
    for (int y = 0; y < picture_.height; ++y) {
        const auto [above, own, below] = sharesAt(y, kTileHeight, rounded);
        // Line n holds grid row n - 1, so this is the row above y's own; the own row and the one
        // below follow at one and two widths.
        const float* line = &across[indexOf(0, y / kTileHeight, width)];
        for (int x = 0; x < width; ++x) {
            const float cover = above * line[x] + own * line[x + width] + below * line[x + 2 * width];
            // The factor is 1 at a cover of 0.5 and 0 at covers of 0 and 1, so the noise frays the
            // border and leaves the inside alone.
            const float ragged = cover * (1 - cover) * 4 * ground.rough * noise(x * 2, y * 3);
            // A cover of 0 stays 0, or a large grow would spread the ground over the whole map.
            depth[indexOf(x, y, width)] = cover > 0 ? cover + ground.grow + ragged : 0;
        }
    }
    return depth;
}

Colour Landscape::surfaceAt(const Ground& ground, int x, int y, float depth) const {
    // Gives each coat its own part of the noise, so that stacked grounds do not show the same
    // clouds.
    const int shift = coats_ * 211;
    Colour colour =
        mix(ground.colour, ground.patches, ramp(-0.3F, 0.4F, noise(x * 2 / 3 + shift, y * 4 / 3 + shift)));
    colour = overlaid(colour * (1 + 0.09F * noise(x * 5 + shift, y * 9)), ground.pattern, x, y);
    return mix(colour, ground.rim, ground.rimStrength * (1 - ramp(kEdge, kEdge + ground.rimWidth, depth)));
}

Colour Landscape::wallAt(const Ground& ground, int x, int y, float height) const {
    const float relief = ground.wallPattern.pixels.empty() ? cragAt(x, y) : 0;
    return overlaid(ground.wall, ground.wallPattern, x, y) *
           (0.66F + 0.4F * height + relief + 0.14F * noise(x * 5, y * 3));
}

/// Works down one column of pixels, run by run, because walls and banks hang from a run's ends.
void Landscape::paintColumn(const Ground& ground, const std::vector<float>& depth, int x) {
    const int height = picture_.height;
    const auto depthAt = [&](int y) { return depth[indexOf(x, y, picture_.width)]; };
    const float outermost = kEdge - ground.soft;
    for (int top = 0; top < height; ++top) {
        int end = top;
        while (end < height && depthAt(end) > outermost) {
            ++end;
        }
        // A run from 100 to 180 with rise 30 and sink 12 has its bank down to 112 and its wall
        // from 150. A run that meets the map's lower edge gets no wall, and one that starts at the
        // upper edge no bank.
        const int wallTop = end < height ? end - ground.rise : height;
        const int bankEnd = top > 0 ? top + ground.sink : 0;
        for (int y = top; y < end; ++y) {
            Colour colour = surfaceAt(ground, x, y, depthAt(y));
            if (y >= wallTop) {
                colour = wallAt(ground, x, y, ratio(end - y, ground.rise));
            } else if (y < bankEnd) {
                colour = wallAt(ground, x, y, ratio(bankEnd - y, ground.sink));
            } else if (ground.rise > 0 && end < height) {
                colour = colour * (1.25F - 0.25F * ramp(0, 7, static_cast<float>(wallTop - y)));
            } else if (ground.sink > 0 && top > 0) {
                colour = colour * (0.72F + 0.28F * ramp(0, 16, static_cast<float>(y - bankEnd)));
            }
            blend(x, y, colour, ramp(outermost, kEdge + ground.soft, depthAt(y)));
        }
        if (ground.rise > 0 && end > top) {
            const float strength = 0.5F * std::min(1.F, ratio(end - top, ground.rise));
            for (int y = end; y < std::min(height, end + kShadowLength); ++y) {
                blend(x, y, kShadow, strength * (1 - ramp(0, 1, ratio(y - end, kShadowLength))));
            }
        }
        // The loop's own step then skips the pixel at end, which is known to lie outside the
        // ground.
        top = end;
    }
}

void Landscape::scatter(const Ground& ground, const std::vector<float>& depth) {
    const int width = picture_.width;
    const int height = picture_.height;
    const auto pick = [&](int i, int what, std::size_t count) {
        return static_cast<int>(chance(i, what, coats_) * static_cast<float>(count));
    };
    const auto isInside = [&](int x, int y) {
        return depth[indexOf(x, std::clamp(y, 0, height - 1), width)] > 0.72F;
    };
    // Tries are spread over the whole map, and those outside the ground are dropped, so the litter
    // follows the ground's area: a map of 200 tiles with 0.5 per tile makes 100 tries.
    const float tries = ground.litterPerTile * ratio(width * height, kTileWidth * kTileHeight);
    for (int i = 0; i < static_cast<int>(tries) && !ground.litter.empty(); ++i) {
        const int x = pick(i, 0, width);
        const int y = pick(i, 1, height);
        // Tests sink pixels up and rise pixels down, which keeps litter off banks and walls.
        if (isInside(x, y - ground.sink) && isInside(x, y + ground.rise)) {
            stamp(ground.litter[pick(i, 2, ground.litter.size())], x, y);
        }
    }
}

void Landscape::paint(const Ground& ground) {
    // Counted first, because surfaceAt and scatter take their variation from it. A ground added in
    // between therefore changes the look of those after it.
    ++coats_;
    const std::vector<float> depth = depthOf(ground);
    for (int x = 0; x < picture_.width; ++x) {
        paintColumn(ground, depth, x);
    }
    scatter(ground, depth);
}

void Landscape::stamp(const Stamp& stamp, int x, int y) {
    const Raster& source = stamp.raster;
    const int left = x + stamp.x;
    const int top = y + stamp.y;
    for (int row = std::max(0, -top); row < std::min(source.height, picture_.height - top); ++row) {
        for (int column = std::max(0, -left); column < std::min(source.width, picture_.width - left);
             ++column) {
            if (const std::uint32_t pixel = source.pixels[indexOf(column, row, source.width)];
                opacityOf(pixel) > 0) {
                blend(left + column, top + row, Colour::ofPixel(pixel), opacityOf(pixel));
            }
        }
    }
}

void Landscape::light() {
    constexpr Colour kSun{1.05F, 1.03F, 0.97F};
    constexpr Colour kShade{0.88F, 0.92F, 0.98F};
    constexpr float kBorder = 170;
    for (int y = 0; y < picture_.height; ++y) {
        for (int x = 0; x < picture_.width; ++x) {
            const int inset = std::min({x, y, picture_.width - x, picture_.height - y});
            // Sunny and shaded patches follow the noise; the second factor falls from 1 at 170
            // pixels inside to 0.8 at the border.
            const Colour lamp = mix(kShade, kSun, ramp(-0.45F, 0.2F, noise((x + y) / 4, y / 2))) *
                                (0.8F + 0.2F * ramp(0, kBorder, static_cast<float>(inset)));
            std::uint32_t& pixel = picture_.pixels[indexOf(x, y, picture_.width)];
            pixel = (Colour::ofPixel(pixel) * lamp).pixel();
        }
    }
}

Raster Landscape::thumbnail(int width, int height) const {
    std::vector<Colour> sums(indexOf(0, height, width));
    std::vector<float> counts(sums.size());
    for (int y = 0; y < picture_.height; ++y) {
        for (int x = 0; x < picture_.width; ++x) {
            const std::size_t cell = indexOf(x * width / picture_.width, y * height / picture_.height, width);
            sums[cell] = sums[cell] + Colour::ofPixel(picture_.pixels[indexOf(x, y, picture_.width)]);
            ++counts[cell];
        }
    }
    Raster small{width, height};
    for (std::size_t cell = 0; cell < sums.size(); ++cell) {
        // If the thumbnail is larger than the picture, some cells get no pixel; the 1 avoids a
        // division by zero and they turn black.
        small.pixels.push_back((sums[cell] * (1 / std::max(counts[cell], 1.F))).pixel());
    }
    return small;
}

} // namespace korivan::packer
