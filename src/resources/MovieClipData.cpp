/*
 * Builds an animation's frame list from a clip, from binary frame records or from a single bitmap,
 * and hands frames out by number. All three sources place their images through `frameAt`. A clip
 * is either drawn in full at once or kept, in which case `frame` fills the empty slots as they are
 * asked for.
 */
#include "resources/MovieClipData.hpp"

#include "base/number.hpp"
#include "display/BitmapData.hpp"
#include "display/MovieClip.hpp"

namespace korivan {
namespace {

constexpr std::int64_t kBytesPerPixel = 4;

// Turns the image's corner in source coordinates into frame offsets: a left of 80 gives rx = 20,
// so the image is shown at x = -20.
BitmapFrame frameAt(double left, double top, Ref<BitmapData> image) {
    return {MovieClipData::kRegistrationOffset - left, MovieClipData::kRegistrationOffset - top,
            std::move(image)};
}

/// With `kept`, the clip that a lazy list keeps, a sharp frame is drawn from it again whenever it is shown.
std::optional<BitmapFrame> drawFrame(MovieClip& clip, int number, const Ref<MovieClip>& kept = nullptr) {
    clip.gotoAndStop(number);
    const Rect bounds = clip.localBounds();
    // Under one pixel either way the slot stays empty, and a lazy list tries again at the next
    // request. A failed drawing below fills the slot with an imageless frame instead, which is not
    // retried.
    if (bounds.width < 1 || bounds.height < 1) {
        return std::nullopt;
    }
    Ref<BitmapData> image;
    try {
        image = make<BitmapData>(number::toInt(bounds.width), number::toInt(bounds.height), true, 0);
        BitmapData::FrameSource drawnAgain;
        if (kept) {
            // The weak reference keeps the image from holding the clip alive. The frames share one
            // clip, so it must be moved back to this number before each drawing.
            drawnAgain = [weak = Weak<MovieClip>(kept), number]() -> Ref<DisplayObject> {
                const Ref<MovieClip> again = weak.lock();
                if (again) {
                    again->gotoAndStop(number);
                }
                return again;
            };
        }
        image->drawAnimationFrame(clip, Matrix::translation(-bounds.x, -bounds.y), std::move(drawnAgain));
    } catch (const std::exception&) {
        // A frame that cannot be had shows nothing; the animation goes on.
        image.reset();
    }
    return frameAt(bounds.x, bounds.y, image);
}

// A record is five 32-bit integers, then the pixel bytes. These are read even when a side is 0, so
// that the reader reaches the next record; the empty frame still takes up a number.
std::optional<BitmapFrame> readFrame(ByteReader& reader) {
    const int x = reader.readI32();
    const int y = reader.readI32();
    const int width = reader.readI32();
    const int height = reader.readI32();
    const int byteCount = reader.readI32();
    if (width < 0 || height < 0 || byteCount < 0) {
        throw FormatError("a frame has a negative size");
    }
    const ByteView pixels = reader.readBytes(static_cast<std::size_t>(byteCount));
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    // 64 bits, since the product can overflow an int. A 10 by 10 frame needs 400 bytes: with 399,
    // 399 / 4 = 99 is below its 100 pixels and it is refused.
    const std::int64_t pixelCount = std::int64_t{width} * height;
    if (pixelCount > byteCount / kBytesPerPixel || pixelCount > BitmapData::kMaxPixels ||
        std::max(width, height) > BitmapData::kMaxSide) {
        throw FormatError("a frame is larger than its pixels");
    }
    const auto image = make<BitmapData>(width, height, true, 0);
    image->setPixels(image->rect(), pixels);
    image->setIsAnimationFrame();
    return frameAt(x, y, image);
}

// `emplace` keeps the entry already there, so a later label of the same name is ignored.
Ref<MovieClipData> withLabelsOf(const MovieClip& clip) {
    auto list = make<MovieClipData>();
    for (const FrameLabel& label : clip.currentLabels()) {
        list->labelDic.emplace(label.name, label.frame);
    }
    return list;
}

} // namespace

void BitmapFrame::dispose() {
    if (bitmapData) {
        bitmapData->dispose();
        bitmapData.reset();
    }
}

Ref<MovieClipData> MovieClipData::fromClip(MovieClip& clip) {
    auto list = withLabelsOf(clip);
    for (int number = 1; number <= clip.totalFrames(); ++number) {
        list->bitmapFrameList.push_back(drawFrame(clip, number));
    }
    return list;
}

Ref<MovieClipData> MovieClipData::lazilyFromClip(const Ref<MovieClip>& clip) {
    clip->stop();
    auto list = withLabelsOf(*clip);
    list->bitmapFrameList.resize(static_cast<std::size_t>(clip->totalFrames()) + 1);
    list->clip_ = clip;
    return list;
}

Ref<MovieClipData> MovieClipData::fromFrameRecords(ByteView records) {
    auto list = make<MovieClipData>();
    for (ByteReader reader(records); !reader.atEnd();) {
        list->bitmapFrameList.push_back(readFrame(reader));
    }
    return list;
}

// The bitmap is shared, so disposing of the list disposes of it for its other users too.
Ref<MovieClipData> MovieClipData::fromBitmap(const Ref<BitmapData>& bitmap) {
    auto list = make<MovieClipData>();
    list->bitmapFrameList.emplace_back(frameAt(0, 0, bitmap));
    return list;
}

// The result points into the slot and must not be used after `dispose`, which removes the slots;
// every number then gives null.
const BitmapFrame* MovieClipData::frame(int number) {
    if (number < 1 || number > currentFrame()) {
        return nullptr;
    }
    std::optional<BitmapFrame>& slot = bitmapFrameList[static_cast<std::size_t>(number) - 1];
    if (!slot && clip_) {
        slot = drawFrame(*clip_, number, clip_);
    }
    return slot ? &*slot : nullptr;
}

void MovieClipData::dispose() {
    for (std::optional<BitmapFrame>& slot : bitmapFrameList) {
        if (slot) {
            slot->dispose();
        }
    }
    bitmapFrameList.clear();
    labelDic.clear();
    url.clear();
    clip_.reset();
    isDisposed_ = true;
}

} // namespace korivan
