/*
 * Draws surfaces, rectangles and masks onto one target while keeping track of the current matrix,
 * alpha and clip. `enter` moves into a child's coordinates with its origin on a whole pixel, which
 * lets `blit` and `blitMirrored` copy pixels one to one. Plain copies go straight to pixman, which
 * knows nothing of Cairo's clip, so `state_.clip` has to follow each rectangle that is cut, and
 * `clipDepth_` sends copies under a mask through Cairo. Between calls the context keeps the
 * identity transform, and methods that need another one put it back.
 */
#include "display/render/Painter.hpp"

#include <cairo.h>
#include <pixman.h>

namespace korivan {
namespace {

// Cairo tells user data apart by the address of the key, so its content does not matter.
constexpr cairo_user_data_key_t kPixmanImage{};

/// A surface's own pixels as an image of pixman, the compositor beneath Cairo. It lives as long as the
/// surface.
pixman_image_t* pixmanImageOf(cairo_surface_t* surface) {
    if (void* const known = cairo_surface_get_user_data(surface, &kPixmanImage)) {
        return static_cast<pixman_image_t*>(known);
    }
    const bool isOpaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    // The image uses the surface's memory without a copy, so it shows whatever is drawn there
    // later.
    pixman_image_t* const image = pixman_image_create_bits(
        isOpaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface),
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
        cairo_image_surface_get_stride(surface));
    if (image == nullptr) {
        throw std::bad_alloc();
    }
    // Cairo calls this when the surface is destroyed, which gives back the image's reference.
    cairo_surface_set_user_data(surface, &kPixmanImage, image,
                                [](void* kept) { pixman_image_unref(static_cast<pixman_image_t*>(kept)); });
    return image;
}

} // namespace

Painter::Painter(const Surface& target, Point deviceScale, const Matrix& matrix)
    : cairo_(target.context()),
      deviceScale_(deviceScale),
      state_{.matrix = {}, .alpha = 1, .clip = target.box()},
      targetBox_(target.box()) {
    // The pass's own matrix goes through `enter` from the identity, so its origin is rounded like
    // a child's.
    enter(matrix);
    // `blit` writes behind Cairo's back, so Cairo must not go on taking a new surface for an empty one.
    target.markDirty();
}

void Painter::limitTo(const PixelBox& box) {
    state_.clip = state_.clip.within(box);
    // No save goes before this clip, as it is meant to last. The same box in `state_.clip` holds
    // for the copies that bypass Cairo.
    cairo_rectangle(cairo(), box.left, box.top, box.width(), box.height());
    cairo_clip(cairo());
}

void Painter::enter(const Matrix& local) {
    Matrix& matrix = state_.matrix;
    // Worked out before the matrix changes, as the offset is in the parent's coordinates. Under a
    // parent with scale 1.4 and `tx` 10, a child at 3 lies 4.2 pixels on, which becomes 4, so its
    // `tx` is 14.
    const double x = matrix.tx + toPixel(matrix.a * local.tx + matrix.c * local.ty);
    const double y = matrix.ty + toPixel(matrix.b * local.tx + matrix.d * local.ty);
    if (local.a != 1 || local.d != 1 || !local.isUpright()) {
        matrix = local.then(matrix);
    }
    // Replaces the unrounded origin that `then` has put in.
    matrix.tx = x;
    matrix.ty = y;
}

bool Painter::hasExtent() const {
    const Matrix& matrix = state_.matrix;
    // The determinant, by which the transform multiplies areas: a scale of 0.00001 both ways gives
    // 1e-10, which counts as nothing. A value that is not a number fails both comparisons.
    const double areaScale = std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    return areaScale > 1e-9 && areaScale < 1e12;
}

PixelBox Painter::visibleBox() const {
    return state_.clip.moved(-toPixel(state_.matrix.tx), -toPixel(state_.matrix.ty));
}

PixelBox Painter::shownBox() const {
    return targetBox_.moved(-toPixel(state_.matrix.tx), -toPixel(state_.matrix.ty));
}

void Painter::blit(const Surface& surface, int x, int y) {
    x += toPixel(state_.matrix.tx);
    y += toPixel(state_.matrix.ty);
    const PixelBox shown = surface.box().moved(x, y).within(state_.clip);
    if (shown.empty()) {
        return;
    }
    // Nearly every copy is a plain one, and for a small picture Cairo's preparations cost as much as its
    // pixels.
    if (clipDepth_ == 0 && state_.alpha >= 1) {
        // The source starts where the clip does: a surface at -10 under a clip from 0 is read from
        // its column 10.
        pixman_image_composite32(PIXMAN_OP_OVER, pixmanImageOf(surface.handle()), nullptr,
                                 pixmanImageOf(cairo_get_target(cairo())), shown.left - x, shown.top - y, 0,
                                 0, shown.left, shown.top, shown.width(), shown.height());
        return;
    }
    cairo_set_source_surface(cairo(), surface.handle(), x, y);
    cairo_paint_with_alpha(cairo(), state_.alpha);
}

void Painter::blitMirrored(const Surface& surface, int x, int y, bool acrossX, bool acrossY) {
    x += toPixel(state_.matrix.tx);
    y += toPixel(state_.matrix.ty);
    const PixelBox shown = surface.box().moved(x, y).within(state_.clip);
    if (shown.empty()) {
        return;
    }
    // As in `blit`, a plain copy goes to pixman directly: Cairo's clip and pattern cost more than the pixels.
    if (clipDepth_ == 0 && state_.alpha >= 1) {
        pixman_image_t* const source = pixmanImageOf(surface.handle());
        pixman_transform_t mirror;
        pixman_transform_init_identity(&mirror);
        if (acrossX) {
            // The transform leads from the place drawn to the pixel read. At a width of 10, column
            // 2 has its centre at 2.5, which becomes 7.5, in column 7.
            mirror.matrix[0][0] = pixman_int_to_fixed(-1);
            mirror.matrix[0][2] = pixman_int_to_fixed(surface.width());
        }
        if (acrossY) {
            mirror.matrix[1][1] = pixman_int_to_fixed(-1);
            mirror.matrix[1][2] = pixman_int_to_fixed(surface.height());
        }
        // Every pixel lands whole on one pixel, so the nearest one is the exact one.
        pixman_image_set_transform(source, &mirror);
        pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, pixmanImageOf(cairo_get_target(cairo())),
                                 shown.left - x, shown.top - y, 0, 0, shown.left, shown.top, shown.width(),
                                 shown.height());
        // The image is shared with the plain copies.
        pixman_image_set_transform(source, nullptr);
        return;
    }
    // Every pixel lands whole on one pixel, so the nearest one is the exact one.
    const cairo_matrix_t mirror{acrossX ? -1.0 : 1.0,
                                0,
                                0,
                                acrossY ? -1.0 : 1.0,
                                acrossX ? static_cast<double>(x + surface.width()) : static_cast<double>(-x),
                                acrossY ? static_cast<double>(y + surface.height())
                                        : static_cast<double>(-y)};
    // Keeps the operator and the extra clip below from outlasting this copy; a mask's clip stays
    // in force under it.
    cairo_save(cairo());
    cairo_set_operator(cairo(), CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cairo(), surface.handle(), 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(cairo()), &mirror);
    cairo_pattern_set_filter(cairo_get_source(cairo()), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cairo(), shown.left, shown.top, shown.width(), shown.height());
    cairo_clip(cairo());
    cairo_paint_with_alpha(cairo(), state_.alpha);
    cairo_restore(cairo());
}

void Painter::stretch(const Surface& surface, const Rect& area) {
    // Leads from the surface's pixels to `area`: 50 pixels over a width of 100 give a factor of 2.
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
    // The fill takes the whole current path, so no outline for a mask may be waiting when this is
    // called.
    addToOutline(area);
    setCairoColor(cairo(), color, alpha * state_.alpha);
    cairo_fill(cairo());
}

void Painter::addToOutline(const Rect& area) {
    // Cairo puts a context into a lasting error state when it is given a matrix that cannot be
    // inverted.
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
    // Cairo transforms points as they join the path, so resetting the matrix does not move the
    // rectangle.
    cairo_identity_matrix(cairo());
}

void Painter::beginClip() {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // An empty outline has extents of 0, and clipping to it cuts off everything.
    cairo_path_extents(cairo(), &left, &top, &right, &bottom);
    state_.clip = state_.clip.within(PixelBox::covering({left, top, right - left, bottom - top}));
    ++clipDepth_;
    cairo_save(cairo());
    cairo_clip(cairo());
    // Whatever rule the outline was cut with, what is drawn inside starts from the winding rule.
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_WINDING);
}

// Undoes the innermost `beginClip`, but leaves `state_.clip` narrowed: the caller brings the
// earlier box back with `restore`.
void Painter::endClip() {
    --clipDepth_;
    cairo_restore(cairo());
    // The restore brings back the fill rule from before the clip, which may have been another one.
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_WINDING);
}

} // namespace korivan
