/*
 * Passes fixed design lengths through `hudScale::uniform` on each call and stores no result, so a
 * caller that keeps one must ask again after the scale changes.
 */
#include "game/hud/panelRoom.hpp"

#include "game/hud/view/hudScale.hpp"

namespace korivan::panelRoom {
namespace {

// Lengths of the HUD's 800 x 480 design.
constexpr double kRightColumnWidth = 80;
constexpr double kTopRightIconsFoot = 198;
constexpr double kBuffRowFoot = 134;

} // namespace

double rightColumnWidth() {
    return hudScale::uniform(kRightColumnWidth);
}

double belowTopRightIcons() {
    return hudScale::uniform(kTopRightIconsFoot);
}

double belowBuffRow() {
    return hudScale::uniform(kBuffRowFoot);
}

} // namespace korivan::panelRoom
