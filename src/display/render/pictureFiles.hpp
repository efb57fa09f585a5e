/// Reading PNG, JPEG and SVG files, and writing PNG files.
#pragma once

#include "base/bytes.hpp"

#include <memory>

namespace korivan {

class Picture;
class Surface;

bool isPictureSizeAllowed(double width, double height);

/// The size that a file declares is checked before anything is allocated for it. Throws `FormatError`.
std::shared_ptr<Picture> decodePictureFile(ByteView file);
Bytes encodePngFile(const Surface& surface);

} // namespace korivan
