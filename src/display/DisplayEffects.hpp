/// The part of a display object's state that most objects never need. Private to the display layer.
#pragma once

#include "display/DisplayObject.hpp"
#include "display/render/Surface.hpp"

namespace korivan {

struct DisplayObject::Effects {
    /// The branch as one finished picture, and what it was made for.
    struct Layer {
        Surface surface;
        PixelBox box;
        Matrix linear;
        std::uint64_t revision = 0;
        /// Once the surface has been cut down to its visible pixels: the part of `box` that it holds.
        std::optional<PixelBox> trimmed;
    };

    Ref<DisplayObject> mask;
    std::optional<Rect> scrollRect;
    Filters filters;
    ColorTransform colorTransform;
    bool cacheAsBitmap = false;

    Layer layer;
    std::uint64_t paintedRevision = 0;
    Matrix paintedLinear;
    /// Frames in a row in which it was painted the same.
    int unchangedPaints = 0;
    std::uint64_t paintedFrame = 0;

    bool isFiltered() const { return !filters.empty() || colorTransform != ColorTransform{}; }
};

} // namespace korivan
