/// The area of a main city in which the role can practise cultivation.
#pragma once

#include "game/map/TilePoint.hpp"

#include <array>
#include <optional>

namespace korivan {

class CultivationZone {
public:
    /// The zone of the map with this id and size in tiles; most maps have none.
    static std::optional<CultivationZone> ofMap(int mapId, int columns, int rows);

    /// Tiles on the outline are inside; tiles beyond the map never are.
    bool contains(TilePoint tile) const;

private:
    /// A convex quadrilateral, in drawing order.
    using Corners = std::array<TilePoint, 4>;

    CultivationZone(const Corners& corners, int columns, int rows)
        : corners_(corners), columns_(columns), rows_(rows) {}

    Corners corners_;
    int columns_;
    int rows_;
};

} // namespace korivan
