#include "display/Bitmap.hpp"

#include "display/DisplayObjectContainer.hpp"
#include "display/Stage.hpp"
#include "display/render/Painter.hpp"
#include "display/render/Picture.hpp"

#include <cmath>

namespace korivan {
namespace {

/// A bitmap given pixels, and how many frames it has waited to be shown since.
struct NewlyGiven {
    Weak<Bitmap> bitmap;
    int frames = 0;
};

/// Bitmaps given pixels that the stage has not yet rasterised ahead. A window is often put together over
/// a frame or two before it is shown, so a bitmap waits a few; there are only so many at once.
std::vector<NewlyGiven>& newlyGiven() {
    static std::vector<NewlyGiven> bitmaps;
    return bitmaps;
}
constexpr std::size_t kMostNewlyGiven = 4096;
/// Bitmaps that went since the list was last looked over for those that have gone. A full list is looked
/// over only once enough went to be worth it, however long ago they were given and however many were refused
/// meanwhile.
constexpr std::size_t kGoneBetweenPrunings = kMostNewlyGiven / 16;
std::size_t& goneSincePruning() {
    static std::size_t gone = 0;
    return gone;
}
constexpr int kFramesToWait = 8;

/// From the object's coordinates to the stage's, if an area of it is painted there: nothing on the way
/// hidden or clear, and the area within every scroll rectangle on the way.
std::optional<Matrix> shownOn(const DisplayObject& object, const Rect& area, const Stage& stage) {
    Matrix toStage;
    for (const DisplayObject* each = &object; each != &stage; each = each->parent().get()) {
        if (each == nullptr || !each->visible() || each->alpha() <= 0) {
            return std::nullopt;
        }
        Matrix toParent = each->matrix();
        if (const std::optional<Rect> window = each->scrollRect()) {
            if (!toStage.transformRect(area).intersects(*window)) {
                return std::nullopt;
            }
            toParent = Matrix::translation(-window->x, -window->y).then(toParent);
        }
        toStage = toStage.then(toParent);
    }
    return toStage;
}

} // namespace

Bitmap::Bitmap(const Ref<BitmapData>& data) {
    setBitmapData(data);
}

Bitmap::~Bitmap() {
    stopViewing();
    ++goneSincePruning();
}

void Bitmap::setBitmapData(const Ref<BitmapData>& data) {
    if (data == data_) {
        return;
    }
    stopViewing();
    data_ = data;
    if (data_) {
        data_->viewers_.push_back(this);
        rasteriseAhead();
    }
    pixelsChanged();
}

void Bitmap::rasteriseAhead() {
    std::vector<NewlyGiven>& waiting = newlyGiven();
    if (waiting.size() >= kMostNewlyGiven && goneSincePruning() >= kGoneBetweenPrunings) {
        // Bitmaps that went before a frame was drawn hold no place.
        std::erase_if(waiting, [](const NewlyGiven& each) { return each.bitmap.get() == nullptr; });
        goneSincePruning() = 0;
    }
    if (waiting.size() < kMostNewlyGiven) {
        waiting.push_back({.bitmap = this});
    }
}

void Bitmap::arrivedOnStage() {
    // A window shown again, whose pictures were given long before, may ask for what its last showing let go.
    if (data_) {
        rasteriseAhead();
    }
}

void Bitmap::stopViewing() {
    if (data_) {
        std::erase(data_->viewers_, this);
    }
}

void Bitmap::setScale9Grid(const std::optional<Rect>& grid) {
    grid_ = grid;
    pixelsChanged();
}

void Bitmap::pixelsChanged() {
    slices_.reset();
    invalidate();
}

void Bitmap::releaseRasters() {
    slices_.reset();
    // A backdrop costs megabytes and seldom returns, while a window must open again at once.
    if (const Stage* const stage = Stage::existing(); stage != nullptr && data_ && data_->picture_) {
        data_->picture_->dropCopies(stage->frame().width());
    }
}

bool Bitmap::showsMoreWhenLarger(const Matrix& matrix) const {
    const Picture* const picture = data_ ? data_->picture_.get() : nullptr;
    if (picture == nullptr) {
        return false;
    }
    const bool isBetweenPixels = matrix.tx != std::round(matrix.tx) || matrix.ty != std::round(matrix.ty);
    const bool isShrunk = matrix.stretchX() < 1 || matrix.stretchY() < 1;
    return grid_ || !matrix.isUpright() || isBetweenPixels || isShrunk || picture->hasFinerSource();
}

Rect Bitmap::contentBounds() const {
    return data_ ? data_->rect() : Rect();
}

void Bitmap::paintContent(Painter& painter) {
    if (!data_ || !data_->picture_) {
        return;
    }
    Picture& picture = *data_->picture_;
    if (grid_) {
        const Ref<DisplayObjectContainer> holder = parent();
        const Point resized(scaleX() * (holder ? holder->scaleX() : 1),
                            scaleY() * (holder ? holder->scaleY() : 1));
        picture.paintSliced(painter, *grid_, resized, slices_);
        return;
    }
    const Matrix linear = painter.matrix().linear();
    const bool followsStage = linear == Matrix::scaling(painter.deviceScale().x, painter.deviceScale().y);
    picture.paint(painter, followsStage || lastPainted_.value_or(linear) == linear);
    lastPainted_ = linear;
}

void Bitmap::rasteriseNewAhead(const Stage& stage, Point deviceScale, const PixelBox& window) {
    const std::vector<NewlyGiven> given = std::exchange(newlyGiven(), {});
    std::vector<Picture::Ahead> plan;
    const Matrix toWindow = Matrix::scaling(deviceScale.x, deviceScale.y);
    for (const NewlyGiven& each : given) {
        Bitmap* const bitmap = each.bitmap.get();
        if (bitmap == nullptr || !bitmap->data_ || !bitmap->data_->picture_) {
            continue;
        }
        const std::optional<Matrix> toStage = shownOn(*bitmap, bitmap->contentBounds(), stage);
        if (!toStage) {
            if (bitmap->stage().get() != &stage && each.frames < kFramesToWait) {
                newlyGiven().push_back({.bitmap = each.bitmap, .frames = each.frames + 1});
            }
            continue;
        }
        const Matrix matrix = toStage->then(toWindow);
        if (PixelBox::covering(matrix.transformRect(bitmap->contentBounds())).within(window).empty()) {
            continue;
        }
        // As painting it will ask.
        Picture& picture = *bitmap->data_->picture_;
        if (bitmap->grid_) {
            const Ref<DisplayObjectContainer> holder = bitmap->parent();
            const Point resized(bitmap->scaleX() * (holder ? holder->scaleX() : 1),
                                bitmap->scaleY() * (holder ? holder->scaleY() : 1));
            picture.planSliced(matrix, deviceScale, *bitmap->grid_, resized, bitmap->slices_, plan);
            continue;
        }
        picture.planParts(matrix, window, plan);
        const Matrix linear = matrix.linear();
        picture.planPaint(matrix, deviceScale,
                          linear == toWindow || bitmap->lastPainted_.value_or(linear) == linear, plan);
    }
    Picture::rasteriseAhead(std::move(plan));
}

} // namespace korivan
