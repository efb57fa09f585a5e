/*
 * Collects frames in memory, each as five 32-bit fields followed by its pixels, and compresses
 * them all together when the file is asked for.
 */
#include "common/FrameAnimationWriter.hpp"

#include "formats/Zlib.hpp"

namespace korivan {

void FrameAnimationWriter::addFrame(int x, int y, int width, int height,
                                    std::span<const std::uint32_t> pixels) {
    // The fifth field counts bytes: 2 by 3 pixels give 24.
    for (const int field : {x, y, width, height, static_cast<int>(pixels.size_bytes())}) {
        records_.write32(field);
    }
    for (const std::uint32_t pixel : pixels) {
        records_.write32(pixel);
    }
}

Bytes FrameAnimationWriter::file() const {
    return zlib::compress(records());
}

} // namespace korivan
