/// The vector drawing of a `Shape` or `Sprite`: fills and lines, kept as commands and rasterised at device
/// scale.
#pragma once

#include "base/geometry.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace korivan {

class DisplayObject;
class Painter;

enum class GradientType { LINEAR, RADIAL };

struct GradientStop {
    std::uint32_t color = 0;
    double alpha = 1;
    double ratio = 0; ///< Place along the gradient, 0 to 255.
};

/// Colours are 0xRRGGBB. A fill takes hits whatever its alpha; figures that overlap within one fill cut
/// holes. Every command returns the drawing, so calls can be chained.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Forgets the drawing, the fill and the line style.
    Graphics& clear();

    Graphics& beginFill(std::uint32_t color, double alpha = 1);
    /// The gradient spans `box` from left to right (or from its centre outwards), turned by `rotation`
    /// radians.
    Graphics& beginGradientFill(GradientType type, std::vector<GradientStop> stops, const Rect& box,
                                double rotation = 0);
    Graphics& endFill();

    /// Outlines what is drawn from now on; thickness 0 is a hairline.
    Graphics& lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    /// Stops outlining.
    Graphics& lineStyle();

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& curveTo(double controlX, double controlY, double x, double y);
    Graphics& drawRect(double x, double y, double width, double height);
    /// The corners are quarters of an ellipse of the given size (twice the radius); no height means a circle.
    Graphics& drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                            double ellipseHeight = -1);
    Graphics& drawCircle(double x, double y, double radius);
    Graphics& drawEllipse(double x, double y, double width, double height);

    /// One filled rectangle: a plate, a shade, a mask or (with alpha 0) a touch area.
    Graphics& fillRect(const Rect& rect, std::uint32_t color = 0, double alpha = 1);

    bool empty() const;
    Rect bounds() const;
    bool contains(Point point) const;

    void paint(Painter& painter);
    /// Adds the filled figures to the painter's mask outline.
    void outline(Painter& painter) const;

private:
    struct Drawing;
    Drawing& edit();

    DisplayObject& owner_;
    std::unique_ptr<Drawing> drawing_;
};

} // namespace korivan
