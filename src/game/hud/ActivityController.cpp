/*
 * Passes requests from other parts of the game on to the strip of activity icons, and owns the
 * region placed on the UI layer. Panels report that they cover the strip, take its first line or
 * need space, and withdraw this later with the same pointer. Requests go through getInstance(),
 * while withdrawals and questions use existing() and cope with there being no strip. init() has to
 * run before a change of screen size, which replaces the region made there.
 */
#include "game/hud/ActivityController.hpp"

#include "game/hud/events.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/hud/view/ActivityPanelMask.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kRegionY = -10;
/// What the region leaves free for the minimap's fold to slide the rows out to.
constexpr double kRightMargin = 150;

} // namespace

void ActivityController::init() {
    // The margin is scaled before it is subtracted, so the space left free follows the scale of
    // the HUD.
    showRegion(StageProxy::width() - hudScale::uniform(kRightMargin), kRegionY);
    Instances::provide<ILegendCeiling>(this);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &ActivityController::onScreenSizeChange);
}

void ActivityController::onScreenSizeChange() {
    // showRegion() only adds a region and overwrites region_, so the old one has to be taken off
    // the layer first or it would stay there.
    region_->removeFromParent();
    // As wide as at first: the strip's first line reaches as far right on every screen.
    showRegion(StageProxy::width() - hudScale::uniform(kRightMargin), 0);
    // Comes last, so that the icons are arranged once the region for the new size is in place.
    ActivityPanelView::getInstance().arrange();
}

void ActivityController::showRegion(double width, double y) {
    // The region cuts off only what the minimap's fold slides out to the right: it reaches down to the foot
    // of the stage, so that no further line of icons that the strip wraps onto is cut off.
    region_ = place<ActivityPanelMask>(*LayerManager::uiLayer(), 0, y, width, StageProxy::height() - y);
}

void ActivityController::showActivityRows(bool shown) {
    ActivityPanelView::getInstance().setShownByScene(shown);
}

// The panel's pointer tells the strip who is covering it, so the same pointer has to be passed to
// end the covering. Without a strip there is nothing to withdraw.
void ActivityController::coverActivityRows(const DisplayObject* panel, bool covering) {
    if (covering) {
        ActivityPanelView::getInstance().setCoveredBy(panel, true);
    } else if (ActivityPanelView* const firstRow = ActivityPanelView::existing()) {
        firstRow->setCoveredBy(panel, false);
    }
}

void ActivityController::keepFirstLineClear(const DisplayObject* panel, bool clear) {
    if (clear) {
        ActivityPanelView::getInstance().setFirstLineTakenBy(panel, true);
    } else if (ActivityPanelView* const row = ActivityPanelView::existing()) {
        row->setFirstLineTakenBy(panel, false);
    }
}

void ActivityController::keepClearOf(const DisplayObject* panel, bool clear) {
    if (clear) {
        ActivityPanelView::getInstance().setKeptClearOf(panel, true);
    } else if (ActivityPanelView* const row = ActivityPanelView::existing()) {
        row->setKeptClearOf(panel, false);
    }
}

// An empty value lifts the limit. Zero is still a limit, as the test asks whether there is a value
// and not what it is.
void ActivityController::keepTheRoleLeftOf(std::optional<double> x) {
    if (x) {
        ActivityPanelView::getInstance().setRoleKeptLeftOf(x);
    } else if (ActivityPanelView* const row = ActivityPanelView::existing()) {
        row->setRoleKeptLeftOf(std::nullopt);
    }
}

void ActivityController::keepTheRoleOffOf(const DisplayObject* button, bool keeping) {
    if (keeping) {
        ActivityPanelView::getInstance().setRoleKeptOffOf(button, true);
    } else if (ActivityPanelView* const row = ActivityPanelView::existing()) {
        row->setRoleKeptOffOf(button, false);
    }
}

bool ActivityController::stripMeets(const Rect& area) {
    const ActivityPanelView* row = ActivityPanelView::existing();
    return row != nullptr && row->meets(area);
}

// Empty without a strip, so callers have to check the result before using it as a height.
std::optional<double> ActivityController::stripFootOver(const Rect& area) {
    const ActivityPanelView* row = ActivityPanelView::existing();
    return row != nullptr ? row->bottomOfIconsMeeting(area) : std::nullopt;
}

// Without a strip the ceiling is 0, the top edge.
double ActivityController::legendCeiling() const {
    const ActivityPanelView* row = ActivityPanelView::existing();
    return row != nullptr ? row->bandBottom() : 0;
}

Ref<ActivityIcon> ActivityController::makeActivityIcon(int type, const std::string& iconName) {
    return make<ActivityIconButton>(type, iconName);
}

// Expects an icon from makeActivityIcon(), because it is cast to ActivityIconButton. Adding goes
// through an event, while removeActivityIcon() calls the view directly.
void ActivityController::addActivityIcon(const Ref<ActivityIcon>& button) {
    dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, button.as<ActivityIconButton>());
}

void ActivityController::removeActivityIcon(const Ref<ActivityIcon>& button) {
    activityView().onClearActivity(button.as<ActivityIconButton>());
}

ActivityPanelView& ActivityController::activityView() const {
    return ActivityPanelView::getInstance();
}

} // namespace korivan
