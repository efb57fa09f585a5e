/// A display object that can be the target of the pointer and hold the keyboard focus.
#pragma once

#include "display/DisplayObject.hpp"

namespace korivan {

enum class CursorShape;

class InteractiveObject : public DisplayObject {
public:
    /// When off, a hit on the object goes to an interactive object beneath it, or else to its parent.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// When on, the second of two quick taps raises `DOUBLE_CLICK` in place of `CLICK`.
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
    bool hasFocus() const;

    /// Whether a press on the object, or within it, moves the focus to it. Any other press clears the focus.
    virtual bool takesFocus() const { return false; }
    /// When on, a press on the object, or within it, leaves the focus where it was: a window's close button,
    /// which the player taps between two lines typed into a field that stays.
    bool leavesFocus() const { return leavesFocus_; }
    void setLeavesFocus(bool leaves) { leavesFocus_ = leaves; }
    /// The cursor over the object; none leaves the choice to its parent.
    virtual std::optional<CursorShape> cursorAt(Point local) const;
    /// While the object edits text: the caret's box, in its own coordinates, for the input method.
    virtual std::optional<Rect> textInputArea() const { return std::nullopt; }

    // What the object does by itself with input while it has the focus. `handleKey` runs after the `KEY_DOWN`
    // listeners, unless one of them prevented the default action.
    virtual void handleKey(const KeyInput& input);
    virtual void handleText(const TypedText& input);
    virtual void handleComposition(const Composition& input);

    InteractiveObject* asInteractive() override { return this; }

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool leavesFocus_ = false;
};

} // namespace korivan
