/*
 * Makes pictures by drawing or copying into new pixel data and wrapping that in a new `Bitmap`, so
 * the source keeps its own pixels. Grey copies and clones share one drawing step, whose result
 * does not follow later changes to the object.
 */
#include "core/displayTools.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "display/filters.hpp"

namespace korivan::Tools {
namespace {

/// The first column of tiles starts this far left of the picture.
constexpr int kTileShift = 8;

Ref<BitmapData> transparentPicture(double width, double height) {
    return make<BitmapData>(number::toInt(width), number::toInt(height), true, 0U);
}

} // namespace

Ref<Bitmap> grayFilter(const Ref<Bitmap>& source) {
    // A second bitmap over the same pixels carries the filter, so the source on screen keeps its
    // colours.
    const Ref<Bitmap> filtered = make<Bitmap>(source->bitmapData());
    filtered->setFilters({ColorMatrixFilter::grey()});
    return cloneDisplayObject(filtered);
}

Ref<Bitmap> cloneDisplayObject(const Ref<DisplayObject>& object) {
    if (!object) {
        return nullptr;
    }
    const Ref<BitmapData> picture = transparentPicture(object->width(), object->height());
    picture->draw(*object);
    return make<Bitmap>(picture);
}

Ref<Bitmap> getCopyIcon(const Ref<Bitmap>& source, const Rect& area) {
    const Ref<BitmapData> picture = transparentPicture(area.width, area.height);
    picture->copyPixels(*source->bitmapData(), area, {}, true);
    return make<Bitmap>(picture);
}

Ref<Bitmap> getTileImage(const Ref<Bitmap>& tile, int width, int height) {
    const BitmapData& pixels = *tile->bitmapData();
    const Ref<BitmapData> picture = make<BitmapData>(width, height);
    // An empty tile would make a step of 0, and the loops would not end.
    if (!pixels.rect().isEmpty()) {
        for (int x = 0; x < width; x += pixels.width()) {
            for (int y = 0; y < height; y += pixels.height()) {
                picture->copyPixels(pixels, pixels.rect(), Point(x - kTileShift, y), true);
            }
        }
    }
    return make<Bitmap>(picture);
}

Point getSpriteCenterPosition(const Ref<DisplayObject>& inner, const Ref<DisplayObject>& outer) {
    if (!inner || !outer) {
        return {};
    }
    // The shift keeps the result in whole pixels and rounds down, also below zero: an inner width
    // of 105 in an outer one of 100 gives -3.
    return Point(number::toInt(outer->width() - inner->width()) >> 1,
                 number::toInt(outer->height() - inner->height()) >> 1);
}

} // namespace korivan::Tools
