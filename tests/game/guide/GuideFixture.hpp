/// A young role in the world, for the tests of the novice guide.
#pragma once

#include "game/guide/events.hpp"
#include "game/quests/questFixtures.hpp"
#include "harness/Heard.hpp"

namespace korivan::test {

class YoungRole : public WithQuestLists {
protected:
    YoungRole() { role.j_level = 9; }

    void reachLevel(int level) {
        role.j_level = level;
        pushRole();
    }

    /// Waits for the item pictures first.
    void shoot(const std::string& name) {
        advance(300);
        screen.shot("guide-" + name);
    }
};

} // namespace korivan::test
