/*
 * Shows a crystal as a placeholder clip; the pointer is tested against the clip's colour, a scene
 * point only against its rectangle, shifted into the actor's space.
 */
#include "game/actors/JewelElement.hpp"

#include "game/actors/ArtClip.hpp"

namespace korivan {

JewelElement::JewelElement(const Ref<JewelVo>& record) : jewelVo(record), clip_(add<ArtClip>()) {
    loadDefautRes();
}

void JewelElement::dispose() {
    clip_->dispose();
}

void JewelElement::loadDefautRes() {
    clip_->showPlaceholder();
}

bool JewelElement::isHit() const {
    return clip_->isPointerOnColor();
}

bool JewelElement::hitTest(Point point) const {
    return clip_->pictureRect().contains(point - position());
}

} // namespace korivan
