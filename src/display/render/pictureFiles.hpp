/// Reading PNG, JPEG and SVG files, and writing PNG files.
#pragma once

#include "base/bytes.hpp"

#include <functional>
#include <memory>

namespace korivan {

class Picture;
class Surface;

bool isPictureSizeAllowed(double width, double height);

/// The size that a file declares is checked before anything is allocated for it. Throws `FormatError`.
std::shared_ptr<Picture> decodePictureFile(ByteView file);
/// The same, but a PNG file is read again and decoded only when its pixels are first needed. Most frames of
/// a figure are never shown.
std::shared_ptr<Picture> deferPictureFile(const std::function<Bytes()>& read);
/// An SVG file through the general reader alone, which serves the files that the art's own reader refuses.
Surface rasteriseSvgByGeneralReader(ByteView file, int width, int height);
Bytes encodePngFile(const Surface& surface);

} // namespace korivan
