/// Where the flags and strongholds stand on the map of the guild war.
#pragma once

#include "game/map/TilePoint.hpp"

namespace korivan::GuildWarTiles {

inline constexpr TilePoint whiteFlag{5, 7};
inline constexpr TilePoint greenFlag{29, 7};
inline constexpr TilePoint blueFlag{5, 49};
inline constexpr TilePoint emptyStronghold{16, 27};
inline constexpr TilePoint publicStronghold{28, 48};

} // namespace korivan::GuildWarTiles
