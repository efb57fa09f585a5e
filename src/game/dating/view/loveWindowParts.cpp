/*
 * Gives the dating windows a common link text, a walk request sent over the bus and a button with
 * its flower.
 */
#include "game/dating/view/loveWindowParts.hpp"

#include "core/GameDispatcher.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kMatchmakerScene = 214;
constexpr int kMatchmaker = 20900;
constexpr int kBesideHer = 18;
constexpr double kFlowerWidth = 26;

} // namespace

std::string matchmakerLink() {
    return fmt::format("<a href='event:{}'><font color='#ff0000'><u>红娘</u></font></a>", kMatchmakerLink);
}

void walkToMatchmaker(bool toHerTile) {
    FindVo target{.type = FindVo::kNpc, .sceneId = kMatchmakerScene, .npcId = kMatchmaker};
    // The NPC target is the default; asking for the tile changes the type and adds coordinates,
    // while scene and NPC id stay set.
    if (toHerTile) {
        target.type = FindVo::kNearTile;
        target.x = kBesideHer;
        target.y = kBesideHer;
    }
    bus().dispatchEvent(EventName::FIND_ELEMENT, target);
}

Ref<DisplayObject> placeLoveButton(DisplayObjectContainer& parent, std::string_view symbol, double x,
                                   double y, const Callback<>& onTapped) {
    // For x 100 and y 50 the flower lands at (100, 54) and the button at (126, 50). Only the
    // button gets the tap handler.
    placeSymbol(parent, "love_flower", x, y + 4);
    const Ref<DisplayObject> button = placeSymbol(parent, symbol, x + kFlowerWidth, y);
    button->setName(std::string(symbol));
    onTap(button, onTapped);
    return button;
}

} // namespace korivan
