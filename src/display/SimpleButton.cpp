/*
 * Swaps one child picture for another as pointer events come in. The listeners set up at
 * construction and the setters of the visible pictures all go through enter(), which picks the
 * picture and replaces the shown child. The extra hit area is measured on the hit state, or else
 * the up state, whatever is shown.
 */
#include "display/SimpleButton.hpp"

#include "platform/Desktop.hpp"

namespace korivan {

SimpleButton::SimpleButton(const Ref<DisplayObject>& upState, const Ref<DisplayObject>& overState,
                           const Ref<DisplayObject>& downState, const Ref<DisplayObject>& hitTestState)
    : up_(upState), over_(overState), down_(downState), hit_(hitTestState) {
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { enter(State::Over); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { enter(State::Up); });
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { enter(State::Down); });
    // A lifted finger no longer hovers, so a touch goes back to up, while a mouse is still over
    // the button.
    addEventListener(MouseEvent::MOUSE_UP, this,
                     [this](const MouseEvent& event) { enter(event.isTouch ? State::Up : State::Over); });
    // A button taken away while pressed comes back in its up state.
    addEventListener(REMOVED_FROM_STAGE, this, [this] { enter(State::Up); });
    enter(State::Up);
}

void SimpleButton::setUpState(const Ref<DisplayObject>& state) {
    up_ = state;
    enter(state_);
}

void SimpleButton::setOverState(const Ref<DisplayObject>& state) {
    over_ = state;
    enter(state_);
}

void SimpleButton::setDownState(const Ref<DisplayObject>& state) {
    down_ = state;
    enter(state_);
}

void SimpleButton::setHitTestState(const Ref<DisplayObject>& state) {
    hit_ = state;
    invalidate();
}

void SimpleButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    enter(state_);
}

void SimpleButton::enter(State state) {
    state_ = enabled_ ? state : State::Up;
    Ref<DisplayObject> look = up_;
    if (state_ != State::Up && over_) {
        look = over_;
    }
    if (state_ == State::Down && down_) {
        look = down_;
    }
    // Setting a picture that is not on show, such as the down state while up, leaves the children
    // alone.
    if (look == shown_) {
        return;
    }
    removeChild(std::exchange(shown_, look));
    if (look) {
        addChildAt(look, 0);
    }
}

std::optional<CursorShape> SimpleButton::cursorAt(Point /*local*/) const {
    return enabled_ && useHandCursor_ ? CursorShape::Hand : CursorShape::Arrow;
}

Rect SimpleButton::contentPaintBounds() const {
    // The up state stands in for a missing hit state, so a smaller down state cannot slip from under the
    // finger.
    const Ref<DisplayObject>& area = hit_ ? hit_ : up_;
    // The bounds are in the area's own coordinates, so its matrix brings them into the button's.
    return area ? area->matrix().transformRect(area->localBounds()) : Rect();
}

bool SimpleButton::contentContains(Point point) const {
    return contentPaintBounds().contains(point);
}

} // namespace korivan
