/*
 * Keeps a drawing as device pixels, so that painting it again with the same area and linear matrix
 * only blits them. Both ways in first run `prepare`, which empties the cache when either differs,
 * and then rasterise what is missing. `paint` holds a box within the size limits as one surface
 * and a larger one as tiles, drawn as they come into view. A changed `draw` or `kind` is not
 * noticed, so pixels made with the former ones stay until `clear`.
 */
#include "display/render/RasterCache.hpp"

#include "display/render/Painter.hpp"

#include <optional>

namespace korivan {
namespace {

constexpr std::int64_t kMaxWholePixels = 3'000'000;
constexpr int kMaxWholeSide = 8192;
constexpr int kTileSide = 256;
constexpr std::size_t kKeptTiles = 160;

// Both limits count: 2000 by 1500 pixels just fits, while 9000 by 10 is few pixels but too wide.
bool fitsWhole(const PixelBox& box) {
    return box.area() <= kMaxWholePixels && box.width() <= kMaxWholeSide && box.height() <= kMaxWholeSide;
}

} // namespace

void RasterCache::prepare(const Matrix& matrix, const Rect& area) {
    if (!suits(matrix) || !(area == area_)) {
        clear();
        linear_ = matrix.linear();
        area_ = area;
        box_ = PixelBox::covering(linear_.transformRect(area));
    }
}

void RasterCache::paint(Painter& painter, const Rect& area, const Draw& draw, Surface::Kind kind,
                        const BeforeDrawing& beforeDrawing) {
    prepare(painter.matrix(), area);
    const PixelBox visible = box_.within(painter.visibleBox());
    if (visible.empty()) {
        return;
    }
    if (!fitsWhole(box_)) {
        paintTiles(painter, visible, draw, kind, beforeDrawing);
        return;
    }
    // The whole box is drawn, not just its visible part, so that scrolling it further into view
    // needs no new drawing.
    if (!whole_) {
        if (beforeDrawing) {
            beforeDrawing(box_);
        }
        whole_ = rasterise(box_, draw, kind);
    }
    painter.blit(whole_, box_.left, box_.top);
}

const Surface& RasterCache::whole(const Matrix& linear, const Rect& area, const Draw& draw,
                                  Surface::Kind kind) {
    prepare(linear, area);
    // A box that is empty or too large is not drawn, and the caller then gets a surface without
    // pixels.
    if (!whole_ && fitsWhole(box_) && !box_.empty()) {
        whole_ = rasterise(box_, draw, kind);
    }
    return whole_;
}

// Translation is left out of the comparison, so a drawing that merely moves keeps its pixels.
bool RasterCache::suits(const Matrix& matrix) const {
    return matrix.a == linear_.a && matrix.b == linear_.b && matrix.c == linear_.c && matrix.d == linear_.d;
}

void RasterCache::clear() {
    whole_ = {};
    tiles_.clear();
}

Surface RasterCache::rasterise(const PixelBox& box, const Draw& draw, Surface::Kind kind) const {
    Surface surface(box.width(), box.height(), kind);
    const CairoContext cairo = surface.context();
    // Shifts the box's top left corner to the surface's origin.
    setCairoMatrix(cairo.get(), linear_.then(Matrix::translation(-box.left, -box.top)));
    draw(cairo.get());
    return surface;
}

PixelBox RasterCache::tileBox(int row, int column) const {
    // Tiles at the far edges are cut to the box: with a width of 600, column 2 spans 512 to 600.
    return PixelBox{0, 0, kTileSide, kTileSide}
        .moved(box_.left + column * kTileSide, box_.top + row * kTileSide)
        .within(box_);
}

void RasterCache::paintTiles(Painter& painter, const PixelBox& visible, const Draw& draw, Surface::Kind kind,
                             const BeforeDrawing& beforeDrawing) {
    ++uses_;
    // Relative to the box nothing is negative, so the divisions below round down: 300 / 256 gives
    // column 1.
    const PixelBox wanted = visible.moved(-box_.left, -box_.top);
    const int firstRow = wanted.top / kTileSide;
    const int firstColumn = wanted.left / kTileSide;
    if (beforeDrawing) {
        std::optional<PixelBox> missing;
        for (int row = firstRow; row * kTileSide < wanted.bottom; ++row) {
            for (int column = firstColumn; column * kTileSide < wanted.right; ++column) {
                if (const auto found = tiles_.find({row, column});
                    found == tiles_.end() || !found->second.surface) {
                    // One box round all missing tiles means a single call, though it may also span
                    // tiles already held.
                    missing = missing ? missing->joined(tileBox(row, column)) : tileBox(row, column);
                }
            }
        }
        if (missing) {
            beforeDrawing(*missing);
        }
    }
    for (int row = firstRow; row * kTileSide < wanted.bottom; ++row) {
        for (int column = firstColumn; column * kTileSide < wanted.right; ++column) {
            const PixelBox box = tileBox(row, column);
            Tile& tile = tiles_[{row, column}];
            if (!tile.surface) {
                tile.surface = rasterise(box, draw, kind);
            }
            tile.lastUse = uses_;
            painter.blit(tile.surface, box.left, box.top);
        }
    }
    dropOldTiles(painter.shownBox());
}

void RasterCache::dropOldTiles(const PixelBox& shown) {
    // A drawing scrolled across, such as a backdrop, keeps what is in view and a row of tiles round it.
    const PixelBox kept = shown.grown(kTileSide, kTileSide);
    std::erase_if(tiles_, [&](const auto& tile) {
        const auto& [row, column] = tile.first;
        return tileBox(row, column).within(kept).empty();
    });
    while (tiles_.size() > kKeptTiles) {
        const auto oldest =
            std::ranges::min_element(tiles_, {}, [](const auto& tile) { return tile.second.lastUse; });
        // If even the oldest tile was used in this pass, all were, and they stay even beyond
        // `kKeptTiles`.
        if (oldest->second.lastUse == uses_) {
            return;
        }
        tiles_.erase(oldest);
    }
}

} // namespace korivan
