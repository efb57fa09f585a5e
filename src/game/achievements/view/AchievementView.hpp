/// The achievement window: the overview of all achievements and the reward list on two tabs, and the pearl
/// page.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class AchievePearlPanel;
class AchieveTotalPanel;
class AchieveTreasurePanel;
class CustomTabBar;

class AchievementView : public PopContainer {
public:
    static constexpr int kOverviewTab = 0;
    static constexpr int kRewardTab = 1;

    AchievementView();
    ~AchievementView() override;

    void setIsPop(bool shown) override;
    void gotoAwardPage();
    /// Shows that achievement on its category's page of the overview.
    void findLinkAchieve(int id);
    /// Shows the pearl page in place of the tabs' pages.
    void showPearlPage();

    const Ref<AchievePearlPanel>& achievePearlPanel() const { return pearlPanel_; }
    const Ref<AchieveTotalPanel>& totalPanel() const { return totalPanel_; }
    /// -1 before the first choice, and while the pearl page shows.
    int selectedTab() const { return selected_; }

private:
    void selectTab(int index);

    Ref<CustomTabBar> tabs_;
    Ref<AchieveTotalPanel> totalPanel_;
    Ref<AchieveTreasurePanel> treasurePanel_;
    Ref<AchievePearlPanel> pearlPanel_;
    int selected_ = -1;
};

} // namespace korivan
