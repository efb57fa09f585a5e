/// Runs a `GameServer` on real sockets and the real clock, on a thread of its own.
#pragma once

#include "standin/GameServer.hpp"

namespace korivan::standin {

/// Listens on loopback only, at the settings' port and 100 and 200 below it, and likewise at the event port.
class LoopbackHost {
public:
    /// Port 0 takes the first that is free, for the event server too. Throws when it cannot listen.
    explicit LoopbackHost(ServerSettings settings);
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;
    ~LoopbackHost();

    int port() const;
    int eventPort() const;

    /// The one way to the server from another thread: runs `work` on the server's thread and waits for it.
    void call(const std::function<void(GameServer&)>& work);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace korivan::standin
