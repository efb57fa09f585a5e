/*
 * Clips the two shared activity rows to one rectangle, sized once at construction.
 */
#include "game/hud/view/ActivityPanelMask.hpp"

#include "display/Shape.hpp"
#include "game/hud/view/ActivityPanelView.hpp"
#include "game/hud/view/GActivityPanelView.hpp"

namespace korivan {

ActivityPanelMask::ActivityPanelMask(double width, double height) {
    setMouseEnabled(false);
    const auto clip = add<Shape>();
    clip->graphics().fillRect({0, 0, width, height});
    setMask(clip);
    // Both rows must be direct children, since the layout measures icon places from each row's
    // parent.
    addChild(&GActivityPanelView::getInstance());
    addChild(&ActivityPanelView::getInstance());
}

} // namespace korivan
