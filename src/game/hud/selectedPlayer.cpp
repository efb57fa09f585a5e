/*
 * Reads and clears the choice kept in the selected-player panel itself, and treats a panel that
 * does not exist yet as no choice.
 */
#include "game/hud/selectedPlayer.hpp"

#include "game/hud/view/ButtomView.hpp"
#include "game/hud/view/PhaseView.hpp"

namespace korivan {

std::string selectedPlayerName() {
    const PhaseView* panel = PhaseView::existing();
    if (panel == nullptr || !panel->parent() || !panel->visible() || panel->playID == 0) {
        return {};
    }
    return panel->playName;
}

int selectedPlayerId() {
    const PhaseView* panel = PhaseView::existing();
    return panel == nullptr ? 0 : panel->playID;
}

void deselectPlayer() {
    if (PhaseView* panel = PhaseView::existing()) {
        // Cleared as well as hidden, because `selectedPlayerId` does not look at whether the panel
        // is visible.
        panel->playID = 0;
    }
    if (ButtomView* hud = ButtomView::existing()) {
        hud->hidePhase();
    }
}

} // namespace korivan
