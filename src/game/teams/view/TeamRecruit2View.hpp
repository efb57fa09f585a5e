/// The board on which players gather a team for one recruit type: the own team, the teams formed for the type
/// and the players signed up for it, with signing up, quick join, making a team, the leader's broadcast and
/// gather call, and the entry into the activity.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>
#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class TextField;
struct RecruitBoardChange;

class TeamRecruit2View : public PopContainer {
public:
    TeamRecruit2View();
    ~TeamRecruit2View() override;

    /// Opening closes every other window and asks for the board.
    void setIsPop(bool shown) override;
    /// Whom "快速加入" applies to; written only by the controller.
    int autoLeaderId = 0;

private:
    struct ButtonCount {
        Ref<CustomButton> button;
        std::string text;
        int start = 0;
        int count = 0;
        Callback<> step;
    };

    void askForBoard();
    void onMembersChanged();
    void onSignUpState(int state);
    void showTeams(const RecruitBoardChange& board);
    void showOwnTeam();
    void showTitle();
    void fillList(Sprite& list, const std::vector<std::array<std::string, 3>>& rows);
    void startCountdown(ButtonCount& countdown);
    void stepCountdown(ButtonCount& countdown);
    void quickJoin();
    void signUp();
    void enter();

    Ref<Sprite> ownList_;
    Ref<Sprite> teamList_;
    Ref<Sprite> signUpList_;
    Ref<CustomButton> signUpBtn_;
    Ref<CustomButton> withdrawBtn_;
    Ref<CustomButton> createBtn_;
    Ref<CustomButton> broadcastBtn_;
    Ref<CustomButton> gatherBtn_;
    ButtonCount quickJoin_;
    ButtonCount broadcast_;
    ButtonCount gather_;
    Ref<DisplayObject> title_;
};

} // namespace korivan
