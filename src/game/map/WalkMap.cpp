/*
 * Answers where an actor may stand, walk or fly on the walk grid, with each tile read through one
 * bounds-checked lookup. The role and the tap come in as scene pixels and are turned into tiles
 * for the rules. A tile found by a search goes back as its centre, while an accepted tap keeps its
 * exact pixel. An empty optional means that no place qualified.
 */
#include "game/map/WalkMap.hpp"

#include "game/map/MapUtil.hpp"
#include "game/map/TileUtil.hpp"

#include <array>
#include <iterator>

namespace korivan {
namespace {

constexpr int kLongSearchSteps = 21;
constexpr int kShortSearchSteps = 5;
constexpr int kFarthestCorrection = 99;
constexpr std::array<TilePoint, 8> kCorrectionOrder{
    {{1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {-1, 0}, {0, 1}, {0, -1}}};

TilePoint stepToward(TilePoint from, TilePoint to) {
    return MapUtil::getDirXY(from.x, from.y, to.x, to.y);
}

double distanceToCentre(Point from, TilePoint tile) {
    return Point::distance(from, TileUtil::centreOf(tile));
}

} // namespace

int WalkMap::valueAt(TilePoint tile) const {
    if (tile.y < 0 || tile.y >= std::ssize(grid_)) {
        return TileValue::kOutside;
    }
    // Rows may differ in length, so the column is checked against this row. Both checks come
    // before the casts, which would turn a negative index into a huge one.
    const std::vector<int>& row = grid_[static_cast<std::size_t>(tile.y)];
    if (tile.x < 0 || tile.x >= std::ssize(row)) {
        return TileValue::kOutside;
    }
    return row[static_cast<std::size_t>(tile.x)];
}

// Looks at the two end tiles alone, so a wall between them does not count. From 3 to 3 passes and
// so does 0 to 2, but 3 to 0 fails.
bool WalkMap::canMove(TilePoint from, TilePoint to) const {
    const int here = valueAt(from);
    const int there = valueAt(to);
    if (TileValue::isBarred(here) || TileValue::isBarred(there)) {
        return false;
    }
    return (here == TileValue::kSeparateZone) == (there == TileValue::kSeparateZone);
}

std::optional<Point> WalkMap::tapTarget(Point role, Point tap) const {
    const TilePoint from = TileUtil::tileOf(role);
    const TilePoint to = TileUtil::tileOf(tap);
    // Tested before `canMove`, so a tap on the role's own tile is answered even where that tile is
    // barred.
    if (from == to) {
        return role;
    }
    return canMove(from, to) ? std::optional(tap) : std::nullopt;
}

std::optional<Point> WalkMap::sidePoint(Point role, Point tap) const {
    TilePoint tile = TileUtil::tileOf(role);
    // The direction is fixed here once; the loop skips closed tiles and may run past the tapped
    // one.
    const TilePoint step = stepToward(tile, TileUtil::tileOf(tap));
    for (int i = 0; i < kLongSearchSteps; ++i) {
        tile = tile + step;
        if (TileValue::isOpen(valueAt(tile))) {
            return TileUtil::centreOf(tile);
        }
    }
    return std::nullopt;
}

std::optional<Point> WalkMap::flightLanding(Point role, Point tap, int range) const {
    const TilePoint from = TileUtil::tileOf(role);
    const TilePoint to = TileUtil::tileOf(tap);
    if (from == to) {
        return std::nullopt;
    }
    // The range counts tile widths in every direction: 5 gives 300 px, which is 5 columns but 10
    // rows.
    const double reach = static_cast<double>(range) * TileUtil::tileWidth;
    const bool barred = TileValue::isBarred(valueAt(to));

    std::optional<TilePoint> landing;
    if (distanceToCentre(role, to) > reach) {
        landing = landingShortOf(to, from, reach, kLongSearchSteps);
    } else if (barred) {
        landing = landingShortOf(to, from, reach, kShortSearchSteps);
    }
    if (landing) {
        // Stepping back can end on the role's own tile, which is no flight.
        return *landing == from ? std::nullopt : std::optional(TileUtil::centreOf(*landing));
    }
    // Also reached when a search found nothing. The distance now runs from the centre of the
    // role's tile, not from its exact pixel.
    if (barred || distanceToCentre(TileUtil::centreOf(from), to) > reach) {
        return std::nullopt;
    }
    return tap;
}

/// The first open tile within reach, stepping back from the target toward the role.
std::optional<TilePoint> WalkMap::landingShortOf(TilePoint target, TilePoint role, double reach,
                                                 int steps) const {
    const TilePoint step = stepToward(target, role);
    TilePoint tile = target;
    for (int i = 0; i < steps; ++i) {
        tile = tile + step;
        if (distanceToCentre(TileUtil::centreOf(role), tile) <= reach && TileValue::isOpen(valueAt(tile))) {
            return tile;
        }
    }
    return std::nullopt;
}

std::optional<TilePoint> WalkMap::nearestStandable(TilePoint tile) const {
    if (!TileValue::isBarred(valueAt(tile))) {
        return tile;
    }
    // Only the eight straight and diagonal lines are tried, nearest ring first: distance 2 tries
    // (2, 0), then (2, -2), but never (2, 1).
    for (int distance = 1; distance <= kFarthestCorrection; ++distance) {
        for (const TilePoint direction : kCorrectionOrder) {
            const TilePoint candidate = tile + TilePoint{direction.x * distance, direction.y * distance};
            if (!TileValue::isBarred(valueAt(candidate))) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

} // namespace korivan
