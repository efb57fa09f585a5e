/// The walk grid of a scene and every question about where the own role may go on it.
#pragma once

#include "base/geometry.hpp"
#include "game/map/TilePoint.hpp"

#include <optional>
#include <utility>

namespace korivan {

class WalkMap {
public:
    /// No grid: every tile is outside.
    WalkMap() = default;
    explicit WalkMap(WalkGrid grid) : grid_(std::move(grid)) {}

    const WalkGrid& grid() const { return grid_; }
    int valueAt(TilePoint tile) const;
    bool canMove(TilePoint from, TilePoint to) const;

    /// Where a tap sends a role; a tap on the role's own tile gives the role's position back.
    std::optional<Point> tapTarget(Point role, Point tap) const;
    /// The centre of the first open tile from the role in the direction of the tap.
    std::optional<Point> sidePoint(Point role, Point tap) const;
    /// Where a flight of at most `range` tile widths toward the tap lands.
    std::optional<Point> flightLanding(Point role, Point tap, int range) const;
    /// The tile itself if one can stand there, else the nearest such tile in the eight directions.
    std::optional<TilePoint> nearestStandable(TilePoint tile) const;

private:
    std::optional<TilePoint> landingShortOf(TilePoint target, TilePoint role, double reach, int steps) const;

    WalkGrid grid_;
};

} // namespace korivan
