#include "display/render/Surface.hpp"

#include "display/Matrix.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace korivan {

Surface::Surface(int width, int height, Kind kind)
    : handle_(cairo_image_surface_create(kind == Kind::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                         width, height),
              cairo_surface_destroy),
      width_(width),
      height_(height),
      kind_(kind) {
    if (cairo_surface_status(handle()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make a surface of {} x {} pixels", width, height));
    }
}

std::span<std::uint32_t> Surface::pixels() const {
    if (!handle_) {
        return {};
    }
    cairo_surface_flush(handle());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(handle())),
            static_cast<std::size_t>(box().area())};
}

void Surface::markDirty() const {
    cairo_surface_mark_dirty(handle());
}

void Surface::clear() const {
    const auto all = pixels();
    std::memset(all.data(), 0, all.size_bytes());
    markDirty();
}

Surface Surface::copy(Kind kind) const {
    Surface result(width_, height_, kind);
    const CairoContext cairo = result.context();
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo.get(), handle(), 0, 0);
    cairo_paint(cairo.get());
    return result;
}

CairoContext Surface::context() const {
    return {cairo_create(handle()), cairo_destroy};
}

std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0xFF) {
        return argb;
    }
    const auto channel = [&](int shift) { return ((((argb >> shift) & 0xFF) * alpha + 127) / 255) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xFF) {
        return pixel;
    }
    if (alpha == 0) {
        return 0;
    }
    const auto channel = [&](int shift) {
        return std::min(0xFFU, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

void setCairoMatrix(cairo_t* cairo, const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(cairo, &converted);
}

void setCairoColor(cairo_t* cairo, std::uint32_t rgb, double alpha) {
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

} // namespace korivan
