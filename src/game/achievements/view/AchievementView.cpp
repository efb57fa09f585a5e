/*
 * Holds all three panels from construction on and changes pages by adding and removing them as
 * children. Tab changes, the open event and the jumps from outside go through selectTab, which
 * compares against selected_ to skip a page already chosen. The pearl page goes round it and puts
 * selected_ back to -1. Entering the reward page or the pearl page also dispatches an event on the
 * bus.
 */
#include "game/achievements/view/AchievementView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/view/AchievePearlPanel.hpp"
#include "game/achievements/view/AchieveTotalPanel.hpp"
#include "game/achievements/view/AchieveTreasurePanel.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 800;
constexpr double kHeight = 430;
constexpr Point kPanelAt{8, 35};
constexpr double kTabWidth = 100;

} // namespace

AchievementView::AchievementView() {
    setName("achievementWindow");
    setSize(kWidth, kHeight);
    setImageTitle("AchievementTitle");
    totalPanel_ = make<AchieveTotalPanel>();
    treasurePanel_ = make<AchieveTreasurePanel>();
    pearlPanel_ = make<AchievePearlPanel>();
    for (const Ref<Sprite>& panel :
         {totalPanel_.as<Sprite>(), treasurePanel_.as<Sprite>(), pearlPanel_.as<Sprite>()}) {
        panel->move(kPanelAt.x, kPanelAt.y);
    }
    tabs_ = place<CustomTabBar>(*this, 170, 7);
    tabs_->setName("achievementTabs");
    tabs_->setTab({{"成就总览", kTabWidth}, {"成就奖励", kTabWidth}});
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &AchievementView::selectTab);
    // The pearls have no tab of their own; this opens their page.
    addButton(*this, "八神珠", {.x = kWidth - 130, .y = 6, .width = 80, .height = 28, .name = "pearlPage"},
              {this, &AchievementView::showPearlPage});
    addEventListener(OPEN_CONTAINER, this, [this] {
        tabs_->setIndex(kOverviewTab);
        selectTab(kOverviewTab);
        // Runs even when the overview was already chosen and selectTab returned early, so each
        // opening starts from a reset panel.
        totalPanel_->resetPanel();
    });
    tabs_->setIndex(kOverviewTab);
    selectTab(kOverviewTab);
}

AchievementView::~AchievementView() = default;

void AchievementView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter();
    }
}

void AchievementView::selectTab(int index) {
    // Callers set the tab bar's index and then call this themselves; should the bar report the
    // same change too, the second call ends here.
    if (index == selected_) {
        return;
    }
    selected_ = index;
    removeChild(pearlPanel_);
    if (index == kOverviewTab) {
        removeChild(treasurePanel_);
        addChild(totalPanel_);
    } else if (index == kRewardTab) {
        removeChild(totalPanel_);
        addChild(treasurePanel_);
        bus().dispatchEvent(EventName::ACHIEVEMENT_GET_TREASURE_INFO);
        AchievementModel::getInstance().treaRect = false;
    }
}

void AchievementView::gotoAwardPage() {
    tabs_->setIndex(kRewardTab);
    selectTab(kRewardTab);
}

void AchievementView::findLinkAchieve(int id) {
    tabs_->setIndex(kOverviewTab);
    selectTab(kOverviewTab);
    totalPanel_->findSpecialAchieve(id);
}

void AchievementView::showPearlPage() {
    if (pearlPanel_->parent()) {
        return;
    }
    // -1 matches no tab. With the old index kept, choosing the tab that was left for the pearls
    // would return early in selectTab and the pearl page would stay.
    selected_ = -1;
    tabs_->setNoIndex();
    removeChild(totalPanel_);
    removeChild(treasurePanel_);
    addChild(pearlPanel_);
    bus().dispatchEvent(EventName::ACHIEVEMENT_OPEN_PEARL);
}

} // namespace korivan
