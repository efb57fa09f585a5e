/// The client in the world, with what the tests of the HUD share.
#pragma once

#include "core/GameDispatcher.hpp"
#include "game/hud/view/ButtomView.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/EventLog.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {

class HudFixture : public InWorld {
protected:
    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
    static ButtomView& hud() { return ButtomView::getInstance(); }

    /// Raises the bottom bar, or folds it.
    void toggleBar() {
        player.tap("UI_people");
        advance(400);
    }
};

} // namespace korivan::test
