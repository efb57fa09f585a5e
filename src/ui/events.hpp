/// The names of the shared event table that the interface layer raises or hears.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

struct MessageLine {
    std::string content{};
};

struct MenuClick {
    std::string buttonName{};
};

namespace EventName {
/// Whether the game is now full screen.
inline constexpr Event<bool> SCREENSIZE_CHANGE{"ScreenSizeChange"};
/// Shown as a toast. The text may hold colour markup.
inline constexpr Event<MessageLine> SYSTEM_MESSAGE{"systemMessage"};
/// Raised in many places; nothing hears it.
inline constexpr Event<MessageLine> MESSAGE{"message"};
inline constexpr Event<> PRESS_SPACE{"press_space"};
inline constexpr Event<> CHAT_INPUT_FOCUS{"chatInputFocus"};
/// Raised by a menu on itself.
inline constexpr Event<MenuClick> MENU_BUTTON_CLICK{"menuButtonClick"};
/// Raised by a list on itself, with the entry's number.
inline constexpr Event<int> LIST_CLICK{"listClick"};
} // namespace EventName

} // namespace korivan
