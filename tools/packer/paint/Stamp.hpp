/// A picture and the offset of its top left corner from the point on which it stands.
#pragma once

#include "packer/art/Raster.hpp"

namespace korivan::packer {

struct Stamp {
    Raster raster;
    int x = 0;
    int y = 0;
};

} // namespace korivan::packer
