/// Draws posed solids as a cartoon: two tones of light, contact shadows and inked outlines.
#pragma once

#include <span>

#include "packer/paint/Solid.hpp"
#include "packer/paint/Stamp.hpp"

namespace korivan::packer {

/// A solid as the viewer sees it: in pixels, with z towards the viewer.
struct PosedSolid {
    const Solid* solid = nullptr;
    Placement placement;
    const Raster* face = nullptr;
    /// One that is not shown still hides what lies behind it.
    bool isShown = true;
};

/// `scale` is the pixels to a unit of the model, which shadows and outlines follow. The result is
/// cropped, and empty when nothing shows.
Stamp portray(std::span<const PosedSolid> solids, float scale, int samplesPerSide);

} // namespace korivan::packer
