/// The filters' work on pixels.
#pragma once

#include "base/geometry.hpp"
#include "display/filters.hpp"

namespace korivan {

class Surface;

/// How many logical pixels the filters can add on each side of a picture.
double filterMargin(const Filters& filters);

/// Works in place, so the surface must already have the margin round its picture.
void applyFilter(const Surface& surface, const BitmapFilter& filter, Point deviceScale);

} // namespace korivan
