/// The tray icon that says that the worn weapon can be cultivated further.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class EquipUpgradeNotification : public IconNotificationBase {
public:
    EquipUpgradeNotification(int weaponId, NotificationCallback onPress)
        : IconNotificationBase("AlertNotifyIcon"), goodId(weaponId) {
        NotificationBase::setTips("武器可以提升");
        NotificationBase::setCallback(std::move(onPress));
    }

    NotificationKind kind() const override { return NotificationKind::EquipUpgrade; }

    /// The weapon that it was raised for.
    int goodId;
};

} // namespace korivan
