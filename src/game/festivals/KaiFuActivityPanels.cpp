// The event controller's side of the server-opening panel and of the festival panels' pages.
#include "game/festivals/KaiFuActivityController.hpp"

namespace korivan {

void KaiFuActivityController::listenToPanels() {
    // TODO(festivals): 30088, 30089 and 15097 for the server-opening panel, 15092 and 15093 for the festival
    // pages
}

} // namespace korivan
