/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "base/geometry.hpp"

#include <optional>

namespace korivan {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    /// None when the transform flattens the plane.
    std::optional<Matrix> inverted() const;
    /// The same transform without its translation.
    Matrix linear() const { return {a, b, c, d, 0, 0}; }

    Point transformPoint(Point point) const;
    /// The smallest upright rectangle round the transformed one.
    Rect transformRect(const Rect& rect) const;

    /// How long the unit vectors become.
    double stretchX() const;
    double stretchY() const;
    /// True when it only scales, mirrors and moves.
    bool isUpright() const { return b == 0 && c == 0; }

    bool operator==(const Matrix&) const = default;
};

} // namespace korivan
