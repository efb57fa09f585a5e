/// The guild blessing: the day's mission and its requests, the members' luck, the help requests that reach
/// the player, and the rewards when the mission is done.
#pragma once

#include "core/Controller.hpp"
#include "game/guild/records.hpp"

#include <optional>

namespace korivan {

class CustomDownMenu;
class GuildBlessingMainWindow;
class INotification;
class NotificationView;
struct HttpResponse;

class GuildBlessingController : public Controller, public Single<GuildBlessingController> {
public:
    /// The dungeon token that every finished mission gives.
    static constexpr int kDungeonToken = 28620;

    GuildBlessingController();
    ~GuildBlessingController() override;

    /// With true asks for the state and shows the window; with false hides it.
    void ShowMainWindow(bool show);
    /// Opens the window if it is hidden, else hides it.
    void ShowUpMainWindowEvent();
    /// Asks for the members' luck and opens its window; the blessing window stays as it is.
    void ShowMemberLuckWindow();
    /// Shows the help requests.
    void FlyButtonClicked(int id);
    /// The member menu for a row of the members' luck, at a point of that window.
    void ShowTipBtn(const MemberLuckItem& member, double x, double y);

    /// Empty until the first entry that needs it.
    const Ref<GuildBlessingMainWindow>& mainWindow() const { return mainWindow_; }
    /// The own luck of the last state reply.
    const std::optional<int>& currentLuck() const { return currentLuck_; }
    /// The asker of the help request that the player last agreed to; 0 before.
    int memberNeedHelpID() const { return memberNeedHelpID_; }
    /// Empty until the set-up.
    const Ref<NotificationView>& guildBlessingRequests() const { return guildBlessingRequests_; }
    const Ref<CustomDownMenu>& tipBtns() const { return tipBtns_; }

protected:
    void init() override;

private:
    /// Loads the art if need be, then runs the set-up; false while the art is still to come.
    bool ready(const Callback<>& again);
    void setUp();
    void onDataFile(const HttpResponse& response);
    void onState(const SCMD40066& state);
    void onGot(const SCMD40067& reply);
    void onRefreshed(const SCMD40068& reply);
    void onAccepted(const SCMD40069& reply);
    void onGivenUp(const SCMD40070& reply);
    void onCompleted(const SCMD40071& push);
    void onMembersLuck(const SCMD40072& reply);
    void onHelped(const SCMD40073& reply);
    void onHelpedByOther(const SCMD40074& push);
    void onAsked(const SCMD40075& reply);
    void onHelpRequest(const SCMD40076& request);
    void onClaimed(const SCMD40077& reply);
    void onWaitCleared(const SCMD40078& reply);
    void finishMission();
    void agreeToHelp(const Ref<INotification>& request);
    void onMenuChoice(int index);

    Ref<GuildBlessingMainWindow> mainWindow_;
    Ref<CustomDownMenu> tipBtns_;
    std::optional<MemberLuckItem> tipBtnData_;
    Ref<NotificationView> guildBlessingRequests_;
    std::optional<int> currentLuck_;
    int memberNeedHelpID_ = 0;
};

} // namespace korivan
