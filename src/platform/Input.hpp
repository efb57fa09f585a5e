/// What the device reports about the player's fingers, mouse and keyboard, before any hit testing.
#pragma once

#include <string>

#include "base/geometry.hpp"

namespace korivan {

/// Key codes. A letter's code is its capital ('A' is 65) and a digit's code is its character.
namespace KeyCode {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ALT = 18;
inline constexpr int SPACE = 32;
inline constexpr int PAGE_UP = 33;
inline constexpr int PAGE_DOWN = 34;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int INSERT = 45;
inline constexpr int DELETE = 46;
inline constexpr int NUMPAD_0 = 96;
inline constexpr int F1 = 112;
inline constexpr int F10 = 121;
inline constexpr int F12 = 123;
inline constexpr int BACKQUOTE = 192;
inline constexpr int ESCAPE = 27;
/// The device's own back key, which a keyboard does not have.
inline constexpr int BACK = 16777238;
inline constexpr int MENU = 93;
inline constexpr int SEARCH = 170;
} // namespace KeyCode

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

/// The left mouse button, the wheel or the first finger.
struct PointerInput {
    enum class Kind { Press, Release, Move, Wheel, Leave };

    Kind kind = Kind::Move;
    Point position{};   ///< In window pixels.
    int wheelDelta = 0; ///< Lines to scroll; positive is away from the player.
    bool isTouch = false;
    Modifiers modifiers{};
};

struct KeyInput {
    enum class Kind { Down, Up };

    Kind kind = Kind::Down;
    int keyCode = 0;
    bool isRepeat = false;
    Modifiers modifiers{};
};

/// Characters that were typed, or committed by the input method.
struct TypedText {
    std::string text;
};

/// What the input method has put together so far; an empty text ends the composition.
struct Composition {
    std::string text;
    int caret = 0; ///< In characters from the start of the text.
};

/// Whatever takes the window's input.
class InputSink {
public:
    virtual ~InputSink() = default;

    virtual void onPointer(const PointerInput& input) = 0;
    /// Returns false if a listener prevented the key's default action.
    virtual bool onKey(const KeyInput& input) = 0;
    virtual void onText(const TypedText& input) = 0;
    virtual void onComposition(const Composition& input) = 0;
};

} // namespace korivan
