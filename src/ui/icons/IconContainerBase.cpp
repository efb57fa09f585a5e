/*
 * Holds icons as children and in an ordered list, and runs the drag that takes one out. A press
 * records the icon and starts listening on the stage, moves carry a copy of its picture under the
 * pointer, and the release decides whether it stays. movableIcon_ is set exactly while a drag
 * runs, and endDrag undoes all that the drag changed. pullOut disposes the icon it removes,
 * whereas liftOut hands it over still usable.
 */
#include "ui/icons/IconContainerBase.hpp"

#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "ui/icons/IconBase.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kDraggedAlpha = 0.5;

} // namespace

IconContainerBase::IconContainerBase(std::string name, const Ref<DisplayObject>& background,
                                     bool showBackground)
    : background_(background), movableIconBitmap_(make<Bitmap>()) {
    setName(std::move(name));
    if (background_) {
        addChild(background_);
    }
    // Named with its class because a virtual call in a constructor cannot reach a subclass's
    // override.
    IconContainerBase::setIsDisplayBackground(showBackground);
}

IconContainerBase::~IconContainerBase() {
    // The drag image is a child of the stage, not of this container, so it would otherwise stay on
    // screen.
    movableIconBitmap_->removeFromParent();
}

void IconContainerBase::setLocked(bool locked) {
    locked_ = locked;
    for (const Ref<IIcon>& icon : items_) {
        icon->setEnabled(!locked);
    }
}

void IconContainerBase::setIsDisplayBackground(bool shown) {
    isDisplayBackground_ = shown;
    if (!shown && background_) {
        background_->setVisible(false);
    }
}

int IconContainerBase::indexOf(const Ref<IIcon>& icon) const {
    const auto found = std::find(items_.begin(), items_.end(), icon);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int IconContainerBase::putIn(const Ref<IIcon>& icon) {
    if (!icon) {
        return -1;
    }
    const int index = size();
    icon->setButtonMode(true);
    addChild(icon);
    items_.push_back(icon);
    icon->addEventListener(MouseEvent::MOUSE_DOWN, this, &IconContainerBase::onIconPress);
    // Raised last, so a listener already finds the icon in the list at its index.
    dispatchEvent(IconContainerEvent::PUT_IN, {icon});
    return index;
}

Ref<IIcon> IconContainerBase::pullOut(int index) {
    if (index < 0 || index >= size()) {
        return {};
    }
    // A listener may drop the last other reference to this container; this one keeps it alive
    // until the icon is released.
    const Ref<IconContainerBase> self = this;
    Ref<IIcon> icon = items_[index];
    // Later icons move down by one: after index 0 is pulled out, the icon at 1 is at 0. Any index
    // kept from before must be looked up again.
    items_.erase(items_.begin() + index);
    dispatchEvent(IconContainerEvent::PULL_OUT, {icon});
    release(icon);
    return icon;
}

Ref<IIcon> IconContainerBase::liftOut(int index) {
    if (index < 0 || index >= size()) {
        return {};
    }
    Ref<IIcon> icon = items_[index];
    // The drag has to end before the icon leaves, or the icon would go to its next container half
    // transparent and the stage listeners would remain.
    if (movableIcon_ && static_cast<const IIcon*>(movableIcon_.get()) == icon.get()) {
        endDrag();
    }
    items_.erase(items_.begin() + index);
    detach(icon);
    // Whatever this container or its subclasses listened for on the icon goes with it.
    icon->removeEventListeners(this);
    return icon;
}

void IconContainerBase::detach(const Ref<IIcon>& icon) {
    removeChild(icon);
    icon->removeEventListener(MouseEvent::MOUSE_DOWN, this, &IconContainerBase::onIconPress);
}

void IconContainerBase::release(const Ref<IIcon>& icon) {
    detach(icon);
    icon->dispose();
}

void IconContainerBase::clear() {
    endDrag();
    // Comes before the list is emptied, because it enables only the icons that are still in it.
    setLocked(false);
    // The list is emptied first, so code that runs while an icon is disposed sees an empty
    // container.
    for (const Ref<IIcon>& icon : std::exchange(items_, {})) {
        release(icon);
    }
}

void IconContainerBase::dispose() {
    background_ = nullptr;
    clear();
}

void IconContainerBase::onIconPress(const MouseEvent& event) {
    const Ref<IconBase> icon = event.targetAs<IconBase>();
    // One drag at a time, and only for an IconBase, since the drag image needs its bitmap.
    if (locked_ || !draggable_ || movableIcon_ || !icon) {
        return;
    }
    movableIcon_ = icon;
    restingAlpha_ = icon->alpha();
    // The image lies on the stage, outside whatever magnifies the window.
    const Rect shown = icon->stageBounds();
    movableIconBitmap_->setBitmapData(icon->iconBitmapData());
    movableIconBitmap_->setWidth(shown.width);
    movableIconBitmap_->setHeight(shown.height);
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &IconContainerBase::onDragMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &IconContainerBase::onDragRelease);
}

void IconContainerBase::onDragMove(const MouseEvent& event) {
    if (locked_ || !movableIcon_) {
        return;
    }
    const Point size(movableIconBitmap_->width(), movableIconBitmap_->height());
    // Centres the image on the pointer: at (200, 100) an image of 40 by 40 lies at (180, 80).
    movableIconBitmap_->move(event.stagePoint() - size * 0.5);
    // The image appears on the first move, not on the press, so a plain tap changes nothing on
    // screen.
    Stage::getInstance().addChild(movableIconBitmap_);
    movableIcon_->setAlpha(kDraggedAlpha);
}

void IconContainerBase::onDragRelease(const MouseEvent& event) {
    // Let go over something inside this container, the icon simply stays where it was.
    if (contains(event.targetAs<DisplayObject>())) {
        endDrag();
    } else if (!locked_) {
        // Looked up before endDrag, which empties movableIcon_. It is -1 if the icon left the list
        // during the drag.
        const int index = indexOf(movableIcon_);
        endDrag();
        if (index >= 0) {
            pullOut(index);
        }
    }
}

void IconContainerBase::endDrag() {
    // Without a drag this does nothing, so clear can call it at any time.
    const Ref<IconBase> icon = std::exchange(movableIcon_, nullptr);
    if (!icon) {
        return;
    }
    icon->setAlpha(restingAlpha_);
    movableIconBitmap_->removeFromParent();
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &IconContainerBase::onDragMove);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &IconContainerBase::onDragRelease);
}

} // namespace korivan
