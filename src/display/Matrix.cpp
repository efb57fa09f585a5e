/*
 * Composes, inverts and applies affine transforms as plain values: no method changes its matrix.
 * The translation is part of a point's mapping but not of the stretch factors.
 */
#include "display/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {

Matrix Matrix::rotation(double radians) {
    // Quarter turns come out exact, so that turned pictures stay on the pixel grid.
    const auto tidy = [](double value) { return std::abs(value) < 1e-12 ? 0.0 : value; };
    const double cosine = tidy(std::cos(radians));
    const double sine = tidy(std::sin(radians));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // Order matters: scaling by 2 then translating by 5 gives tx = 5, the reverse gives 10.
    return {.a = a * next.a + b * next.c,
            .b = a * next.b + b * next.d,
            .c = c * next.a + d * next.c,
            .d = c * next.b + d * next.d,
            .tx = tx * next.a + ty * next.c + next.tx,
            .ty = tx * next.b + ty * next.d + next.ty};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Rejects zero, and also subnormal, infinite and NaN determinants, by which the divisions
    // below would give useless numbers.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    return Matrix{.a = d / determinant,
                  .b = -b / determinant,
                  .c = -c / determinant,
                  .d = a / determinant,
                  .tx = (c * ty - d * tx) / determinant,
                  .ty = (b * tx - a * ty) / determinant};
}

Point Matrix::transformPoint(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::transformRect(const Rect& rect) const {
    // The two edges are mapped without translation, and their negative parts shift the corner. A
    // 10 by 4 rectangle at the origin, turned by a quarter, has edges (0, 10) and (-4, 0), hence x
    // = -4, width 4, height 10.
    const Point corner = transformPoint({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

double Matrix::stretchX() const {
    return b == 0 ? std::abs(a) : std::hypot(a, b);
}

double Matrix::stretchY() const {
    return c == 0 ? std::abs(d) : std::hypot(c, d);
}

} // namespace korivan
