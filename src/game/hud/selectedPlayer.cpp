#include "game/hud/selectedPlayer.hpp"

#include "game/hud/view/PhaseView.hpp"

namespace korivan {

std::string selectedPlayerName() {
    const PhaseView* panel = PhaseView::existing();
    if (panel == nullptr || !panel->parent() || !panel->visible() || panel->playID == 0) {
        return {};
    }
    return panel->playName;
}

} // namespace korivan
