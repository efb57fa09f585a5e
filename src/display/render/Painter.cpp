#include "display/render/Painter.hpp"

#include <cairo.h>

namespace korivan {

Painter::Painter(const Surface& target, Point deviceScale, const Matrix& matrix)
    : cairo_(target.context()),
      deviceScale_(deviceScale),
      state_{.matrix = {}, .alpha = 1, .clip = target.box()} {
    enter(matrix);
}

void Painter::enter(const Matrix& local) {
    Matrix& matrix = state_.matrix;
    const double x = matrix.tx + toPixel(matrix.a * local.tx + matrix.c * local.ty);
    const double y = matrix.ty + toPixel(matrix.b * local.tx + matrix.d * local.ty);
    if (local.a != 1 || local.d != 1 || !local.isUpright()) {
        matrix = local.then(matrix);
    }
    matrix.tx = x;
    matrix.ty = y;
}

bool Painter::hasExtent() const {
    const Matrix& matrix = state_.matrix;
    const double areaScale = std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    return areaScale > 1e-9 && areaScale < 1e12;
}

PixelBox Painter::visibleBox() const {
    return state_.clip.moved(-toPixel(state_.matrix.tx), -toPixel(state_.matrix.ty));
}

void Painter::blit(const Surface& surface, int x, int y) {
    x += toPixel(state_.matrix.tx);
    y += toPixel(state_.matrix.ty);
    if (surface.box().moved(x, y).within(state_.clip).empty()) {
        return;
    }
    cairo_set_source_surface(cairo(), surface.handle(), x, y);
    cairo_paint_with_alpha(cairo(), state_.alpha);
}

void Painter::stretch(const Surface& surface, const Rect& area) {
    const Matrix placement{area.width / surface.width(),   0,      0,
                           area.height / surface.height(), area.x, area.y};
    cairo_save(cairo());
    setCairoMatrix(cairo(), placement.then(state_.matrix));
    cairo_set_source_surface(cairo(), surface.handle(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo(), state_.alpha);
    cairo_restore(cairo());
}

void Painter::fillRect(const Rect& area, std::uint32_t color, double alpha) {
    addToOutline(area);
    setCairoColor(cairo(), color, alpha * state_.alpha);
    cairo_fill(cairo());
}

void Painter::addToOutline(const Rect& area) {
    if (!hasExtent()) {
        return;
    }
    if (state_.matrix.isUpright()) {
        const PixelBox box = PixelBox::nearest(state_.matrix.transformRect(area)).within(state_.clip);
        if (!box.empty()) {
            cairo_rectangle(cairo(), box.left, box.top, box.width(), box.height());
        }
        return;
    }
    setCairoMatrix(cairo(), state_.matrix);
    cairo_rectangle(cairo(), area.x, area.y, area.width, area.height);
    cairo_identity_matrix(cairo());
}

void Painter::beginClip() {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_path_extents(cairo(), &left, &top, &right, &bottom);
    state_.clip = state_.clip.within(PixelBox::covering({left, top, right - left, bottom - top}));
    cairo_save(cairo());
    cairo_clip(cairo());
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_WINDING);
}

void Painter::endClip() {
    cairo_restore(cairo());
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_WINDING);
}

} // namespace korivan
