/*
 * Draws a scene scaled into a fixed view and sorts taps into mark taps and ground taps for the
 * subclass. Marks live in layers, and placing one lays out the names again, since a moved mark can
 * cover or free a spot. One scale serves both directions: scene pixels are divided by it for
 * drawing, and taps are multiplied by it.
 */
#include "game/map/view/MiniMap.hpp"

#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "game/map/events.hpp"
#include "game/map/view/FlagElement.hpp"

#include <ranges>

namespace korivan {

MiniMap::MiniMap(Event<> ownFlagRemoval, Event<> otherFlagRemoval) : otherFlagRemoval_(otherFlagRemoval) {
    // Taps land on the map as a whole, and `markUnderPointer` finds the mark by itself.
    setMouseChildren(false);
    setScrollRect(Rect(0, 0, maxWidth, maxHeight));
    placeSymbol(*this, "map_noPicture");
    picture_ = add<Bitmap>();
    addEventListener(MouseEvent::CLICK, this, &MiniMap::onTap);
    dispatcher.addWeakEventListener(ownFlagRemoval, this, &MiniMap::removeFlag);
}

MiniMap::~MiniMap() = default;

void MiniMap::setSceneSize(Point size) {
    // Ignores an empty size, which would make the scale zero and `toView` divide by it. A scene of
    // 4200 by 3800 gives a scale of 10 each way, so scene pixel (2100, 950) shows at (210, 95).
    if (size.x > 0 && size.y > 0) {
        scale_ = {size.x / maxWidth, size.y / maxHeight};
    }
}

Point MiniMap::toView(Point scenePixel) const {
    return {scenePixel.x / scale_.x, scenePixel.y / scale_.y};
}

void MiniMap::showPicture(const Ref<BitmapData>& picture) {
    picture_->setBitmapData(picture);
    // Set again for each picture, so that one of any size fills the view.
    picture_->setWidth(maxWidth);
    picture_->setHeight(maxHeight);
}

Ref<Sprite> MiniMap::addMarkLayer() {
    return markLayers_.emplace_back(add<Sprite>());
}

Ref<SmallElement> MiniMap::addMark(Sprite& layer, SmallElement::Record record, bool flag) const {
    const auto mark = layer.add<SmallElement>(std::move(record), flag);
    placeMark(*mark);
    return mark;
}

void MiniMap::placeMark(SmallElement& mark) const {
    mark.move(toView(mark.scenePixel()));
    layOutNames();
}

void MiniMap::layOutNames() const {
    // The bounds of all marks are gathered before the first name is fitted, so a name also avoids
    // marks that come later in the order. Each name placed joins `taken`, so earlier marks get the
    // first choice of spots.
    std::vector<SmallElement::Taken> taken;
    std::vector<Ref<SmallElement>> marks;
    for (const Ref<Sprite>& layer : markLayers_) {
        for (int index = 0; index < layer->numChildren(); ++index) {
            if (Ref<SmallElement> mark = layer->getChildAt(index).as<SmallElement>()) {
                taken.push_back({mark->markBounds(), mark.get(), true});
                marks.push_back(std::move(mark));
            }
        }
    }
    // The exits' names first, then the NPCs' in the order of their coming.
    for (const Ref<SmallElement>& mark : marks) {
        mark->fitName({maxWidth, maxHeight}, taken);
    }
}

void MiniMap::removeFlag() {
    // `flag_` is emptied before the flag is disposed of, and with no flag the call does nothing.
    if (const Ref<FlagElement> old = std::exchange(flag_, nullptr)) {
        old->dispose();
    }
}

Ref<SmallElement> MiniMap::markUnderPointer() const {
    // Both loops run backwards, so where marks overlap the topmost one wins.
    for (const Ref<Sprite>& layer : markLayers_ | std::views::reverse) {
        for (int index = layer->numChildren() - 1; index >= 0; --index) {
            if (auto mark = layer->getChildAt(index).as<SmallElement>(); mark->isHit()) {
                return mark;
            }
        }
    }
    return nullptr;
}

void MiniMap::onTap(const MouseEvent& event) {
    const Point point = globalToLocal(event.stagePoint());
    dispatcher.dispatchEvent(otherFlagRemoval_);
    removeFlag();
    // Placed before the handlers below run, so they already find the new flag in `flag()` and can
    // remove it.
    flag_ = place<FlagElement>(*this, point.x, point.y, flaggedScene());

    if (const Ref<SmallElement> mark = markUnderPointer()) {
        dispatcher.dispatchEvent(EventName::SMALLMAP_CLICK);
        onMarkTap(*mark);
    } else {
        onGroundTap({point.x * scale_.x, point.y * scale_.y});
    }
}

} // namespace korivan
