/// The ornamented plate behind the title of a window or of a framed panel.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

namespace korivan {

class DisplayObject;

/// A plate that is centred on a frame of that width and lies round `title`; empty for an empty title.
Ref<DisplayObject> makeTitlePlate(double frameWidth, const Rect& title);
/// The widest title that such a plate holds on a frame of that width.
double titlePlateRoom(double frameWidth);

} // namespace korivan
