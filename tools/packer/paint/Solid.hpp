/// The simple bodies of which figures are modelled, and where a ray meets them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "packer/art/Raster.hpp"
#include "packer/paint/Colour.hpp"
#include "packer/paint/Space.hpp"

namespace korivan::packer {

/// A body that fills the cube from -1 to 1 of its own placement.
struct Solid {
    enum class Shape { Ball, Cone, Box, Card };

    Shape shape = Shape::Ball;
    Placement placement;
    /// A cone's radius at its top; 1 makes a cylinder.
    float taper = 0;
    /// The colours at its foot and at its top.
    Colour colour;
    Colour tip;
    float shine = 0;
    /// 1 is unaffected by light and shade.
    float glow = 0;
    /// What is painted on its front (on both sides of a card), by mood; "" serves all other moods.
    std::map<std::string, std::shared_ptr<const Raster>> faces;
    /// Its front is open wherever this picture is opaque.
    std::shared_ptr<const Raster> opening;
};

struct SurfacePoint {
    float distance = 0;
    /// In the solid's own space, and not of unit length.
    Vector normal;
    Colour colour;
};

/// The nearest point of the line `from + distance * along`, given in the solid's own space.
std::optional<SurfacePoint> meet(const Solid& solid, const Raster* face, Vector from, Vector along);

} // namespace korivan::packer
