#include "game/guild/view/GuildOwnerCallingIcon.hpp"

#include "game/shell/tray/NotificationsManager.hpp"

namespace korivan {

GuildOwnerCallingIcon::GuildOwnerCallingIcon(std::string tip, NotificationCallback onPress)
    : IconNotificationBase("GuildNotifyIcon") {
    setTips(std::move(tip));
    setCallback(std::move(onPress));
}

void GuildOwnerCallingIcon::onClickHandler(const MouseEvent& /*event*/) {
    runCallback();
}

/// The tray hears the icon once it has landed; one still in flight it takes off directly.
void GuildOwnerCallingIcon::removeInstance() {
    const Ref<INotification> self(this);
    setIsReady(false);
    announceProcessed();
    NotificationsManager::getInstance().removeNotification(self);
}

} // namespace korivan
