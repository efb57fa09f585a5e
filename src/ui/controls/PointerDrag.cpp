#include "ui/controls/PointerDrag.hpp"

#include "display/Stage.hpp"

namespace korivan {

PointerDrag::PointerDrag(DisplayObject& space, Callback<Point> moved, Callback<> released)
    : space_(&space), moved_(std::move(moved)), released_(std::move(released)) {}

void PointerDrag::begin(const MouseEvent& press) {
    pressedAt_ = space_->globalToLocal(press.stagePoint());
    stage_ = space_->stage();
    if (stage_) {
        stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &PointerDrag::onMove);
        stage_->addEventListener(MouseEvent::MOUSE_UP, this, &PointerDrag::end);
    }
}

void PointerDrag::end() {
    if (stage_) {
        stage_->removeEventListeners(this);
        stage_.reset();
        released_();
    }
}

void PointerDrag::onMove(const MouseEvent& event) {
    if (event.buttonDown && space_) {
        moved_(space_->globalToLocal(event.stagePoint()) - pressedAt_);
    } else {
        end();
    }
}

} // namespace korivan
