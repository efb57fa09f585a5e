/// What the player can close with a button of its own: a window, a board, a detail, a dialog.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class DisplayObject;

/// Escape presses the close button of the front-most such thing on screen (`closeTopWindow`), so that closing
/// it that way does whatever its button does.
///
///     class ConfessionView : public Sprite, public Closable { ... };
///     setCloseButton(body->child("_closeBtn"));
class Closable {
public:
    virtual ~Closable() = default;

    /// The button that closes it now, none while it cannot be closed by one.
    virtual Ref<DisplayObject> closeButton() const { return closeButton_; }

protected:
    void setCloseButton(Ref<DisplayObject> button) { closeButton_ = std::move(button); }

private:
    Ref<DisplayObject> closeButton_;
};

} // namespace korivan
