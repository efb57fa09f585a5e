#include "journey/LoopbackWire.hpp"

#include "harness/HeadlessClient.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"
#include "standin/GameServer.hpp"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <system_error>

namespace korivan::test {
namespace {

// This is real time, measured apart from the frozen clock, and it matters only when a connection
// hangs.
constexpr std::chrono::seconds kPatience(60);

int checked(int result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), "a loopback socket");
    }
    return result;
}

/// Listens at a free port for as long as it lives.
class Listener {
public:
    Listener() : handle_(checked(socket(AF_INET, SOCK_STREAM, 0))) {
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* const address = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        // The port in address_ is still zero, so the system picks a free one. getsockname then
        // writes it back for port() to read.
        checked(bind(handle_, address, size));
        checked(listen(handle_, 1));
        checked(getsockname(handle_, address, &size));
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { close(handle_); }

    int port() const { return ntohs(address_.sin_port); }

    int takeConnection() const {
        // Connect calls this once the client's end is connected, so a connection is already queued
        // and accept does not block.
        const int connection = checked(accept(handle_, nullptr, nullptr));
        const int on = 1;
        checked(setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
        return connection;
    }

private:
    int handle_;
    sockaddr_in address_{};
};

} // namespace

/// One connection, with both of its sockets.
class LoopbackWire::Line : public Object {
public:
    Line(LoopbackWire& wire, const Ref<TcpPeer>& peer) : wire_(wire), peer_(peer) {
        // The sockets come first, because the server may write as soon as it accepts. The peer's
        // hooks come last, when id_ is known.
        connect();
        id_ = wire_.server_.accept({.write = [this](ByteView bytes) { carryToClient(bytes); },
                                    .close = [this] { closeServerEnd(); },
                                    .site = wire_.server_.siteAt(peer->port())});
        peer_->onData = [this](ByteView bytes) { carryToServer(bytes); };
        peer_->onClosed = [this] { hangUp(); };
    }

    void reset() {
        if (serverEnd_ >= 0) {
            // A linger time of zero makes the later close send a reset instead of an orderly end,
            // so it is set before the drop.
            const linger atOnce{.l_onoff = 1, .l_linger = 0};
            checked(setsockopt(serverEnd_, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce));
            wire_.server_.drop(id_);
        }
    }

    void release() {
        // The hooks go first, so that hanging up can't call back into this line.
        peer_->onData = nullptr;
        peer_->onClosed = nullptr;
        hangUp();
    }

private:
    void connect() {
        const Instances::Scope scope(wire_.device_);
        const Listener listener;
        clientEnd_ = Instances::require<Tcp>().createSocket();
        clientEnd_->addEventListener(TcpSocket::DATA, this, &Line::onClientData);
        clientEnd_->addEventListener(TcpSocket::CLOSED_BY_PEER, this, [this] { peer_->close(); });
        clientEnd_->addEventListener(TcpSocket::IO_ERROR, this, [this] { peer_->failWithIoError(); });
        clientEnd_->connect("127.0.0.1", listener.port());
        await([this] { return clientEnd_->connected(); });
        serverEnd_ = listener.takeConnection();
    }

    void carryToServer(ByteView bytes) {
        if (serverEnd_ < 0) {
            return;
        }
        clientEnd_->write(bytes);
        Bytes arrived;
        // A failed or empty read counts as zero bytes and the loop steps on. For example, 5000
        // bytes may come as 4096 and then 904.
        await([&] {
            std::array<std::uint8_t, 4096> chunk{};
            const ssize_t count = recv(serverEnd_, chunk.data(), chunk.size(), MSG_DONTWAIT);
            arrived.insert(arrived.end(), chunk.begin(), chunk.begin() + std::max<ssize_t>(count, 0));
            return arrived.size() == bytes.size();
        });
        wire_.server_.receive(id_, arrived);
    }

    void carryToClient(ByteView bytes) {
        awaitedBytes_ = bytes.size();
        // The view shrinks by what the system takes, and awaitedBytes_ by what the client gets. Of
        // 10,000 bytes a first send may take 6000; the wait ends when all 10,000 have arrived. A
        // blocking send could hang, since the reader runs on this same thread.
        await([&] {
            const ssize_t count = send(serverEnd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            bytes = bytes.subspan(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            return awaitedBytes_ == 0;
        });
    }

    void onClientData(const Bytes& chunk) {
        awaitedBytes_ -= chunk.size();
        peer_->send(chunk);
    }

    void closeServerEnd() {
        // The handle is -1 before the wait begins, so bytes that the client still sends are
        // dropped.
        close(std::exchange(serverEnd_, -1));
        await([this] { return !clientEnd_->connected(); });
    }

    void hangUp() {
        {
            const Instances::Scope scope(wire_.device_);
            clientEnd_->close();
        }
        wire_.server_.drop(id_);
    }

    void await(const std::function<bool()>& condition) const {
        const Instances::Scope scope(wire_.device_);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the loopback connection is stuck");
            }
            Loop::getInstance().step();
        }
    }

    LoopbackWire& wire_;
    Ref<TcpPeer> peer_;
    Ref<TcpSocket> clientEnd_;
    int serverEnd_ = -1;
    standin::ConnectionId id_ = 0;
    std::size_t awaitedBytes_ = 0;
};

LoopbackWire::LoopbackWire(HeadlessClient& client, standin::GameServer& server)
    : network_(client.network), server_(server) {
    // The clock and the TCP are set before the client is made current, because connect looks for
    // Tcp among the device's instances.
    Clock::getInstance().freeze(kStartTime, kUtcOffsetMinutes);
    Instances::provide<Tcp>(device::openTcp());
    clientStaysCurrent_.emplace(client.instances());
    network_.onAccept = [this](const Ref<TcpPeer>& peer) { lines_.push_back(make<Line>(*this, peer)); };
}

LoopbackWire::~LoopbackWire() {
    network_.onAccept = nullptr;
    for (const Ref<Line>& line : lines_) {
        line->release();
    }
}

void LoopbackWire::cut() {
    for (const Ref<Line>& line : lines_) {
        line->reset();
    }
}

} // namespace korivan::test
