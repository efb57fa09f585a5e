/*
 * Draws simple vector shapes through the display list's graphics calls. Two functions hand the
 * caller a new sprite that is not yet on any parent, and the third redraws a shape that the caller
 * owns. Nothing is kept between calls.
 */
#include "game/shell/effects/DrawUtil.hpp"

namespace korivan::DrawUtil {

Ref<Sprite> maskSprite(double width, double height, std::uint32_t color, double alpha) {
    Ref<Sprite> plate = make<Sprite>();
    plate->graphics().fillRect({0, 0, width, height}, color);
    plate->setAlpha(alpha);
    return plate;
}

Ref<Sprite> bg() {
    constexpr Rect kPlate{50, 50, 100, 100};
    constexpr double kRadius = 10;
    constexpr Rect kGradientBox{50, 50, 200, 200};
    constexpr double kGradientTurn = 1.6;
    Ref<Sprite> plate = make<Sprite>();
    // The corner argument is the full width of the corner's ellipse, hence twice the radius: 20
    // for corners of radius 10.
    plate->graphics()
        .beginGradientFill(GradientType::LINEAR,
                           {{.color = 0xFF3300, .ratio = 0}, {.color = 0xFFCC66, .ratio = 225}}, kGradientBox,
                           kGradientTurn)
        .drawRoundRect(kPlate.x, kPlate.y, kPlate.width, kPlate.height, 2 * kRadius)
        .endFill();
    return plate;
}

void drawRoundBox(Shape& shape, double radius, double x, double y, double width, double height, bool filled,
                  std::uint32_t lineColor, std::uint32_t fillColor, double lineWidth) {
    const double right = x + width;
    const double bottom = y + height;
    Graphics& pen = shape.graphics().clear().lineStyle(lineWidth, lineColor);
    if (filled) {
        pen.beginFill(fillColor);
    }
    // The path runs clockwise from the end of the top left corner, each curve taking the box's
    // true corner as its control point. With x 0, width 100 and radius 10 the top edge runs from
    // 10 to 90.
    pen.moveTo(x + radius, y);
    pen.lineTo(right - radius, y).curveTo(right, y, right, y + radius);
    pen.lineTo(right, bottom - radius).curveTo(right, bottom, right - radius, bottom);
    pen.lineTo(x + radius, bottom).curveTo(x, bottom, x, bottom - radius);
    pen.lineTo(x, y + radius).curveTo(x, y, x + radius, y);
    if (filled) {
        pen.endFill();
    }
}

} // namespace korivan::DrawUtil
