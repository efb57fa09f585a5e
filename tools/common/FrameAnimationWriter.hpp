/// Writes frame-animation (".sd") files.
#pragma once

#include "base/bytes.hpp"

#include <cstdint>
#include <span>

namespace korivan {

class FrameAnimationWriter {
public:
    /// An image with its top left corner at (x, y) of a canvas whose point (100, 100) is the origin.
    /// `pixels` are its rows from the top, as ARGB that is not premultiplied.
    void addFrame(int x, int y, int width, int height, std::span<const std::uint32_t> pixels);
    void addEmptyFrame() { addFrame(0, 0, 0, 0, {}); }

    /// The frame records, and the file, which is their zlib stream.
    const Bytes& records() const { return records_.bytes(); }
    Bytes file() const;

private:
    ByteWriter records_;
};

} // namespace korivan
