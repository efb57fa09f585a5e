/*
 * Stores a path as segments and uses it both for painting with cairo and for hit tests. Each added
 * line or curve also updates the extent and the upright flag, so the bounds need no walk over the
 * path. Hit tests replace curves by straight pieces, while painting hands the curves themselves to
 * cairo. A path has to begin with moveTo, because lineTo and curveTo read the end of the last
 * segment.
 */
#include "display/VectorFigure.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korivan {
namespace {

// Shared by the extent and the hit test, so the straight pieces that are tested stay within the
// bounds.
constexpr int kCurveSteps = 12;

// Weighs the four points of a cubic Bézier curve. Step 6 gives t = 0.5 and the weights 1/8, 3/8,
// 3/8 and 1/8; the last step gives exactly `to`.
Point pointOnCurve(Point from, const std::array<Point, 2>& controls, Point to, int step) {
    const double t = static_cast<double>(step) / kCurveSteps;
    const double s = 1 - t;
    return from * (s * s * s) + controls[0] * (3 * s * s * t) + controls[1] * (3 * s * t * t) +
           to * (t * t * t);
}

double distanceToEdge(Point point, Point from, Point to) {
    const Point edge = to - from;
    const double squaredLength = edge.x * edge.x + edge.y * edge.y;
    const double along = (point.x - from.x) * edge.x + (point.y - from.y) * edge.y;
    // Clamping keeps the nearest point on the edge: for (13, 4) and an edge from (0, 0) to (10,
    // 0), 130 / 100 becomes 1 and the distance is 5. An edge without length counts as its start
    // point, which avoids a division by zero.
    const double part = squaredLength > 0 ? std::clamp(along / squaredLength, 0.0, 1.0) : 0;
    return Point::distance(point, from + edge * part);
}

/// Whether a ray from the point to the right crosses the edge.
bool crosses(Point point, Point from, Point to) {
    // Counts an end as above only when its y is strictly greater, so a ray through a corner that
    // two edges share is not counted twice. Horizontal edges leave here too, before the division
    // by their height.
    if ((from.y > point.y) == (to.y > point.y)) {
        return false;
    }
    return point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
}

} // namespace

void VectorFigure::moveTo(Point point) {
    // A move straight after a move replaces it, so no figure without lines stays in the middle of
    // the path.
    if (!path_.empty() && path_.back().kind == Segment::Kind::Move) {
        path_.pop_back();
    }
    path_.push_back({Segment::Kind::Move, point});
}

void VectorFigure::lineTo(Point point) {
    const Point from = path_.back().end;
    // The start is included only now, so a move that nothing is drawn from does not widen the
    // bounds.
    include(from);
    include(point);
    isUpright_ = isUpright_ && (from.x == point.x || from.y == point.y);
    path_.push_back({Segment::Kind::Line, point});
}

void VectorFigure::curveTo(Point firstControl, Point secondControl, Point point) {
    const Segment curve{Segment::Kind::Curve, point, {firstControl, secondControl}};
    include(path_.back().end);
    include(point);
    // The curve is sampled because it may bulge beyond its ends without reaching its control
    // points. It is appended only after this loop, as `path_.back()` must still be the segment
    // where the curve starts.
    for (int step = 1; step < kCurveSteps; ++step) {
        include(pointOnCurve(path_.back().end, curve.controls, point, step));
    }
    isUpright_ = false;
    path_.push_back(curve);
}

void VectorFigure::include(Point point) {
    // The first point becomes both corners; later ones push the corners apart.
    auto& [low, high] = extent_ ? *extent_ : extent_.emplace(std::array{point, point});
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

Rect VectorFigure::bounds() const {
    if (!extent_) {
        return {};
    }
    const auto& [low, high] = *extent_;
    // Lines are at least 1 thick here, as in `contains`, so that a hairline can still be hit.
    const double half = isLine() ? std::max(*ink_.thickness, 1.0) / 2 : 0;
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y).inflated(half, half);
}

std::optional<Rect> VectorFigure::asPlainRect() const {
    constexpr std::size_t kCornersAndBack = 5;
    // Five segments are one move and four lines, once the count of moves below is 1; a curve would
    // have cleared `isUpright_`.
    if (isLine() || ink_.gradient || !isUpright_ || path_.size() != kCornersAndBack) {
        return std::nullopt;
    }
    const bool isClosed = path_.front().end == path_.back().end;
    const auto isMove = [](const Segment& segment) { return segment.kind == Segment::Kind::Move; };
    const bool isOneFigure = std::ranges::count_if(path_, isMove) == 1;
    // Comparing the second and fourth corners rules out a path that returns the way it came, such
    // as (0, 0), (10, 0), (10, 5), (10, 0), (0, 0), which has an extent but covers nothing.
    return isClosed && isOneFigure && path_[1].end != path_[3].end ? std::optional(bounds()) : std::nullopt;
}

template <class Visit>
void VectorFigure::forEachEdge(Visit visit) const {
    Point start;
    Point pen;
    // Passes the old pen position as the start of the edge and moves the pen in the same step.
    const auto drawTo = [&](Point point) { visit(std::exchange(pen, point), point); };
    for (const Segment& segment : path_) {
        if (segment.kind == Segment::Kind::Move) {
            // A new move closes the fill figure before it. At the first move, and for a figure
            // already closed, this gives an edge without length, which `crosses` does not count.
            if (!isLine()) {
                drawTo(start);
            }
            start = pen = segment.end;
        } else if (segment.kind == Segment::Kind::Line) {
            drawTo(segment.end);
        } else {
            // Kept apart because `drawTo` moves the pen at each step, while the whole curve is
            // computed from its start.
            const Point from = pen;
            for (int step = 1; step <= kCurveSteps; ++step) {
                drawTo(pointOnCurve(from, segment.controls, segment.end, step));
            }
        }
    }
    if (!isLine()) {
        drawTo(start);
    }
}

bool VectorFigure::contains(Point point) const {
    if (!bounds().contains(point)) {
        return false;
    }
    bool inside = false;
    if (isLine()) {
        const double half = std::max(*ink_.thickness, 1.0) / 2;
        forEachEdge(
            [&](Point from, Point to) { inside = inside || distanceToEdge(point, from, to) <= half; });
    } else {
        // Flips at each crossing, which is the even-odd rule that `paint` fills with: a figure
        // inside another is a hole and is not hit.
        forEachEdge([&](Point from, Point to) { inside = inside != crosses(point, from, to); });
    }
    return inside;
}

void VectorFigure::trace(cairo_t* cairo, const Matrix& matrix, double shift) const {
    // Straight upright edges go to whole device pixels, to stay crisp at any stretch.
    const bool snaps = isUpright_ && matrix.isUpright();
    const auto place = [&](Point point) {
        // Only the linear part is rounded and the translation is added afterwards, so a snapped
        // figure has the same size in pixels wherever it stands.
        const Point at = matrix.linear().transformPoint(point);
        return (snaps ? Point(toPixel(at.x), toPixel(at.y)) : at) +
               Point(matrix.tx + shift, matrix.ty + shift);
    };
    for (const Segment& segment : path_) {
        const Point end = place(segment.end);
        if (segment.kind == Segment::Kind::Move) {
            cairo_move_to(cairo, end.x, end.y);
        } else if (segment.kind == Segment::Kind::Line) {
            cairo_line_to(cairo, end.x, end.y);
        } else {
            const Point first = place(segment.controls[0]);
            const Point second = place(segment.controls[1]);
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
        }
    }
}

void VectorFigure::setSource(cairo_t* cairo) const {
    if (!ink_.gradient) {
        setCairoColor(cairo, ink_.color, ink_.alpha);
        return;
    }
    const Gradient& gradient = *ink_.gradient;
    // Cairo wants the matrix from the figure to the gradient, the inverse of `placement`. A
    // placement that cannot be inverted falls back to the identity.
    const Matrix toUnit = gradient.placement.inverted().value_or(Matrix{});
    const cairo_matrix_t matrix{toUnit.a, toUnit.b, toUnit.c, toUnit.d, toUnit.tx, toUnit.ty};
    cairo_pattern_t* const pattern = gradient.type == GradientType::LINEAR
                                         ? cairo_pattern_create_linear(-1, 0, 1, 0)
                                         : cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    for (const GradientStop& stop : gradient.stops) {
        const auto channel = [&stop](int shift) { return ((stop.color >> shift) & 0xFF) / 255.0; };
        // Ratios run from 0 to 255 and cairo's offsets from 0 to 1, so 51 becomes 0.2.
        cairo_pattern_add_color_stop_rgba(pattern, stop.ratio / 255, channel(16), channel(8), channel(0),
                                          stop.alpha);
    }
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(cairo, pattern);
    // The context holds its own reference to the pattern; this gives up only the one from its
    // creation.
    cairo_pattern_destroy(pattern);
}

void VectorFigure::paint(cairo_t* cairo) const {
    cairo_matrix_t current;
    cairo_get_matrix(cairo, &current);
    const Matrix matrix{current.xx, current.yx, current.xy, current.yy, current.x0, current.y0};
    cairo_save(cairo);
    // Has to come before the identity matrix: cairo fixes a pattern to the transform in force when
    // it is set as the source, while the path is transformed by `trace`.
    setSource(cairo);
    cairo_identity_matrix(cairo);
    if (isLine()) {
        // The width is a whole number of device pixels, taken from the smaller stretch. Thickness
        // 2 at stretches 1.5 and 2 gives 3; being odd, it shifts the path by half a pixel, so a
        // line at y = 10 covers 9 to 12 with sharp edges.
        const int width =
            std::max(1, toPixel(*ink_.thickness * std::min(matrix.stretchX(), matrix.stretchY())));
        trace(cairo, matrix, width % 2 == 1 ? 0.5 : 0);
        cairo_set_line_width(cairo, width);
        cairo_set_line_cap(cairo, isUpright_ ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, isUpright_ ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    } else {
        trace(cairo, matrix);
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cairo);
    }
    cairo_restore(cairo);
}

} // namespace korivan
