/// TCP without sockets: the test holds the server's end of each connection.
#pragma once

#include "platform/Tcp.hpp"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace korivan::test {

class MemorySocket;

/// The server's end of one connection. What it does reaches the client when time is next stepped.
class TcpPeer : public Object {
public:
    TcpPeer(std::string host, int port, MemorySocket& client);

    /// If set, it takes what the client writes, between steps of the client's loop.
    std::function<void(ByteView)> onData;
    /// The client closed the connection.
    std::function<void()> onClosed;

    const std::string& host() const { return host_; }
    int port() const { return port_; }
    bool isOpen() const { return isOpen_; }

    /// Each call arrives as one chunk.
    void send(ByteView bytes);
    /// What the client has written since the last call.
    Bytes takeReceived() { return std::exchange(received_, {}); }

    void close();
    void failWithIoError();
    void failWithSecurityError();

private:
    friend class MemoryNetwork;
    friend class MemorySocket;

    bool notify();
    void end(std::function<void(MemorySocket&)> raise);

    std::string host_;
    int port_;
    Weak<MemorySocket> client_;
    Bytes received_;
    bool isOpen_ = true;
    bool isCloseUntold_ = false;
};

/// Accepts every connection that it was not told to refuse. Several clients may share one.
class MemoryNetwork : public Tcp {
public:
    /// Called with each new connection, before the client hears that it is connected.
    std::function<void(const Ref<TcpPeer>&)> onAccept;
    /// Called whenever the clients have had a turn, before the peers' handlers run.
    std::function<void()> onPump;
    /// Connecting to these fails with an input/output error.
    std::set<int> refusedPorts;
    bool refusesAll = false;

    /// Every connection that was accepted, oldest first.
    const std::vector<Ref<TcpPeer>>& peers() const { return peers_; }
    /// The newest open connection to a port, or none.
    Ref<TcpPeer> peerAt(int port) const;
    /// How often a client tried to connect, refused or not.
    int attempts() const { return attempts_; }

    /// Runs the peers' handlers. Returns whether any ran.
    bool pump();

    Ref<TcpSocket> createSocket() override;

private:
    friend class MemorySocket;

    Ref<TcpPeer> accept(const std::string& host, int port, MemorySocket& client);

    std::vector<Ref<TcpPeer>> peers_;
    int attempts_ = 0;
};

} // namespace korivan::test
