/// Keeps a drawing as device pixels, so that it is rasterised once and then only copied while it moves about.
#pragma once

#include "display/Matrix.hpp"
#include "display/render/Surface.hpp"

#include <functional>
#include <map>
#include <utility>

namespace korivan {

class Painter;

/// A drawing too large to keep whole is kept as tiles, made as they come into view and dropped when long out
/// of it.
class RasterCache {
public:
    /// Draws in the object's own coordinates; the context already carries the device scale.
    using Draw = std::function<void(cairo_t*)>;
    /// Told, before `draw` runs for a paint, of all the device pixels that it will be asked to cover then, in
    /// the coordinates of `box`.
    using BeforeDrawing = std::function<void(const PixelBox& box)>;

    /// Paints the drawing that lies within `area`. `draw` runs only after `clear`, or when the area, the
    /// scale or the rotation is not that of the last call. An opaque drawing must cover every pixel it is
    /// given.
    void paint(Painter& painter, const Rect& area, const Draw& draw,
               Surface::Kind kind = Surface::Kind::Transparent, const BeforeDrawing& beforeDrawing = {});
    /// The whole drawing at the scale and rotation of `linear`, drawn as `paint` would draw it; empty where
    /// it is too large to keep whole.
    const Surface& whole(const Matrix& linear, const Rect& area, const Draw& draw,
                         Surface::Kind kind = Surface::Kind::Transparent);
    /// Whether the kept pixels were made for this scale and rotation.
    bool suits(const Matrix& matrix) const;
    /// Holds pixels, whole or in tiles.
    bool isDrawn() const { return whole_ || !tiles_.empty(); }
    void clear();
    /// The device pixels that it was last asked to cover.
    const PixelBox& box() const { return box_; }

private:
    struct Tile {
        Surface surface;
        std::uint64_t lastUse = 0;
    };

    /// Forgets the pixels kept for another scale, rotation or area.
    void prepare(const Matrix& matrix, const Rect& area);
    Surface rasterise(const PixelBox& box, const Draw& draw, Surface::Kind kind) const;
    void paintTiles(Painter& painter, const PixelBox& visible, const Draw& draw, Surface::Kind kind,
                    const BeforeDrawing& beforeDrawing);
    PixelBox tileBox(int row, int column) const;
    /// Lets go of tiles far out of `shown`, and of the least used beyond a number.
    void dropOldTiles(const PixelBox& shown);

    Matrix linear_{0, 0, 0, 0, 0, 0};
    Rect area_;
    PixelBox box_;
    Surface whole_;
    std::map<std::pair<int, int>, Tile> tiles_;
    std::uint64_t uses_ = 0;
};

} // namespace korivan
