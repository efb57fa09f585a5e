/// The stand-in on real sockets, and the ways in which the real program is taken into its world.
#pragma once

#include "base/geometry.hpp"
#include "harness/paths.hpp"
#include "platform/DeviceWindow.hpp"
#include "standin/LoopbackHost.hpp"
#include "standin/web/WebApi.hpp"
#include "standin/web/WebServer.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace korivan::bench {

using Seconds = std::chrono::duration<double>;

/// The built `korivan`, in a process of its own that ends with this object.
class ClientProcess {
public:
    explicit ClientProcess(std::vector<std::string> arguments);
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;
    ~ClientProcess();

    /// Of all its threads, in the program and in the kernel.
    Seconds processorTime() const;
    /// A line of the process's status, such as "VmRSS".
    double megabytes(const std::string& field) const;

private:
    pid_t id_ = 0;
};

/// It needs a display. Whoever logs in has a role past the intro story; the store begins empty and is kept
/// from one run of the client to the next.
class LiveWorld {
public:
    LiveWorld(WindowSize window, int crowd);
    LiveWorld(const LiveWorld&) = delete;
    LiveWorld& operator=(const LiveWorld&) = delete;
    ~LiveWorld();

    /// Starts the program and clicks it into the world.
    std::unique_ptr<ClientProcess> startClient();
    /// Runs the application in this process, on the real device. The time runs from the tap that chooses the
    /// server until the first scene has been put into the window.
    Seconds timeTheEntry();
    bool isSomeoneInTheWorld();

    /// Where the program shows the close buttons of the windows that it opens by itself on entering, the
    /// auto-fight button of the HUD, and the window's button that starts the fight.
    struct AutoFightButtons {
        std::vector<Point> closes;
        Point hud;
        Point start;
    };
    /// Runs the application in this process into the world to find them.
    AutoFightButtons locateAutoFightButtons();
    /// In the program started by `startClient`, by the mouse, a second apart.
    void click(const std::vector<Point>& places);
    void startAutoFight(const AutoFightButtons& buttons);
    /// A second player comes online beside the one who logged in, becomes their friend, joins their team
    /// with a bot of the scene, and their new guild.
    void bringCompanions();
    /// Of the role who logged in.
    int experience();
    /// Of the role who logged in.
    int level();

private:
    HttpResponse answer(const HttpRequest& request);
    std::vector<std::string> arguments() const;
    Point locateServerButton() const;

    WindowSize window_;
    test::TempFolder dataFolder_;
    standin::LoopbackHost host_;
    standin::WebServer web_{0};
    standin::WebApi api_;
};

} // namespace korivan::bench
