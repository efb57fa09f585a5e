/*
 * Draws and hit-tests through its own Graphics, and passes dragging on to the stage, which keeps
 * the one drag there can be.
 */
#include "display/Sprite.hpp"

#include "display/Stage.hpp"
#include "platform/Desktop.hpp"

namespace korivan {

void Sprite::startDrag(bool lockCenter, const std::optional<Rect>& bounds) {
    Stage::getInstance().beginDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    // Ends whichever drag is going on, and makes no stage just for that.
    if (Stage* const stage = Stage::existing()) {
        stage->endDrag();
    }
}

Ref<DisplayObject> Sprite::dropTarget() {
    Stage& stage = Stage::getInstance();
    std::vector<Ref<DisplayObject>> beneath = stage.getObjectsUnderPoint(stage.pointer());
    // The list runs from the bottom up, so once this sprite's own branch is out, its last entry is
    // the topmost.
    std::erase_if(beneath, [this](const auto& object) { return contains(object); });
    return beneath.empty() ? nullptr : beneath.back();
}

std::optional<CursorShape> Sprite::cursorAt(Point /*local*/) const {
    if (!buttonMode_) {
        return std::nullopt;
    }
    return useHandCursor_ ? CursorShape::Hand : CursorShape::Arrow;
}

Rect Sprite::contentBounds() const {
    return graphics_.bounds();
}

bool Sprite::contentContains(Point point) const {
    return graphics_.contains(point);
}

void Sprite::paintContent(Painter& painter) {
    graphics_.paint(painter);
}

void Sprite::outlineContent(Painter& painter) const {
    graphics_.outline(painter);
}

} // namespace korivan
