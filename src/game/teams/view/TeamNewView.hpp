/// The team list window: the teams that have room and the players without a team on one tab, the own team's
/// members on the other, and the buttons that make, join, lead and leave a team.
#pragma once

#include "game/teams/view/TeamScrollPaneContent.hpp"
#include "ui/widgets/NearScrollRender.hpp"
#include "ui/windows/PopContainer.hpp"

#include <cstdint>
#include <optional>

namespace korivan {

class CustomButton;
class CustomTabBar;
class CustomVScrollPane;
class SocialTabs;

class TeamNewView : public PopContainer {
public:
    static constexpr int kTeamListTab = 0;
    static constexpr int kOwnTeamTab = 1;

    TeamNewView();

    void setIsPop(bool shown) override;
    /// The set-up of tab 0 or 1; any other does nothing.
    void selectPage(int index);
    /// The id of the row tapped last, of either tab.
    std::optional<int> selection() const { return selection_; }

private:
    void placeButtons();
    void showTeamList();
    void fillTeams();
    void showMembers();
    void onMembersChanged();
    void updateCreateLeave();
    void selectTeamRow(TeamScrollRender& row);
    void selectMember(NearScrollRender& row);
    void invite();
    void leave();

    Ref<SocialTabs> side_;
    Ref<CustomTabBar> tabs_;
    Ref<CustomVScrollPane> listPane_;
    Ref<TeamScrollPaneContent> listContent_;
    Ref<CustomVScrollPane> teamPane_;
    std::vector<Ref<TeamScrollRender>> teamRows_;
    std::vector<Ref<NearScrollRender>> memberRows_;
    Ref<CustomButton> inviteBtn_;
    Ref<CustomButton> refreshBtn_;
    Ref<CustomButton> applyBtn_;
    Ref<CustomButton> leaderBtn_;
    Ref<CustomButton> kickBtn_;
    Ref<CustomButton> createBtn_;
    Ref<CustomButton> leaveBtn_;
    Ref<CustomButton> recruitBtn_;
    std::optional<int> selection_;
    std::optional<std::int64_t> lastInvite_;
};

} // namespace korivan
