/*
 * Records drawing commands as a list of figures and paints them through a raster cache. Commands
 * go through edit(), which creates the drawing on first use, drops the cached raster and
 * invalidates the owner. A fill and a line can be open at once; a step of the pen is then added to
 * both figures, so one path gives the area and its outline. Painting, bounds and hit tests read
 * the figures later without changing them.
 */
#include "display/Graphics.hpp"

#include "display/DisplayObject.hpp"
#include "display/VectorFigure.hpp"
#include "display/render/Painter.hpp"
#include "display/render/RasterCache.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace korivan {

// The open fill and line are kept as indexes into figures, because adding a figure may move the
// vector's storage and break pointers. The order of figures is the order of painting.
struct Graphics::Drawing {
    std::vector<VectorFigure> figures;
    std::optional<std::size_t> openFill;
    std::optional<std::size_t> openLine;
    Point pen;
    Point fillStart;
    RasterCache cache;

    std::size_t open(VectorFigure::Ink ink) {
        figures.emplace_back(std::move(ink)).moveTo(pen);
        return figures.size() - 1;
    }

    // The closing edge goes through lineTo while the fill is still open, so an open line draws it
    // too. Nothing is added when the pen is already back at the start.
    void closeFill() {
        if (openFill && pen != fillStart) {
            lineTo(fillStart);
        }
        openFill.reset();
    }

    void beginFill(VectorFigure::Ink ink) {
        closeFill();
        openFill = open(std::move(ink));
        fillStart = pen;
        // The line goes on as a new figure, so that it lies over the new fill.
        if (openLine) {
            // open() takes the ink by value, so it is copied before the vector grows.
            openLine = open(figures[*openLine].ink());
        }
    }

    // Applies one step to the open figures and moves the pen, even if none is open, so that a
    // later figure starts there. An end point with a NaN or infinite coordinate makes the sum
    // non-finite, and the step is dropped with the pen left where it was.
    template <class Step>
    void extend(Point end, Step step) {
        if (!std::isfinite(end.x + end.y)) {
            return;
        }
        for (const auto& index : {openFill, openLine}) {
            if (index) {
                step(figures[*index]);
            }
        }
        pen = end;
    }

    void moveTo(Point point) {
        extend(point, [point](VectorFigure& figure) { figure.moveTo(point); });
        fillStart = pen;
    }

    void lineTo(Point point) {
        extend(point, [point](VectorFigure& figure) { figure.lineTo(point); });
    }

    /// Curves from the pen to `end`, pulled towards `corner` by that part of the way.
    void bend(Point corner, Point end, double pull) {
        // Gives the two control points of a cubic curve. From (0,0) to (30,30) with the corner at
        // (30,0) and a pull of 2/3, they are (20,0) and (30,10).
        const Point first = pen + (corner - pen) * pull;
        const Point second = end + (corner - end) * pull;
        extend(end, [&](VectorFigure& figure) { figure.curveTo(first, second, end); });
    }
};

namespace {

// With two thirds the cubic matches a quadratic curve with the same control point exactly.
constexpr double kParabolaPull = 2.0 / 3;
// The usual factor for drawing a quarter of a circle as one cubic; the result is very close but
// not exact.
constexpr double kQuarterEllipsePull = 0.5522847498;

} // namespace

Graphics::Graphics(DisplayObject& owner) : owner_(owner) {}

Graphics::~Graphics() = default;

// The reference that is returned lasts until clear() destroys the drawing.
Graphics::Drawing& Graphics::edit() {
    if (!drawing_) {
        drawing_ = std::make_unique<Drawing>();
    }
    drawing_->cache.clear();
    owner_.invalidate();
    return *drawing_;
}

// The pen goes with the drawing, so the next command starts from a fresh one.
Graphics& Graphics::clear() {
    if (drawing_) {
        drawing_.reset();
        owner_.invalidate();
    }
    return *this;
}

Graphics& Graphics::beginFill(std::uint32_t color, double alpha) {
    edit().beginFill({.color = color, .alpha = alpha});
    return *this;
}

Graphics& Graphics::beginGradientFill(GradientType type, std::vector<GradientStop> stops, const Rect& box,
                                      double rotation) {
    // Maps the square from -1 to 1 onto the box. For a box of 200 by 100 at the origin without
    // rotation, (-1,0) lands on (0,50) and (1,0) on (200,50). The turn comes before the scaling,
    // so in a box that is not square it is stretched along with it.
    const Matrix placement = Matrix::rotation(rotation)
                                 .then(Matrix::scaling(box.width / 2, box.height / 2))
                                 .then(Matrix::translation(box.center().x, box.center().y));
    edit().beginFill({.gradient = VectorFigure::Gradient{type, std::move(stops), placement}});
    return *this;
}

Graphics& Graphics::endFill() {
    edit().closeFill();
    return *this;
}

// Starts a new figure at the pen, so what was drawn before keeps its old style. A negative
// thickness becomes 0.
Graphics& Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    Drawing& drawing = edit();
    drawing.openLine = drawing.open({.color = color, .alpha = alpha, .thickness = std::max(0.0, thickness)});
    return *this;
}

Graphics& Graphics::lineStyle() {
    edit().openLine.reset();
    return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
    edit().moveTo({x, y});
    return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
    edit().lineTo({x, y});
    return *this;
}

Graphics& Graphics::curveTo(double controlX, double controlY, double x, double y) {
    edit().bend({controlX, controlY}, {x, y}, kParabolaPull);
    return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
    Drawing& drawing = edit();
    drawing.moveTo({x, y});
    drawing.lineTo({x + width, y});
    drawing.lineTo({x + width, y + height});
    drawing.lineTo({x, y + height});
    drawing.lineTo({x, y});
    return *this;
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                                  double ellipseHeight) {
    // Corners are clamped to the rectangle: 100 by 20 with an ellipse width of 40 and no height
    // gives 20 across and 10 down.
    const double across = std::min(ellipseWidth, width) / 2;
    const double down = std::min(ellipseHeight < 0 ? ellipseWidth : ellipseHeight, height) / 2;
    // Written as a negation so that NaN falls back to the plain rectangle too, as do zero and
    // negative sizes.
    if (!(across > 0 && down > 0)) {
        return drawRect(x, y, width, height);
    }
    const double right = x + width;
    const double bottom = y + height;
    Drawing& drawing = edit();
    drawing.moveTo({x + across, y});
    drawing.lineTo({right - across, y});
    drawing.bend({right, y}, {right, y + down}, kQuarterEllipsePull);
    drawing.lineTo({right, bottom - down});
    drawing.bend({right, bottom}, {right - across, bottom}, kQuarterEllipsePull);
    drawing.lineTo({x + across, bottom});
    drawing.bend({x, bottom}, {x, bottom - down}, kQuarterEllipsePull);
    drawing.lineTo({x, y + down});
    drawing.bend({x, y}, {x + across, y}, kQuarterEllipsePull);
    return *this;
}

Graphics& Graphics::drawCircle(double x, double y, double radius) {
    return drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

// Corners as large as the box leave straight sides of no length, so the four bends form the whole
// ellipse.
Graphics& Graphics::drawEllipse(double x, double y, double width, double height) {
    return drawRoundRect(x, y, width, height, width, height);
}

// Ends a fill that is still open, and a line style in force outlines the rectangle as well.
Graphics& Graphics::fillRect(const Rect& rect, std::uint32_t color, double alpha) {
    return beginFill(color, alpha).drawRect(rect.x, rect.y, rect.width, rect.height).endFill();
}

bool Graphics::empty() const {
    return bounds().isEmpty();
}

Rect Graphics::bounds() const {
    Rect bounds;
    if (drawing_) {
        for (const VectorFigure& figure : drawing_->figures) {
            if (!figure.bounds().isEmpty()) {
                bounds = bounds.united(figure.bounds());
            }
        }
    }
    return bounds;
}

// Asks the figures themselves and not their ink, so a fill with alpha 0 is not skipped here.
bool Graphics::contains(Point point) const {
    return drawing_ && std::ranges::any_of(drawing_->figures,
                                           [point](const auto& figure) { return figure.contains(point); });
}

void Graphics::paint(Painter& painter) {
    if (!drawing_) {
        return;
    }
    Rect area;
    const VectorFigure* last = nullptr;
    // Only figures that can be seen count, so an invisible touch area neither enlarges the raster
    // nor prevents the plain rectangle shortcut below.
    int shown = 0;
    for (const VectorFigure& figure : drawing_->figures) {
        if (!figure.isInvisible() && !figure.bounds().isEmpty()) {
            area = area.united(figure.bounds());
            last = &figure;
            ++shown;
        }
    }
    if (last == nullptr) {
        return;
    }
    // Shades and plates are quicker to fill than to copy, and can be as large as the screen.
    if (const std::optional<Rect> plate = shown == 1 ? last->asPlainRect() : std::nullopt) {
        painter.fillRect(*plate, last->ink().color, last->ink().alpha);
        return;
    }
    constexpr double kSnapSlack = 1.5; // Device pixels by which snapped edges can leave the bounds.
    // Dividing by the stretch turns device pixels into local units: at double scale the margin is
    // 0.75.
    area = area.inflated(kSnapSlack / painter.matrix().stretchX(), kSnapSlack / painter.matrix().stretchY());
    drawing_->cache.paint(painter, area, [this](cairo_t* cairo) {
        for (const VectorFigure& figure : drawing_->figures) {
            figure.paint(cairo);
        }
    });
}

void Graphics::outline(Painter& painter) const {
    if (!drawing_) {
        return;
    }
    // Has to be read before the loop, since tracing a figure gives the path a current point. The
    // fill rule holds for the whole cairo path, including outlines added earlier by others.
    const bool isAlone = !cairo_has_current_point(painter.cairo());
    int fills = 0;
    for (const VectorFigure& figure : drawing_->figures) {
        if (!figure.isLine() && !figure.bounds().isEmpty()) {
            figure.trace(painter.cairo(), painter.matrix());
            ++fills;
        }
    }
    // One fill keeps its holes; several add up.
    if (fills > 0) {
        cairo_set_fill_rule(painter.cairo(),
                            isAlone && fills == 1 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    }
}

} // namespace korivan
