// Reads the frame records of an ".sd" file and touches the far corner of every picture.
#include "base/Instances.hpp"
#include "display/BitmapData.hpp"
#include "resources/MovieClipData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korivan;
    const Instances instances;
    try {
        const auto frames = MovieClipData::fromFrameRecords({data, size});
        for (int number = 1; number <= frames->currentFrame(); ++number) {
            if (const BitmapFrame* frame = frames->frame(number)) {
                frame->bitmapData->getPixel32(frame->bitmapData->width() - 1,
                                              frame->bitmapData->height() - 1);
            }
        }
    } catch (const FormatError&) {
        // The one failure that a bad file may cause.
    }
    return 0;
}
