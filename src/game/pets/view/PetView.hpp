/// The pet window: the current pet on the left, one of six pages on the right, and the pet list's pane.
#pragma once

#include "game/pets/view/BasePetPopContainer.hpp"

namespace korivan {

class CombatSkillsView;
class CustomTabBar;
class CustomTextfield;
class PUpGrowView;
class PUpQualityView;
class PetBlendView;
class PetPageProp;
class PetUpgradeView;

class PetView : public BasePetPopContainer {
public:
    // Indexes of the page selector; the page is the index + 1.
    static constexpr int kViewTab = 0;
    static constexpr int kBlendTab = 1;
    static constexpr int kUpgradeTab = 2;
    static constexpr int kCombatTab = 3;
    static constexpr int kQualityTab = 4;
    static constexpr int kGrowthTab = 5;
    static constexpr double kPageX = 400;

    PetView();
    ~PetView() override;

    void setIsPop(bool shown) override;
    /// Shows that page and refreshes the list, unless it is current.
    void selectTab(int index);
    void changePageView(int page, bool refresh = false);
    void updatePetListHandler();
    /// Shows the current pet again.
    void onPetListViewClick() { selectPet(curSelectIndex_); }
    void showAbruptionSkills();

    const Ref<PetVo>& curPet() const { return curPetVo_; }
    int curSelectIndex() const { return curSelectIndex_; }
    int selectedTab() const { return selectedTab_; }
    const Ref<PetBlendView>& blendPage() const { return petPage2_; }
    const Ref<PetUpgradeView>& upgradePage() const { return petPage3_; }
    const Ref<CombatSkillsView>& combatPage() const { return petPage4_; }
    const Ref<PUpQualityView>& qualityPage() const { return petPage5_; }

protected:
    void onPetListViewClick(int index) override { selectPet(index); }

private:
    void build();
    void tearDown();
    void onTabChange(int index);
    void selectPet(int index);
    void leavePage();
    void makePage(int page);
    void preparePage(int page);
    void showListPane();
    void guidePage3();

    bool built_ = false;
    /// All that is built when the window shows.
    Ref<Sprite> body_;
    Ref<PetVo> curPetVo_;
    int curSelectIndex_ = 0;
    int selectedTab_ = 1;
    Ref<CustomTabBar> tabBar_;
    Ref<CustomTextfield> countText_;
    Ref<PetPageProp> petPage1_;
    Ref<PetBlendView> petPage2_;
    Ref<PetUpgradeView> petPage3_;
    Ref<CombatSkillsView> petPage4_;
    Ref<PUpQualityView> petPage5_;
    Ref<PUpGrowView> petPage6_;
};

} // namespace korivan
