/// The events that input and changes to the tree raise on display objects. They bubble unless it says
/// otherwise.
#pragma once

#include "base/Event.hpp"
#include "platform/Input.hpp"

namespace korivan {

class InteractiveObject;

/// `target()` is the object that was added or removed.
struct HierarchyEvent : EventFlow {};

/// The mouse or a finger.
struct MouseEvent : EventFlow {
    static constexpr Event<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr Event<MouseEvent> MOUSE_UP{"mouseUp"};
    /// After a press and a release on the same object.
    static constexpr Event<MouseEvent> CLICK{"click"};
    /// Only on an object with `doubleClickEnabled`.
    static constexpr Event<MouseEvent> DOUBLE_CLICK{"doubleClick"};
    static constexpr Event<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr Event<MouseEvent> MOUSE_WHEEL{"mouseWheel"};
    /// The deepest object under the pointer has changed.
    static constexpr Event<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr Event<MouseEvent> MOUSE_OUT{"mouseOut"};
    /// The pointer entered or left an object and its descendants as a whole. These two do not bubble.
    static constexpr Event<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr Event<MouseEvent> ROLL_OUT{"rollOut"};
    /// On the pressed object, when the release was elsewhere. Does not bubble.
    static constexpr Event<MouseEvent> RELEASE_OUTSIDE{"releaseOutside"};

    double stageX = 0;
    double stageY = 0;
    double localX = 0; ///< In the target's coordinates.
    double localY = 0;
    int delta = 0; ///< Lines turned on the wheel; positive is away from the player.
    bool buttonDown = false;
    bool isTouch = false;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
    /// For over and out: where the pointer came from or went to, if anywhere.
    InteractiveObject* relatedObject = nullptr;

    Point stagePoint() const { return {stageX, stageY}; }
};

/// Raised on the object with the focus, or else on the stage.
struct KeyboardEvent : EventFlow {
    static constexpr Event<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr Event<KeyboardEvent> KEY_UP{"keyUp"};

    int keyCode = 0; ///< One of `KeyCode`.
    bool isRepeat = false;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;

    /// Keeps the key from the focused object and from the device.
    void preventDefault() const { prevented = true; }
    mutable bool prevented = false;
};

struct FocusEvent : EventFlow {
    static constexpr Event<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr Event<FocusEvent> FOCUS_OUT{"focusOut"};

    /// The object that loses or gains the focus in exchange, if any.
    InteractiveObject* relatedObject = nullptr;
};

} // namespace korivan
