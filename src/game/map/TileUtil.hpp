/// Conversion between scene pixels and tiles.
#pragma once

#include "base/geometry.hpp"
#include "base/number.hpp"
#include "game/map/TilePoint.hpp"

namespace korivan {

/// Pixel to tile truncates toward zero; tile to pixel gives the tile's centre.
template <int Width, int Height>
struct TileGeometry {
    static constexpr int tileWidth = Width;
    static constexpr int tileHeight = Height;

    static int changeXToTile(double x) { return number::toInt(x / tileWidth); }
    static int changeYToTile(double y) { return number::toInt(y / tileHeight); }
    static constexpr double changeXToPixs(int column) { return (column + 0.5) * tileWidth; }
    static constexpr double changeYToPixs(int row) { return (row + 0.5) * tileHeight; }

    static TilePoint tileOf(Point pixel) { return {changeXToTile(pixel.x), changeYToTile(pixel.y)}; }
    static Point centreOf(TilePoint tile) { return {changeXToPixs(tile.x), changeYToPixs(tile.y)}; }
};

/// The tiles of the walk grid, in which the server gives every position.
using TileUtil = TileGeometry<60, 30>;

/// A square grid by which the leisure activities judge whether two actors stand close.
using SquareTileUtil = TileGeometry<40, 40>;

} // namespace korivan
