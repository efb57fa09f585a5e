/// The league's window: sign-up with its rules and the signed-up players, the rules of the contest, the
/// teams, pairings and scores of the divisions with the league's status, and the rankings.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>
#include <string>

namespace korivan {

class CustomButton;
class CustomTabBar;
class CustomTextfield;
class TabBar;
struct SCMD45013;
struct TabBarEvent;

class ServerGymkView : public PopContainer {
public:
    ServerGymkView();
    ~ServerGymkView() override;

    /// Also asks for every list again, each time.
    void setIsPop(bool shown) override;
    /// The prestige points.
    void setRemain(const std::string& text);

private:
    void buildSignUpPage();
    void buildRulesPage();
    void buildInfoPage();
    void showPage(int index);
    void showSubPage(const TabBarEvent& event);
    void showStatus(const SCMD45013& reply);
    void askToCancel();

    Ref<CustomTabBar> tabs_;
    std::array<Ref<Sprite>, 4> pages_;
    Ref<TabBar> subTabs_;
    std::array<Ref<Sprite>, 3> subPages_;
    Ref<CustomTextfield> status_;
    Ref<CustomTextfield> prestige_;
    Ref<CustomButton> regist_;
    Ref<CustomButton> cancel_;
    Ref<CustomButton> enter_;
};

} // namespace korivan
