/// Carries a test's connections to the stand-in through real loopback sockets, while time stays stepped.
#pragma once

#include "base/Instances.hpp"
#include "base/Ref.hpp"

#include <list>
#include <optional>

namespace korivan::standin {
class GameServer;
}

namespace korivan::test {

class HeadlessClient;
class MemoryNetwork;

/// The client's end of each connection is the device's own TCP. Whoever sends waits until the other end has
/// every byte, so no game time passes on the wire and a slow machine plays the same game as a fast one.
class LoopbackWire {
public:
    /// Takes over the connections that the client makes from now on.
    LoopbackWire(HeadlessClient& client, standin::GameServer& server);
    LoopbackWire(const LoopbackWire&) = delete;
    LoopbackWire& operator=(const LoopbackWire&) = delete;
    ~LoopbackWire();

    /// Resets every open connection, as a failing network does.
    void cut();

private:
    class Line;

    MemoryNetwork& network_;
    standin::GameServer& server_;
    /// The device's sockets run on a loop of their own, which is stepped only while one of them is awaited.
    Instances device_;
    std::optional<Instances::Scope> clientStaysCurrent_;
    std::list<Ref<Line>> lines_;
};

} // namespace korivan::test
