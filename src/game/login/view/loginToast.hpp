/// The toasts of the login screens, which are laid out for the design stage.
#pragma once

#include "ui/messages/Message.hpp"

namespace korivan {

inline constexpr const char* kConnectionFailedText = "服务器连接失败！";

inline void showLoginToast(std::string_view text) {
    constexpr double kSeconds = 3;
    Message::show(text, Message::kYellow, kSeconds, /*designSpace=*/true);
}

} // namespace korivan
