/// Finds the parts of the window that must be painted again, by comparing what two frames are made of.
#pragma once

#include "base/Ref.hpp"
#include "display/Matrix.hpp"
#include "display/render/PixelBox.hpp"

#include <vector>

namespace korivan {

class DisplayObject;

/// One thing that a frame shows: an object's own content, or a branch that is painted as a whole. Equal marks
/// stand for equal pixels.
struct PaintMark {
    Weak<DisplayObject> object;
    std::uint64_t revision = 0;
    Matrix matrix;
    double alpha = 1;
    /// No pixel of it lies outside.
    PixelBox box;

    const DisplayObject* mask = nullptr;
    std::uint64_t maskRevision = 0;
    Matrix maskMatrix{};
};

/// A few boxes that cover all that has come, gone, changed or moved in the order of painting.
std::vector<PixelBox> damageBetween(const std::vector<PaintMark>& before, const std::vector<PaintMark>& now,
                                    const PixelBox& window);

} // namespace korivan
