/// One fill or one run of lines of a vector drawing: a path and what it is painted with.
#pragma once

#include "display/Graphics.hpp"
#include "display/Matrix.hpp"
#include "display/render/Surface.hpp"

#include <array>
#include <optional>
#include <vector>

namespace korivan {

class VectorFigure {
public:
    struct Gradient {
        GradientType type = GradientType::LINEAR;
        std::vector<GradientStop> stops;
        Matrix placement; ///< Of the square from (-1, -1) to (1, 1) that the gradient spans.
    };
    struct Ink {
        std::uint32_t color = 0;
        double alpha = 1;
        std::optional<Gradient> gradient{};
        std::optional<double> thickness{}; ///< Set for a line.
    };

    explicit VectorFigure(Ink ink) : ink_(std::move(ink)) {}

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point firstControl, Point secondControl, Point point);

    const Ink& ink() const { return ink_; }
    bool isLine() const { return ink_.thickness.has_value(); }
    bool isInvisible() const { return !ink_.gradient && ink_.alpha <= 0; }
    /// With the line's thickness.
    Rect bounds() const;
    /// The rectangle, when the figure is a plain fill of exactly one upright rectangle.
    std::optional<Rect> asPlainRect() const;
    bool contains(Point point) const;

    /// Paints through the context's transform.
    void paint(cairo_t* cairo) const;
    /// Appends the path, transformed, to a context that has no transform of its own.
    void trace(cairo_t* cairo, const Matrix& matrix, double shift = 0) const;

private:
    struct Segment {
        enum class Kind { Move, Line, Curve };
        Kind kind = Kind::Move;
        Point end;
        std::array<Point, 2> controls{};
    };

    void include(Point point);
    void setSource(cairo_t* cairo) const;
    /// Calls `visit(from, to)` for the straight pieces that approximate the path; a fill's figures are
    /// closed.
    template <class Visit>
    void forEachEdge(Visit visit) const;

    Ink ink_;
    std::vector<Segment> path_;
    std::optional<std::array<Point, 2>> extent_;
    bool isUpright_ = true; ///< Made only of horizontal and vertical lines.
};

} // namespace korivan
