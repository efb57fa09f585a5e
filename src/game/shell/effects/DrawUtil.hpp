/// Plain vector plates and boxes.
#pragma once

#include "display/Shape.hpp"
#include "display/Sprite.hpp"

namespace korivan::DrawUtil {

/// A filled rectangle, such as the highlight of a list row.
Ref<Sprite> maskSprite(double width, double height, std::uint32_t color = 0x0099FF, double alpha = 1);
/// A rounded orange plate of 100 x 100 at (50, 50).
Ref<Sprite> bg();
/// Replaces the shape's drawing.
void drawRoundBox(Shape& shape, double radius, double x, double y, double width, double height,
                  bool filled = false, std::uint32_t lineColor = 0xFF0000, std::uint32_t fillColor = 0xFFCC00,
                  double lineWidth = 2);

} // namespace korivan::DrawUtil
