/*
 * Raises RELIVE on the controller's death view, so its listeners answer as for a button there.
 */
#include "game/sync/reliveByDeathWindow.hpp"

#include "game/sync/SceneController.hpp"
#include "game/sync/view/DeadedView.hpp"

namespace korivan {

void reliveByDeathWindow(int type) {
    SceneController::getInstance().deadedReiveView().dispatchEvent(DeadedView::RELIVE, type);
}

} // namespace korivan
