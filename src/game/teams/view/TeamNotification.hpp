/// The tray icons of the teams: a request to join or to be joined, and the leader's call into a dungeon.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"
#include "game/teams/events.hpp"

#include <string>

namespace korivan {

/// What an invitation or an application tells the player.
struct TeamNotice {
    static constexpr int kApplication = 24003;
    static constexpr int kInvitation = 24007;

    int type = 0;
    /// The leader who invites, or the applicant.
    int id = 0;
    std::string name;
    int level = 0;
    int professional = 0;
    std::string teamName;
};

class TeamNotification : public IconNotificationBase {
public:
    TeamNotification(TeamNotice notice, NotificationCallback onPress);

    NotificationKind kind() const override { return NotificationKind::Team; }

    const TeamNotice data;
};

class FBrequestNotification : public IconNotificationBase {
public:
    static constexpr std::string_view FB_ICON = "DungeonsNotifyIcon";
    static constexpr std::string_view FS_ICON = "FTSNotifyIcon";
    static constexpr std::string_view DT_ICON = "DemonTowerNotifyIcon";
    static constexpr std::string_view ZX_ICON = "ZhuXianNotifyIcon";

    /// The symbol for a dungeon's scene.
    static std::string_view iconFor(int mapId);

    FBrequestNotification(int mapId, NotificationCallback onPress);

    NotificationKind kind() const override { return NotificationKind::TeamDungeonCall; }

    const int mapId;

protected:
    /// Each touch asks again; the call stays until it is answered for good.
    void onClickHandler(const MouseEvent& event) override;
};

} // namespace korivan
