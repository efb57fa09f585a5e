/// A rectangle of whole device pixels; `right` and `bottom` lie just outside it.
#pragma once

#include "base/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korivan {

/// The nearest pixel, kept within a range in which sums of coordinates cannot overflow.
inline int toPixel(double value) {
    constexpr double kLimit = 1 << 22;
    if (value > -kLimit && value < kLimit) {
        return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
    }
    return static_cast<int>(value > 0 ? kLimit : -kLimit);
}

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that the rectangle touches.
    static PixelBox covering(const Rect& rect) {
        constexpr double kSlack = 1e-6;
        return {toPixel(std::floor(rect.x + kSlack)), toPixel(std::floor(rect.y + kSlack)),
                toPixel(std::ceil(rect.x + rect.width - kSlack)),
                toPixel(std::ceil(rect.y + rect.height - kSlack))};
    }
    static PixelBox nearest(const Rect& rect) {
        return {toPixel(rect.x), toPixel(rect.y), toPixel(rect.x + rect.width),
                toPixel(rect.y + rect.height)};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{width()} * height(); }

    PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelBox grown(int x, int y) const { return {left - x, top - y, right + x, bottom + y}; }
    /// The least box that holds both.
    PixelBox joined(const PixelBox& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelBox&) const = default;
};

} // namespace korivan
