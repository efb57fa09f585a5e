/// A button made of one picture for each state; it shows the right one as the pointer comes, presses and
/// goes.
#pragma once

#include "display/DisplayObjectContainer.hpp"

namespace korivan {

/// A missing down state falls back on the over state, and that on the up state. The shown state is the lowest
/// child; children added by code (a caption) stay above it in every state.
class SimpleButton : public DisplayObjectContainer {
public:
    explicit SimpleButton(const Ref<DisplayObject>& upState = {}, const Ref<DisplayObject>& overState = {},
                          const Ref<DisplayObject>& downState = {},
                          const Ref<DisplayObject>& hitTestState = {});

    const Ref<DisplayObject>& upState() const { return up_; }
    const Ref<DisplayObject>& overState() const { return over_; }
    const Ref<DisplayObject>& downState() const { return down_; }
    /// Never drawn: its bounds take hits, besides whatever is shown.
    const Ref<DisplayObject>& hitTestState() const { return hit_; }
    void setUpState(const Ref<DisplayObject>& state);
    void setOverState(const Ref<DisplayObject>& state);
    void setDownState(const Ref<DisplayObject>& state);
    void setHitTestState(const Ref<DisplayObject>& state);

    /// A disabled button stays in its up state but still raises pointer events; `mouseEnabled` silences it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

    std::optional<CursorShape> cursorAt(Point local) const override;

protected:
    Rect contentPaintBounds() const override;
    bool contentContains(Point point) const override;

private:
    enum class State { Up, Over, Down };
    void enter(State state);

    Ref<DisplayObject> up_;
    Ref<DisplayObject> over_;
    Ref<DisplayObject> down_;
    Ref<DisplayObject> hit_;
    Ref<DisplayObject> shown_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool useHandCursor_ = true;
};

} // namespace korivan
