/// What covers what: the parts of the HUD that draw over what the player opened.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <string>
#include <vector>

namespace korivan {
class DisplayObject;
} // namespace korivan

namespace korivan::test {

class Screen;

/// A part of the HUD drawn over a window, a board, a menu or a dialog.
struct Covering {
    std::string hudPart;
    std::string opened;
    /// Where the part draws over it, on the stage.
    Rect area;
    /// The texts of the part in that place.
    std::string words;
};

std::string describe(const Covering& covering);

/// The HUD's parts are what stands on the screen all the time: the bottom panel with the portrait and the
/// bar, the chat, the activity strip, the quest tracker, the buffs, the notification tray with its cards and
/// pops, and the gift and mail icons. What the player opened is every shown window and dialog, the chat at
/// its large size, and every board, menu and panel that a feature put on the screen, on whichever layer. A
/// part covers one of them where hiding the part changes pixels that the opened thing draws.
std::vector<Covering> hudCoverings(const Screen& screen);

/// A feature's panel on the UI layer that draws over a standing part of the HUD.
struct PanelOver {
    std::string panel;
    std::string hudPart;
    /// Where the panel draws over the part, on the stage.
    Rect area;
    /// The texts of the part in that place.
    std::string words;
};

std::string describe(const PanelOver& over);

/// The other way round: the boards, bars, lists, counters and exits that a feature puts on the UI layer
/// while it runs, where they draw over the HUD's standing parts. The chat counts at its first size, which
/// the player's larger chat takes in; what it shows above that is the player's choice to open it over the
/// world, where a panel may stand. The target frame is the bottom panel's own. The demon tower's panel
/// stands at the bottom of the layer, under all.
std::vector<PanelOver> panelsOverTheHud(const Screen& screen);

/// The cards that come by themselves, an achievement's completion or a tray's pop, where they draw over a
/// window, a dialog or a question that the player has in front and must answer.
std::vector<Covering> cardsOverTheOpened(const Screen& screen);

/// The other parts of the HUD that draw over one object, such as a part of the HUD that the player chose.
std::vector<Covering> hudPartsOver(const Screen& screen, const Ref<DisplayObject>& object);
/// The same among the given parts, drawn after the object, for a piece on a layer of the HUD that the
/// standing parts above leave out.
std::vector<Covering> partsOver(const Screen& screen, const Ref<DisplayObject>& object,
                                const std::vector<Ref<DisplayObject>>& parts);

/// What the player opened, as above.
std::vector<Ref<DisplayObject>> openedThings(const Screen& screen);

/// The HUD's parts, as above, in drawing order.
std::vector<Ref<DisplayObject>> hudParts(const Screen& screen);

} // namespace korivan::test
