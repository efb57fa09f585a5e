/// Direction maths: the eight facings, numbered like a numeric keypad, and their grid steps.
#pragma once

#include "game/map/TilePoint.hpp"

namespace korivan::MapUtil {

/// The facing from the first point toward the second, with y growing downwards: 8 is up, 6 right,
/// 2 down, 4 left. Equal points face right.
int judgeDir(double x1, double y1, double x2, double y2);

/// The unit step on the grid in the direction that `judgeDir` gives.
TilePoint getDirXY(double x1, double y1, double x2, double y2);

} // namespace korivan::MapUtil
