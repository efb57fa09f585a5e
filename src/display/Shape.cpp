/*
 * Hands the bounds, hit test, painting and outline of a display object over to the Graphics it
 * owns.
 */
#include "display/Shape.hpp"

namespace korivan {

Rect Shape::contentBounds() const {
    return graphics_.bounds();
}

bool Shape::contentContains(Point point) const {
    return graphics_.contains(point);
}

void Shape::paintContent(Painter& painter) {
    graphics_.paint(painter);
}

void Shape::outlineContent(Painter& painter) const {
    graphics_.outline(painter);
}

} // namespace korivan
