/*
 * Builds two kinds of tray icon, each taking its texts and callback in the constructor. The
 * dungeon call also picks its symbol from the map id and runs its callback on a click.
 */
#include "game/teams/view/TeamNotification.hpp"

#include "base/text.hpp"

namespace korivan {
namespace {

constexpr int kFirstSkyTower = 1046;
constexpr int kFirstTower = 1000;
constexpr int kTeamTower = 998;
constexpr int kTower = 999;

} // namespace

TeamNotification::TeamNotification(TeamNotice notice, NotificationCallback onPress)
    : IconNotificationBase("TeamNotifyIcon"), data(std::move(notice)) {
    // Reads data, not notice, whose contents have been moved into data by now.
    setId(data.id);
    setTips(data.type == TeamNotice::kInvitation ? text::escapeMarkup(data.name) + "邀请您加入队伍"
                                                 : text::escapeMarkup(data.name) + "请求加入队伍");
    setCallback(std::move(onPress));
}

std::string_view FBrequestNotification::iconFor(int mapId) {
    // The bounds are tested from the highest down: 1046 gives ZX_ICON, 1045 FS_ICON, 999 and 998
    // DT_ICON, 997 FB_ICON.
    if (mapId >= kFirstSkyTower) {
        return ZX_ICON;
    }
    if (mapId >= kFirstTower) {
        return FS_ICON;
    }
    if (mapId == kTeamTower || mapId == kTower) {
        return DT_ICON;
    }
    return FB_ICON;
}

FBrequestNotification::FBrequestNotification(int dungeon, NotificationCallback onPress)
    : IconNotificationBase(iconFor(dungeon)), mapId(dungeon) {
    setIsReady(true);
    setTips("队长已经成功创建副本");
    setCallback(std::move(onPress));
}

} // namespace korivan

namespace korivan {

void FBrequestNotification::onClickHandler(const MouseEvent& /*event*/) {
    runCallback();
}

} // namespace korivan
