/// One run of the program: it owns the registry, opens the real device and turns the loop.
#pragma once

#include "app/LaunchOptions.hpp"
#include "base/Instances.hpp"

namespace korivan {

class Application {
public:
    /// Throws, with one line for the user, when the device cannot be opened.
    explicit Application(LaunchOptions options);

    /// Puts the game on the stage.
    void startGame();
    /// Returns when the player quits.
    void run();

private:
    void openDevice();
    void applySettings() const;

    Instances instances_;
    LaunchOptions options_;
};

} // namespace korivan
