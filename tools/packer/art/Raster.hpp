/// An expanded `<picture>` as pixels, and as the bytes of a picture file.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "base/bytes.hpp"

namespace korivan::packer {

struct Raster {
    int width = 0;
    int height = 0;
    /// Rows from the top; ARGB, not premultiplied.
    std::vector<std::uint32_t> pixels;
};

/// Both throw PackError.
Raster rasterise(pugi::xml_node picture);
/// JPEG for a name that ends in ".jpg", else PNG.
Bytes encodePicture(const Raster& raster, std::string_view fileName);

} // namespace korivan::packer
