/// The bus event with which a connection reports its failure to the socket facade.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct SocketError {
    static constexpr int kClosedByPeer = 1;
    /// A failed connect and an unreadable stream count as these too.
    static constexpr int kInputOutput = 2;
    /// The device would not allow the connection.
    static constexpr int kSecurity = 3;

    int code = 0;
    int socketSN = 0;
};

namespace EventName {
inline constexpr Event<SocketError> SOCKET_ERROR{"socket_error"};
} // namespace EventName

} // namespace korivan
