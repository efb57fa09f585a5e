/// What the scene manager needs of a grid path finder.
#pragma once

#include "game/map/TilePoint.hpp"

#include <optional>

namespace korivan {

class IFindPath {
public:
    virtual ~IFindPath() = default;

    /// Every tile from `start` to `target`, both included; empty when no route exists. Gives none
    /// when either tile is outside the grid, the target is blocked, or both are the same tile.
    virtual std::optional<TileRoute> find(TilePoint start, TilePoint target) = 0;

    /// The route of the last search; empty when that search found none.
    virtual const TileRoute& path() const = 0;
};

} // namespace korivan
