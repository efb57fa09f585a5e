/*
 * Makes and shares blocks of pixels for Cairo, and converts colours and matrices to and from its
 * forms. A Surface holds the Cairo surface by a counted pointer, so its memory, whether from Cairo
 * or from a large block, goes back with the last copy. Whoever touches the pixels directly calls
 * pixels first and markDirty after writing.
 */
#include "display/render/Surface.hpp"

#include "display/Matrix.hpp"
#include "platform/LargePages.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace korivan {

namespace {

struct LargeBlock {
    void* pixels;
    std::size_t bytes;
};

// Cairo tells user data apart by the address of the key, so its content does not matter.
const cairo_user_data_key_t kLargeBlockKey{};

/// A large surface is drawn on fresh memory, one page at a time as it is first touched; that was a third of
/// the frame in which a window first opened. It gets pages of 2 MB where the system has them.
cairo_surface_t* createSurface(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    if (width > 0 && height > 0 && stride > 0) {
        const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
        if (void* const pixels = takeLargeBlock(bytes)) {
            cairo_surface_t* const surface = cairo_image_surface_create_for_data(
                static_cast<unsigned char*>(pixels), format, width, height, stride);
            auto* const block = new LargeBlock{pixels, bytes};
            // Runs when Cairo drops its last reference to the surface. Cairo does not free pixels
            // that it was handed, so without this the block would leak.
            const auto giveBack = [](void* data) {
                const std::unique_ptr<LargeBlock> given(static_cast<LargeBlock*>(data));
                giveLargeBlock(given->pixels, given->bytes);
            };
            if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_set_user_data(surface, &kLargeBlockKey, block, giveBack) ==
                    CAIRO_STATUS_SUCCESS) {
                return surface;
            }
            // The surface goes first, as it still points into the block. The block was not
            // attached to it, so it is given back by hand, and the ordinary way is tried next.
            cairo_surface_destroy(surface);
            giveBack(block);
        }
    }
    return cairo_image_surface_create(format, width, height);
}

} // namespace

Surface::Surface(int width, int height, Kind kind)
    : handle_(createSurface(kind == Kind::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height),
              cairo_surface_destroy),
      width_(width),
      height_(height),
      kind_(kind) {
    // Cairo reports a failure by a surface in an error state, not by a null pointer.
    if (cairo_surface_status(handle()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make a surface of {} x {} pixels", width, height));
    }
}

Surface Surface::over(std::uint32_t* pixels, int width, int height, Kind kind) {
    // No deleter touches the pixels: they must outlive this surface and every copy that shares it.
    Surface surface;
    surface.handle_ = {
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                            kind == Kind::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                            width, height, width * 4),
        cairo_surface_destroy};
    surface.width_ = width;
    surface.height_ = height;
    surface.kind_ = kind;
    if (cairo_surface_status(surface.handle()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot draw on {} x {} pixels", width, height));
    }
    return surface;
}

std::span<std::uint32_t> Surface::pixels() const {
    if (!handle_) {
        return {};
    }
    // Finishes drawing that Cairo may still hold back, so that the memory shows it.
    cairo_surface_flush(handle());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(handle())),
            static_cast<std::size_t>(box().area())};
}

void Surface::markDirty() const {
    cairo_surface_mark_dirty(handle());
}

// Copies share the pixels, so they are wiped as well.
void Surface::clear() const {
    const auto all = pixels();
    std::memset(all.data(), 0, all.size_bytes());
    markDirty();
}

Surface Surface::copy(Kind kind) const {
    Surface result(width_, height_, kind);
    const CairoContext cairo = result.context();
    // Replaces the pixels together with their alpha instead of blending them.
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
    // Adding 127 rounds to the nearest: 0x80FF4000 has alpha 128 and becomes 0x80802000.
    const auto channel = [&](int shift) { return ((((argb >> shift) & 0xFF) * alpha + 127) / 255) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xFF) {
        return pixel;
    }
    // Without alpha the colour is lost, and the division below would be by nought.
    if (alpha == 0) {
        return 0;
    }
    const auto channel = [&](int shift) {
        // Held to 255, as a channel larger than its alpha would spill into the next one.
        // 0x80802000 gives 0x80FF4000 again.
        return std::min(0xFFU, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

void setCairoMatrix(cairo_t* cairo, const Matrix& matrix) {
    // Replaces the context's matrix and does not add to it, so the caller passes the whole way to
    // the target, scale included.
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(cairo, &converted);
}

void setCairoColor(cairo_t* cairo, std::uint32_t rgb, double alpha) {
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

} // namespace korivan
