/// The helpers of `Tools` that make and place pictures.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

namespace korivan {

class Bitmap;
class DisplayObject;

namespace Tools {

/// A copy without its hues.
Ref<Bitmap> grayFilter(const Ref<Bitmap>& source);
/// A picture of the object as it is now; none for no object.
Ref<Bitmap> cloneDisplayObject(const Ref<DisplayObject>& object);
/// One rectangle of the source.
Ref<Bitmap> getCopyIcon(const Ref<Bitmap>& source, const Rect& area);
/// A white picture covered with copies of the tile.
Ref<Bitmap> getTileImage(const Ref<Bitmap>& tile, int width, int height);
/// Where `inner` lies when centred in `outer`; (0, 0) when either is missing.
Point getSpriteCenterPosition(const Ref<DisplayObject>& inner, const Ref<DisplayObject>& outer);

} // namespace Tools
} // namespace korivan
