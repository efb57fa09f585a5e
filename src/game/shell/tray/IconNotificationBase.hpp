/// A notification in the tray's row: a picture, and a counter once several requests have collected under it.
#pragma once

#include "game/shell/tray/NotificationBase.hpp"

namespace korivan {

class CustomTextfield;

///     class FriendMsg : public IconNotificationBase {
///     public:
///         FriendMsg() : IconNotificationBase("FriendNotifyIcon") { setTips("收到了加好友请求"); }
///         NotificationKind kind() const override { return NotificationKind::Friend; }
///     };
class IconNotificationBase : public NotificationBase {
public:
    /// Throws when there is no such symbol.
    explicit IconNotificationBase(std::string_view iconName, bool isBattleground = false);

    const Ref<DisplayObject>& icon() const { return icon_; }
    /// Counts one more request.
    void updeteTxt();
    /// What a pet reminder is about, for `NotificationsManager::removePetNotify`.
    virtual int currentType() const { return 0; }

private:
    Ref<DisplayObject> icon_;
    Ref<CustomTextfield> txt_;
    int count_ = 1;
};

} // namespace korivan
