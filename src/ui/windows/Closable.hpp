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
    /// What Escape does to it while it shows no close button: whether it closed something of its own, such
    /// as a dialog that has none or a panel's list. Nothing by default, and Escape looks further back.
    virtual bool closeOnEscape() { return false; }

protected:
    /// A press on the button leaves the keys with the field that had them, as the chat's input.
    void setCloseButton(Ref<DisplayObject> button);

private:
    Ref<DisplayObject> closeButton_;
};

} // namespace korivan
