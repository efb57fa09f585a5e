/// A game view with its tray, and icons of any kind to put there.
#pragma once

#include "core/GameDispatcher.hpp"
#include "game/shell/tray/IconNotificationBase.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "harness/GameViewTest.hpp"

namespace korivan::test {

// The kind is chosen when the icon is made, so one class can stand for requests, pets or skills,
// and a search for AnyKindIcon finds them whatever their kind.
class AnyKindIcon : public IconNotificationBase {
public:
    AnyKindIcon(NotificationKind kind, int id, const char* symbol = "FriendNotifyIcon")
        : IconNotificationBase(symbol), kind_(kind) {
        setId(id);
    }

    NotificationKind kind() const override { return kind_; }
    int currentType() const override { return id(); }

private:
    NotificationKind kind_;
};

class TrayFixture : public GameViewTest {
public:
    using Kind = NotificationKind;
    // Long enough for a launched icon to land; at 1000 it is still in flight.
    static constexpr int kFlightMs = 2100;
    static constexpr int kSlideMs = 600;

    using GameViewTest::GameViewTest;

    // The icon is returned even when the tray folds its id into an earlier icon of that kind.
    Ref<AnyKindIcon> launch(Kind kind, int id = 0, const char* symbol = "FriendNotifyIcon") {
        auto icon = make<AnyKindIcon>(kind, id, symbol);
        tray.addFriendNotify(icon);
        return icon;
    }

    NotificationsManager& tray = NotificationsManager::getInstance();
    GameDispatcher& bus = GameDispatcher::getInstance();
};

} // namespace korivan::test
