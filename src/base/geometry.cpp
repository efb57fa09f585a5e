/*
 * Works out lengths, overlaps and enclosing rectangles from edges, then turns the edges back into
 * a corner and a size.
 */
#include "base/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const double fromX = std::max(x, other.x);
    const double fromY = std::max(y, other.y);
    const Rect common(fromX, fromY, std::min(right(), other.right()) - fromX,
                      std::min(bottom(), other.bottom()) - fromY);
    // Rectangles that are apart give a negative size: spans 0 to 10 and 20 to 25 give 10 - 20 =
    // -10. That becomes the zero rectangle.
    return common.isEmpty() ? Rect() : common;
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    const double fromX = std::min(x, other.x);
    const double fromY = std::min(y, other.y);
    return {fromX, fromY, std::max(right(), other.right()) - fromX,
            std::max(bottom(), other.bottom()) - fromY};
}

} // namespace korivan
