/*
 * Puts guide arrows and the bonus tip on the HUD's parts and on the second row's icons. Arrows of
 * its own are held in one member each, which is filled by addArrow and emptied by remove, so a
 * mark is never placed twice. Arrows at the bar's buttons and at the daily target go through
 * TaskArrowStatic instead. Which button a guide leads to is read from the quest controller's flags
 * when it is needed.
 */
#include "game/hud/view/GuideMarks.hpp"

#include "display/MovieClip.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kPointingLeft = 180;
constexpr double kPointingUp = -90;
constexpr Point kBesideHead{140, 60};
constexpr Point kUnderButton{10, 120};
constexpr Point kBeforeBarButton{-100, -30};
constexpr Point kUnderRowIcon{-25, 180};
constexpr Point kOverRowIcon{-10, -8};

/// The button of the bottom bar that a running guide leads to; empty for none.
std::string_view guidedBarButton() {
    // Asked for without creating it: with no quest controller there is no guide. Pet training wins
    // when both flags are set.
    const TaskController* quests = TaskController::existing();
    if (quests != nullptr && quests->isPetTraining) {
        return "__btn_horseView";
    }
    return quests != nullptr && quests->isMallBuyGuide ? "__btn_9_mall" : "";
}

bool isFightingGuideRunning() {
    const TaskController* quests = TaskController::existing();
    return quests != nullptr && quests->isFightingGuide;
}

bool isQuestTrackerVisible() {
    const TaskFollowController* trackers = TaskFollowController::existing();
    return trackers != nullptr && trackers->isPanelShown();
}

} // namespace

GuideMarks::GuideMarks(ButtomView& hud) : hud_(&hud) {}

GuideMarks::~GuideMarks() = default;

void GuideMarks::addArrow(Ref<MovieClip>& arrow, const Ref<DisplayObjectContainer>& holder, Point at,
                          double angle) {
    // A second call keeps the arrow already up, and an empty holder is passed over.
    if (arrow || !holder) {
        return;
    }
    arrow = placeSymbol<MovieClip>(*holder, "guideArrow", at.x, at.y);
    arrow->setName("guideArrow");
    arrow->setRotation(angle);
    arrow->setTouchable(false);
    arrow->play();
}

bool GuideMarks::remove(Ref<MovieClip>& mark) {
    // The member is emptied first, so a later addArrow can place a new mark; the result tells
    // whether one was up.
    const Ref<MovieClip> gone = std::exchange(mark, nullptr);
    if (gone) {
        gone->gotoAndStop(1);
        gone->removeFromParent();
    }
    return static_cast<bool>(gone);
}

void GuideMarks::addHeadArrow() {
    addArrow(headArrow_, hud_->part("UI_people"), kBesideHead, kPointingLeft);
}

void GuideMarks::pointAtBarButton(std::string_view name) {
    // The offset is added in the coordinates of UI_buttom, so a button at (300, 40) gets its arrow
    // at (200, 10).
    const Point at = hud_->part(name)->position() + kBeforeBarButton;
    TaskArrowStatic::getInstance().addArrowGuider(at.x, at.y, TaskArrowStatic::kPointsRight,
                                                  hud_->part("UI_buttom"));
}

void GuideMarks::leadToBarButton(std::string_view name) {
    if (hud_->buttomShow()) {
        pointAtBarButton(name);
    } else {
        addHeadArrow();
    }
}

void GuideMarks::followBottomBar() {
    // The head arrow is only for a folded bar, so it is dropped at each change and put back below
    // if a guide still runs and the bar is down.
    remove(headArrow_);
    const std::string_view button = guidedBarButton();
    if (button.empty()) {
        return;
    }
    if (!hud_->buttomShow()) {
        addHeadArrow();
    }
    pointAtBarButton(button);
}

void GuideMarks::pointAtDailyTarget() {
    GActivityPanelView& row = GActivityPanelView::getInstance();
    if (isFightingGuideRunning()) {
        // The daily-target slot must be filled by now, since the icon is used unchecked;
        // FunctionButtons fills it when it is built.
        const Point at = row.iconAt(GActivityPanelView::kDailyTargetSlot)->position() + kUnderRowIcon;
        TaskArrowStatic::getInstance().addArrowGuider(at.x, at.y, TaskArrowStatic::kPointsUp, &row);
    }
}

void GuideMarks::addHangArrow() {
    addArrow(hangArrow_, hud_->part("UI_pkAutoBtn"), kUnderButton, kPointingUp);
}

void GuideMarks::addArenaArrow() {
    if (isQuestTrackerVisible()) {
        const auto entrance = GActivityPanelView::getInstance().iconAt(GActivityPanelView::kArenaSlot);
        // The entrance icon itself holds the arrow, so the arrow moves along with it.
        addArrow(arenaArrow_, entrance.as<DisplayObjectContainer>(), kUnderButton, kPointingUp);
    }
}

void GuideMarks::showBonusTip() {
    if (!bonusTip_) {
        GActivityPanelView& row = GActivityPanelView::getInstance();
        const Point at = row.iconAt(GActivityPanelView::kLoginRewardSlot)->position() + kOverRowIcon;
        bonusTip_ = AssetManagement::scaleDisPlay(placeSymbol<MovieClip>(row, "Bonus_tip", at.x, at.y));
        bonusTip_->setName("Bonus_tip");
        bonusTip_->setTouchable(false);
    }
    // The tip is built once; showing it again restarts the same clip from its first frame.
    bonusTip_->gotoAndPlay(1);
}

} // namespace korivan
