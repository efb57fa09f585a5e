/// A pet's reminder in the notification tray: to tend it, that it can level, or that it has points to spend.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class PetNotification : public IconNotificationBase {
public:
    static constexpr int kTend = 1;
    static constexpr int kLevel = 2;
    static constexpr int kPoints = 3;

    explicit PetNotification(int kind, NotificationCallback callback = {},
                             std::string_view icon = "PetNotifyIcon");

    NotificationKind kind() const override { return NotificationKind::Pet; }
    int currentType() const override { return currentType_; }

    static std::string tipOf(int kind);

private:
    int currentType_;
};

} // namespace korivan
