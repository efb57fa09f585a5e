#include "game/hud/view/ActivityPanelView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/events.hpp"
#include "game/hud/view/ActivityIconButton.hpp"
#include "game/hud/view/GActivityPanelView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kOnFirstLine = 2;
constexpr double kFirstLineY = 10;
constexpr double kSecondLineY = 100;
constexpr double kRightMargin = 170;
constexpr double kTop = 5;
/// Icons stay right of the role's portrait, its bars and its power; lines past the second wrap below it.
constexpr double kLeftmost = 220;
constexpr double kLinePitch = kSecondLineY - kFirstLineY;

constexpr double kArrowLeftOfArena = 190;
constexpr double kArrowLeftOfIcon = 40;

} // namespace

void ActivityPanelView::init() {
    setMouseEnabled(false);
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(EventName::ACTIVITY_DISPLAY_ICON, this, &ActivityPanelView::onSetActivity);
    bus.addEventListener(EventName::ACTIVITY_CLEAR_ICON, this, &ActivityPanelView::onClearActivity);
    bus.addEventListener(EventName::SCREENSIZE_CHANGE, this, &ActivityPanelView::resize);
    resize();
}

void ActivityPanelView::onSetActivity(const Ref<DisplayObject>& icon) {
    if (icon && std::ranges::find(icons_, icon) == icons_.end()) {
        icons_.push_back(icon);
        if (const auto button = icon.as<ActivityIconButton>()) {
            button->restore();
        }
    }
    layOut();
}

void ActivityPanelView::onClearActivity(const Ref<DisplayObject>& icon) {
    const auto button = icon.as<ActivityIconButton>();
    if (std::erase(icons_, Ref(icon)) > 0 && button) {
        button->dispose();
    }
    layOut();
}

void ActivityPanelView::layOut() {
    removeChildren();
    const double room = StageProxy::width() - GActivityPanelView::getInstance().width() -
                        hudScale::uniform(kRightMargin) - hudScale::uniform(kLeftmost);
    const int columns = std::max(kOnFirstLine, static_cast<int>(room / hudScale::uniform(kPitch)));
    const int onFirst = firstLineTakers_.empty() ? kOnFirstLine : 0;
    for (int i = 0; i < std::ssize(icons_); ++i) {
        const bool onFirstLine = i < onFirst;
        const int after = i - onFirst;
        const int column = onFirstLine ? i : after % columns;
        const double y = onFirstLine ? kFirstLineY : kSecondLineY + (after / columns) * kLinePitch;
        icons_[i]->move(hudScale::uniform(column * kPitch), hudScale::uniform(y));
        addChild(icons_[i]);
    }
    resize();
}

double ActivityPanelView::restingX() const {
    // An icon wider than its place (a countdown under it) makes the row wider than its lines; the row then
    // stands against the portrait rather than over it, here and where the minimap's fold brings it back.
    return std::max<double>(StageProxy::width() - width() - GActivityPanelView::getInstance().width() -
                                hudScale::uniform(kRightMargin),
                            hudScale::uniform(kLeftmost));
}

void ActivityPanelView::resize() {
    move(restingX(), hudScale::uniform(kTop));
    followWithGuideArrow(*this);
}

void ActivityPanelView::setShownByScene(bool shown) {
    shownByScene_ = shown;
    showRows();
}

void ActivityPanelView::setCoveredBy(const DisplayObject* panel, bool covering) {
    std::erase(covers_, panel);
    if (covering && panel != nullptr) {
        covers_.push_back(panel);
    }
    showRows();
}

void ActivityPanelView::setFirstLineTakenBy(const DisplayObject* panel, bool taking) {
    const bool wasTaken = !firstLineTakers_.empty();
    std::erase(firstLineTakers_, panel);
    if (taking && panel != nullptr) {
        firstLineTakers_.push_back(panel);
    }
    if (wasTaken != !firstLineTakers_.empty()) {
        layOut();
    }
}

void ActivityPanelView::showRows() {
    const bool shown = shownByScene_ && covers_.empty();
    setVisible(shown);
    GActivityPanelView::getInstance().setVisible(shown);
}

void ActivityPanelView::followWithGuideArrow(const DisplayObject& row) const {
    TaskArrowStatic& guide = TaskArrowStatic::getInstance();
    if (!guide.arrowHolder()) {
        return;
    }
    const NoviceGuideModel& flags = NoviceGuideModel::getInstance();
    const auto arena = GActivityPanelView::getInstance().iconAt(GActivityPanelView::kArenaSlot);
    if (flags.jingjichangHelper && arena) {
        guide.taskArrow()->setX(x() + arena->x() + arena->width() / 2 - hudScale::uniform(kArrowLeftOfArena));
    }
    if (flags.singleCopyHelper) {
        guide.taskArrow()->setX(row.x() + SingleCopyController::getInstance().singleBtn()->x() -
                                kArrowLeftOfIcon);
    }
    const auto mountFight = iconOfType(ActivityIconType::ICON_beastFighting);
    if (flags.beastFightHelper && mountFight) {
        guide.taskArrow()->setX(row.x() + mountFight->x() - kArrowLeftOfIcon);
    }
}

Ref<DisplayObject> ActivityPanelView::iconOfType(int type) const {
    for (const Ref<DisplayObject>& icon : icons_) {
        const auto button = icon.as<ActivityIconButton>();
        if (button && button->iconType == type) {
            return icon;
        }
    }
    return nullptr;
}

} // namespace korivan
