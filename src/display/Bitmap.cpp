#include "display/Bitmap.hpp"

#include "display/DisplayObjectContainer.hpp"
#include "display/Stage.hpp"
#include "display/render/Painter.hpp"
#include "display/render/Picture.hpp"

namespace korivan {

Bitmap::Bitmap(const Ref<BitmapData>& data) {
    setBitmapData(data);
}

Bitmap::~Bitmap() {
    stopViewing();
}

void Bitmap::setBitmapData(const Ref<BitmapData>& data) {
    if (data == data_) {
        return;
    }
    stopViewing();
    data_ = data;
    if (data_) {
        data_->viewers_.push_back(this);
    }
    pixelsChanged();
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

} // namespace korivan
