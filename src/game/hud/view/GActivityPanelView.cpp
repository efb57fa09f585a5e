#include "game/hud/view/GActivityPanelView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/hudScale.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"

namespace korivan {
namespace {

constexpr int kOnFirstLine = 4;
constexpr double kFirstLineY = 10;
constexpr double kSecondLineY = 65;
constexpr double kRightMargin = 160;
constexpr double kTop = 5;

} // namespace

void GActivityPanelView::init() {
    setMouseEnabled(false);
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &GActivityPanelView::resize);
    resize();
}

void GActivityPanelView::onSetActivity(const Ref<DisplayObject>& icon, int slot) {
    if (icon) {
        icons_[slot] = icon;
    }
    removeChildren();
    int i = 0;
    for (const auto& [number, shown] : icons_) {
        const bool onFirstLine = i < kOnFirstLine;
        const int column = onFirstLine ? i : i - kOnFirstLine;
        shown->move(hudScale::across(column * ActivityPanelView::kPitch),
                    hudScale::down(onFirstLine ? kFirstLineY : kSecondLineY));
        addChild(shown);
        ++i;
    }
    // This row grows to the left, where the first one has to make room.
    ActivityPanelView::getInstance().resize();
    resize();
}

Ref<DisplayObject> GActivityPanelView::iconAt(int slot) const {
    const auto found = icons_.find(slot);
    return found != icons_.end() ? found->second : nullptr;
}

double GActivityPanelView::restingX() const {
    return StageProxy::width() - width() - hudScale::uniform(kRightMargin);
}

void GActivityPanelView::resize() {
    move(restingX(), hudScale::uniform(kTop));
    if (const ActivityPanelView* firstRow = ActivityPanelView::existing()) {
        firstRow->followWithGuideArrow(*this);
    }
}

} // namespace korivan
