/// A block of premultiplied 0xAARRGGBB pixels that Cairo can draw on and from. Copies share the pixels.
#pragma once

#include "display/render/PixelBox.hpp"

#include <cstdint>
#include <memory>
#include <span>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace korivan {

struct Matrix;

using CairoContext = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

class Surface {
public:
    /// An opaque surface ignores the alpha byte and is cheaper to draw.
    enum class Kind { Transparent, Opaque };

    Surface() = default;
    /// All pixels 0. Throws when the memory cannot be had.
    Surface(int width, int height, Kind kind = Kind::Transparent);
    /// Drawn on pixels that someone else owns, row after row without padding, for as long as they last.
    static Surface over(std::uint32_t* pixels, int width, int height, Kind kind);

    explicit operator bool() const { return handle_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    PixelBox box() const { return {0, 0, width_, height_}; }
    Kind kind() const { return kind_; }
    bool isShared() const { return handle_.use_count() > 1; }

    /// Row after row, without padding. Call `markDirty` after writing.
    std::span<std::uint32_t> pixels() const;
    void markDirty() const;
    void clear() const;
    Surface copy(Kind kind) const;

    cairo_surface_t* handle() const { return handle_.get(); }
    CairoContext context() const;

private:
    std::shared_ptr<cairo_surface_t> handle_;
    int width_ = 0;
    int height_ = 0;
    Kind kind_ = Kind::Transparent;
};

std::uint32_t premultiplied(std::uint32_t argb);
std::uint32_t unpremultiplied(std::uint32_t pixel);

void setCairoMatrix(cairo_t* cairo, const Matrix& matrix);
void setCairoColor(cairo_t* cairo, std::uint32_t rgb, double alpha = 1);

} // namespace korivan
