/// What the stand-in answers to one request, for tests of what the server itself makes up.
#pragma once

#include "harness/HeadlessClient.hpp"
#include "net/CustomSocket.hpp"

#include <optional>

namespace korivan::test {

/// Sends the request from `client`, which stands in the world, and keeps the reply that comes back under the
/// same command. The client's own listeners hear it too.
template <class Reply>
std::optional<Reply> standInAnswer(HeadlessClient& client, int command, RecordView request = {}) {
    std::optional<Reply> answer;
    const Ref<Object> ear = make<Object>();
    CustomSocket& socket = CustomSocket::getInstance();
    const ListenerHandle handle =
        socket.addCmdListener(command, ear, [&answer](const Reply& reply) { answer = reply; });
    socket.sendMessage(command, request);
    client.settle();
    socket.removeCmdListener(command, handle);
    return answer;
}

} // namespace korivan::test
