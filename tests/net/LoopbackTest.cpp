#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "harness/ClientTest.hpp"
#include "harness/hex.hpp"
#include "net/CustomSingleSocket.hpp"
#include "net/CustomSocket.hpp"
#include "net/ReplyRegistration.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

constexpr const char* kLoopback = "127.0.0.1";

struct Numbers {
    std::vector<int> a_list;
};
KORIVAN_RECORD(Numbers, a_list);
// Ties command 65010, FDF2 on the wire, to Numbers, so that the listener below receives a decoded
// record.
KORIVAN_REPLY(65010, Numbers);

/// Steps the client while the operating system does its part. Throws if that never happens.
void stepUntil(const std::function<bool()>& condition) {
    // Each failed turn sleeps 1 ms in poll, so giving up takes at least 20 seconds.
    constexpr int kPatience = 20'000;
    for (int turn = 0; turn < kPatience; ++turn) {
        // The step comes before the check, so the client gets a turn even when the condition
        // already holds. Sending byte by byte relies on this.
        Loop::getInstance().step();
        if (condition()) {
            return;
        }
        ::poll(nullptr, 0, 1);
    }
    throw std::runtime_error("nothing came over the loopback");
}

/// A listening port that serves one connection at a time.
class Port {
public:
    Port() = default;
    // A copy would close the same descriptors a second time.
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    ~Port() { shutDown(); }

    /// 0 takes any free port. Returns the port, or 0 if it is taken.
    int listen(int port) {
        // Closes what an earlier call opened, so the method can be called again and again in
        // search of a free port.
        shutDown();
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // getsockname overwrites address with the port really bound, which is the only way to
        // learn it when 0 was asked for.
        const bool isOpen = ::bind(listener_, generic, size) == 0 && ::listen(listener_, 1) == 0 &&
                            ::getsockname(listener_, generic, &size) == 0;
        return isOpen ? ntohs(address.sin_port) : 0;
    }

    void accept() {
        hangUp();
        // The listener does not block: accept4 gives -1 until the client's connection is there,
        // and client_ then stays "no connection".
        stepUntil([&] { return (client_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; });
        // Small writes go out at once instead of being gathered, which the test of single bytes
        // needs.
        const int on = 1;
        ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void send(ByteView bytes) const {
        // The lambda shortens this method's own view by what was taken. A full send buffer gives
        // -1, counted as 0, and the rest is tried again after the client has had a turn to read.
        stepUntil([&] {
            const ssize_t sent = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            bytes = bytes.subspan(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
            return bytes.empty();
        });
    }

    void expect(std::string_view digits) const {
        const Bytes expected = hex(digits);
        // Takes exactly as many bytes as are expected, so later ones wait for the next call. Too
        // few bytes, or a closed connection, end in stepUntil's exception and not in a mismatch.
        Bytes received(expected.size());
        std::size_t filled = 0;
        stepUntil([&] {
            const ssize_t count = ::recv(client_, received.data() + filled, received.size() - filled, 0);
            filled += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
            return filled == received.size();
        });
        EXPECT_EQ(received, expected);
    }

    void hangUp() { release(client_); }
    void shutDown() {
        release(client_);
        release(listener_);
    }

private:
    // Takes the member by reference and sets it to -1, so releasing twice does nothing the second
    // time.
    static void release(int& descriptor) {
        if (descriptor >= 0) {
            ::close(std::exchange(descriptor, -1));
        }
    }

    int listener_ = -1;
    int client_ = -1;
};

class RealSockets : public ClientTest {
public:
    RealSockets() {
        // The real sockets have to be in place before start opens the main connection.
        Instances::provide<Tcp>(device::openTcp());
        int port = 0;
        // The side ports lie at fixed distances below the main one: with 40000 for main, scene is
        // 39900 and chat 39800. If either is taken, the search begins again with another main
        // port.
        do {
            port = mainPort.listen(0);
        } while (port != 0 && (scenePort.listen(port - 100) == 0 || chatPort.listen(port - 200) == 0));

        auto& config = ConfigManager::getInstance();
        config.ip = kLoopback;
        config.port = port;
        // Appears as 00001388 in the registration frames of the side connections.
        config.parameters.set("accid", 5000);
        socket.addCmdListener(65010, owner,
                              [this](const Numbers& reply) { sizes.push_back(reply.a_list.size()); });
        socket.start(kLoopback, port);
        mainPort.accept();
        stepUntil([&] { return socket.connected(); });
    }

    Port mainPort;
    Port scenePort;
    Port chatPort;
    CustomSocket& socket = CustomSocket::getInstance();
    Ref<Object> owner = make<Object>();
    std::vector<std::size_t> sizes;
};

TEST_F(RealSockets, CarryFramesThatComeByteByByteOrInManySegments) {
    socket.sendMessage(60000);
    mainPort.expect("00000006 EA60");

    // Twelve bytes: 4 of length, 2 of command, 2 for a count of one, 4 for the number 7.
    for (const std::uint8_t byte : hex("0000000C FDF2 0001 00000007")) {
        mainPort.send({&byte, 1});
    }
    Bytes large = hex("00040004 FDF2 FFFF");
    // 0x40004 is 262148, which is 8 bytes of length, command and count plus 65535 numbers of 4
    // bytes. resize fills these with zeros.
    large.resize(0x40004);
    mainPort.send(large);
    stepUntil([&] { return sizes.size() == 2; });
    EXPECT_THAT(sizes, ElementsAre(1, 65535));
}

TEST_F(RealSockets, SideConnectionsRegisterBeatAndFallBack) {
    socket.connectSubSocket();
    scenePort.accept();
    chatPort.accept();
    // Command 2718 is 10008; then come server 0, accid 5000 and the number of the connection, 2
    // for scene and 3 for chat.
    scenePort.expect("0000000D 2718 0000 00001388 02");
    chatPort.expect("0000000D 2718 0000 00001388 03");

    socket.sendMessage(10006);
    socket.sendMessage(12001);
    // 10006 goes out unchanged on the main connection, while each side connection carries 272E
    // with its own number. 12001, or 2EE1, takes the scene connection.
    mainPort.expect("00000006 2716");
    scenePort.expect("00000007 272E 02  00000006 2EE1");
    chatPort.expect("00000007 272E 03");

    chatPort.hangUp();
    // The loss of the chat connection is told on the main one with its number, 3, and 11010, or
    // 2B02, then travels there too.
    mainPort.expect("00000007 272F 03");
    socket.sendMessage(11010);
    mainPort.expect("00000006 2B02");
}

TEST_F(RealSockets, ALoginThatLosesItsServerInMidFrameTriesAgainAndFinallyGivesUp) {
    int failures = 0;
    GameDispatcher::getInstance().addEventListener(EventName::SOCKET_ERROR, owner, [&] { ++failures; });
    // The reconnect waits on Clock and not on real time, so it is brought about by moving the
    // clock once the failure was heard.
    const auto waitForRetry = [&](int count) {
        stepUntil([&] { return failures >= count; });
        Clock::getInstance().advance(2000);
    };

    // Seven bytes of a frame that announces twelve.
    mainPort.send(hex("0000000C FDF2 00"));
    mainPort.hangUp();
    waitForRetry(1);
    mainPort.accept();
    // A whole frame with an empty list. It decodes only if the seven bytes of the lost connection
    // were dropped.
    mainPort.send(hex("00000008 FDF2 0000"));
    stepUntil([&] { return !sizes.empty(); });
    EXPECT_THAT(sizes, ElementsAre(0));

    int reported = 0;
    socket.addEventListener(CustomSocket::ERROR, owner,
                            [&](const SocketError& error) { reported = error.code; });
    // Closes the listener as well, so after the lost connection, failure 2, the new attempts are
    // refused and make failures 3 to 5.
    mainPort.shutDown();
    for (int count = 2; count <= 5; ++count) {
        waitForRetry(count);
    }
    EXPECT_EQ(reported, SocketError::kInputOutput);
    EXPECT_EQ(socket.mainSocket().reconnectTimes, 4);
}

} // namespace
} // namespace korivan::test
