/*
 * Finds the application root as a service, so callers need no reference.
 */
#include "game/session/refresh.hpp"

#include "base/Instances.hpp"
#include "game/session/IMain.hpp"

namespace korivan {

void refreshGame() {
    if (auto* root = Instances::service<IMain>()) {
        root->refresh();
    }
}

} // namespace korivan
