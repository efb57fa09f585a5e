/// The team panel, which stays hidden: it tells the player of invitations and applications in the tray and in
/// the request list, and raises the player's answers on itself.
#pragma once

#include "base/EventDispatcher.hpp"
#include "game/teams/view/TeamNotification.hpp"

namespace korivan {

class NotificationView;

class TeamView : public EventDispatcher {
public:
    TeamView();
    ~TeamView() override;

    /// A team icon flies into the tray, a row joins the request list, and the team sound plays.
    void showFlyIcon(const TeamNotice& notice);
    /// Opens the request list.
    void onfMsgClickHandler();
    /// Nothing shows it.
    void setTeamName(std::string name) { teamName_ = std::move(name); }
    const std::string& teamName() const { return teamName_; }

    /// Made on first use.
    const Ref<NotificationView>& requestList();

    /// The text of an invitation's row, or an application's.
    static std::string rowText(const TeamNotice& notice);

private:
    void answer(const TeamNotice& notice, int type);

    Ref<NotificationView> requestList_;
    std::string teamName_;
};

} // namespace korivan
