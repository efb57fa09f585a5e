/*
 * Keeps the fixed icons in a map from slot number to icon and rebuilds the row's children from it
 * at every change, then tells the first row what came and what went.
 */
#include "game/hud/view/GActivityPanelView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "ui/events.hpp"

#include <utility>

namespace korivan {

void GActivityPanelView::init() {
    setMouseEnabled(false);
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &GActivityPanelView::resize);
    resize();
}

void GActivityPanelView::onSetActivity(const Ref<DisplayObject>& icon, int slot) {
    Ref<DisplayObject> replaced;
    // An empty icon leaves the slots as they are; the row is still rebuilt and the first row still
    // told.
    if (icon) {
        replaced = std::exchange(icons_[slot], icon);
    }
    removeChildren();
    for (const Ref<DisplayObject>& shown : icons()) {
        addChild(shown);
    }
    ActivityPanelView::getInstance().onSetFixedIcon(icon, replaced);
}

Ref<DisplayObject> GActivityPanelView::iconAt(int slot) const {
    // A lookup must not create the slot, or icons() would hand an empty entry to addChild.
    const auto found = icons_.find(slot);
    return found != icons_.end() ? found->second : nullptr;
}

std::vector<Ref<DisplayObject>> GActivityPanelView::icons() const {
    std::vector<Ref<DisplayObject>> inOrder;
    for (const auto& [slot, icon] : icons_) {
        inOrder.push_back(icon);
    }
    return inOrder;
}

double GActivityPanelView::restingX() const {
    return 0;
}

void GActivityPanelView::resize() {
    move(restingX(), 0);
    // The first row may not exist yet, and resizing does not create it.
    if (const ActivityPanelView* firstRow = ActivityPanelView::existing()) {
        firstRow->followWithGuideArrow(*this);
    }
}

} // namespace korivan
