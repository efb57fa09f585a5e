/*
 * Passes the flag on to the online presents' controller, and does nothing while there is none.
 */
#include "game/festivals/coverPresentsCounter.hpp"

#include "game/festivals/OnlinePresentsController.hpp"

namespace korivan {

void coverPresentsCounter(bool covering) {
    OnlinePresentsController* const presents = OnlinePresentsController::existing();
    if (presents == nullptr) {
        return;
    }
    presents->setCovered(covering);
}

} // namespace korivan
