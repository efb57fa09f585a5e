/*
 * Builds a frame, close button and title bitmap once, then lays them out from the width given to
 * setSize. A new size or title picture goes through centreTitle, which also rebuilds the plate
 * behind the title. After dispose, the null frame and bitmap turn later setSize and setImageTitle
 * calls into no-ops.
 */
#include "ui/windows/ExtendSprite.hpp"

#include "display/Bitmap.hpp"
#include "ui/Reflection.hpp"
#include "ui/place.hpp"
#include "ui/windows/titlePlate.hpp"

namespace korivan {
namespace {

constexpr double kFrameX = -3;
constexpr double kExtraHeight = 40;
constexpr Point kCloseFromTopRight{-30, -5};
constexpr double kTitleY = -14;
constexpr double kTitleNudge = 3;

} // namespace

ExtendSprite::ExtendSprite() : frame_(placeSymbol(*this, "windowsBg")) {
    closeBtn = placeSymbol<InteractiveObject>(*this, "pop_btnClose");
    closeBtn->addEventListener(MouseEvent::CLICK, this, &ExtendSprite::removeFromParent);
    imageTitle_ = add<Bitmap>();
}

void ExtendSprite::setSize(double width, double height) {
    if (!frame_) {
        return;
    }
    frame_->setWidth(width);
    frame_->setHeight(height + kExtraHeight);
    frame_->move(kFrameX, 0);
    closeBtn->move(Point(width, 0) + kCloseFromTopRight);
    titleWidth_ = width;
    centreTitle();
}

void ExtendSprite::setImageTitle(std::string_view symbol) {
    const Ref<BitmapData> picture = Reflection::createBitmapDataInstance(symbol);
    if (picture && imageTitle_) {
        imageTitle_->setBitmapData(picture);
        imageTitle_->setY(kTitleY);
        // Before setSize the width is still 0, so the title is centred around x 3 until a size
        // arrives.
        centreTitle();
    }
}

void ExtendSprite::centreTitle() {
    imageTitle_->setX((titleWidth_ - imageTitle_->width()) / 2 + kTitleNudge);
    removeChild(titlePlate_);
    titlePlate_ = makeTitlePlate(titleWidth_, imageTitle_->getBounds(*this));
    if (titlePlate_) {
        // Directly above the frame, so the plate stays beneath the title and the button.
        addChildAt(titlePlate_, getChildIndex(frame_) + 1);
    }
}

void ExtendSprite::dispose() {
    removeChildren();
    if (closeBtn) {
        closeBtn->removeEventListeners(this);
    }
    closeBtn = nullptr;
    frame_ = titlePlate_ = nullptr;
    imageTitle_ = nullptr;
}

} // namespace korivan
