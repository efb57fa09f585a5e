/// Positions on the walk grid of a scene, and the grid itself.
#pragma once

#include <vector>

namespace korivan {

/// One tile of the walk grid: `x` is the column, `y` the row. Scene pixels are a `Point`.
struct TilePoint {
    int x = 0;
    int y = 0;

    friend constexpr TilePoint operator+(TilePoint a, TilePoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(TilePoint, TilePoint) = default;
};

/// Tiles in walking order.
using TileRoute = std::vector<TilePoint>;

/// Tile values, read as `grid[row][column]`. Rows may differ in length.
using WalkGrid = std::vector<std::vector<int>>;

/// What a value of the walk grid means.
namespace TileValue {

inline constexpr int kOutside = -1;
inline constexpr int kWalkable = 0;
inline constexpr int kBlocked = 1;
/// Walkable; an actor standing here is drawn at half opacity.
inline constexpr int kCovered = 2;
/// Walkable, but no direct move leads in or out of it.
inline constexpr int kSeparateZone = 3;

/// Whether routes and flights may use the tile.
constexpr bool isOpen(int value) {
    return value == kWalkable || value == kCovered || value == kSeparateZone;
}

/// Whether nobody can stand on the tile. A value the client does not know is neither this nor open.
constexpr bool isBarred(int value) {
    return value == kOutside || value == kBlocked;
}

} // namespace TileValue

} // namespace korivan
