// Reads a vector picture as the art's own reader does, and draws whatever it accepts.
#include "display/render/VectorPicture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korivan;
    try {
        const VectorPicture picture = VectorPicture::read(ByteView(data, size));
        // Small, and stretched unevenly, so that every step is replayed at little cost.
        picture.draw(24, 17);
    } catch (const VectorPicture::Unsupported&) {
        // Left to the general reader, which is not ours to fuzz.
    } catch (const FormatError&) {
        // The one other failure that a bad file may cause.
    }
    return 0;
}
