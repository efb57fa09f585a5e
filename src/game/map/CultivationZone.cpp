/*
 * Holds the corner tiles of the few maps that have a zone, and decides whether a tile lies in one
 * by comparing its side of each edge.
 */
#include "game/map/CultivationZone.hpp"

#include <cstdint>

namespace korivan {
namespace {

/// Positive on one side of the line from `a` to `b`, negative on the other, 0 on it.
std::int64_t sideOf(TilePoint tile, TilePoint a, TilePoint b) {
    return std::int64_t{b.x - a.x} * (tile.y - a.y) - std::int64_t{b.y - a.y} * (tile.x - a.x);
}

} // namespace

std::optional<CultivationZone> CultivationZone::ofMap(int mapId, int columns, int rows) {
    switch (mapId) {
    case 200:
    case 250:
    case 280: return CultivationZone({{{124, 95}, {110, 109}, {150, 148}, {164, 135}}}, columns, rows);
    case 300: return CultivationZone({{{62, 96}, {80, 114}, {62, 132}, {44, 114}}}, columns, rows);
    default: return std::nullopt;
    }
}

bool CultivationZone::contains(TilePoint tile) const {
    if (tile.x < 0 || tile.x >= columns_ || tile.y < 0 || tile.y >= rows_) {
        return false;
    }
    // Inside a convex outline no two edges see the tile on opposite sides, whichever way the
    // corners run. On map 300, {62, 114} gives 324 for all four edges; {44, 96} gives 324, 972,
    // 324 and -324, so it is outside.
    bool anyLeft = false;
    bool anyRight = false;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const std::int64_t side = sideOf(tile, corners_[i], corners_[(i + 1) % corners_.size()]);
        anyLeft = anyLeft || side < 0;
        anyRight = anyRight || side > 0;
    }
    return !(anyLeft && anyRight);
}

} // namespace korivan
