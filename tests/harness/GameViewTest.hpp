/// The fixture for windows: a client whose game view and layers are on the stage.
#pragma once

#include "harness/ClientTest.hpp"

namespace korivan::test {

/// Sets the screen up as start-up does on a device of that size, and builds the game view.
void showGameView(HeadlessClient& client, WindowSize device = {800, 480});

class GameViewTest : public ClientTest {
public:
    explicit GameViewTest(WindowSize device = {800, 480}) { showGameView(*this, device); }
};

} // namespace korivan::test
