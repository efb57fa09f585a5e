/// Events of the notification tray.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <optional>
#include <string>

namespace korivan {

class INotification;

/// A skill icon dropped on another.
struct SkillIconMove {
    struct Slot {
        std::string nIndex{};
        int dragType = 0;
    };

    Slot formObj{};
    Slot overObj{};
    /// 1 within one panel, which `panelId` then names; 2 between two.
    int type = 0;
    std::optional<int> panelId{};
};

namespace EventName {
/// Raised by a notification on itself, with itself.
inline constexpr Event<Ref<INotification>> NOTIFICATION_PROCESSED{"NotificationIsProcessed"};
inline constexpr Event<Ref<INotification>> NOTIFICATION_TIME_OUT{"NotificationIsTimeout"};
/// Raised by a message icon on itself.
inline constexpr Event<> MSG_CLICK{"msg_click"};
/// Raised by the tray on the game's dispatcher when its row of requests may have moved, grown, shrunk,
/// shown or stood aside.
inline constexpr Event<> REQUEST_ROW_CHANGE{"requestRowChange"};
/// Raised by the tray on the game's dispatcher when the chat has risen with the bottom bar or come down.
inline constexpr Event<> CHAT_RISE_CHANGE{"chatRiseChange"};
} // namespace EventName

} // namespace korivan
