/// One run of the program: it owns the registry, opens the real device and turns the loop.
#pragma once

#include "app/LaunchOptions.hpp"
#include "base/Instances.hpp"

#include <functional>
#include <optional>

namespace korivan {

class Application {
public:
    /// Throws, with one line for the user, when the device cannot be opened. Here and in `startGame`, a
    /// failure after the window has opened is shown in it as well.
    explicit Application(LaunchOptions options);

    /// Puts the game on the stage.
    void startGame();
    /// Returns when the player quits. The game may start itself afresh meanwhile, in the same window.
    void run();

    /// How a failure to start is told, on the standard error stream and in the window.
    static std::string failureLine(const std::exception& failure);

private:
    class Relauncher;
    struct Device;

    void openDevice();
    void applySettings() const;
    void relaunchNow(const std::function<void()>& start);
    static void provide(const Device& device);

    std::optional<Instances> instances_{std::in_place};
    LaunchOptions options_;
    std::function<void()> pendingStart_;
};

} // namespace korivan
