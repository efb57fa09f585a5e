/// TCP client connections: `Instances::require<Tcp>().createSocket()`.
#pragma once

#include <cstdint>
#include <string>

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "base/bytes.hpp"

namespace korivan {

/// Its events come from the loop, never from inside one of its methods. Dropping it closes it.
class TcpSocket : public EventDispatcher {
public:
    static constexpr Event<> CONNECTED{"tcpConnected"};
    static constexpr Event<Bytes> DATA{"tcpData"};
    /// After each of these three the socket is closed. The errors carry their reason.
    static constexpr Event<> CLOSED_BY_PEER{"tcpClosedByPeer"};
    static constexpr Event<std::string> IO_ERROR{"tcpIoError"};
    /// The device does not allow the connection, or the port is none.
    static constexpr Event<std::string> SECURITY_ERROR{"tcpSecurityError"};

    /// First closes whatever connection it has or is making.
    virtual void connect(const std::string& host, int port) = 0;
    /// Sends at once, in order. Ignored unless connected.
    virtual void write(ByteView bytes) = 0;
    /// Raises nothing, now or later.
    virtual void close() = 0;
    virtual bool connected() const = 0;
};

class Tcp : public Object {
public:
    virtual Ref<TcpSocket> createSocket() = 0;
};

} // namespace korivan
