/*
 * Carries TCP traffic between clients and test-held peers in memory. Connecting, data and endings
 * are queued on the client's socket as closures, and the loop runs them in order when it polls the
 * socket. The other way, written bytes land at once in the peer's buffer, and the test's handlers
 * get them only when the network is pumped. Open and closed states are kept on both ends and
 * change together in hanging up.
 */
#include "harness/MemoryNetwork.hpp"

#include "platform/Loop.hpp"

#include <deque>

namespace korivan::test {

class MemorySocket : public TcpSocket, public Poller {
public:
    using Happening = std::function<void(MemorySocket&)>;

    explicit MemorySocket(MemoryNetwork& network) : network_(&network) {
        Loop::getInstance().addPoller(this);
    }
    ~MemorySocket() override { hangUp(); }

    void connect(const std::string& host, int port) override {
        // Hanging up first drops all that is still queued, so a second connect before the next
        // poll replaces the first attempt, which is then never counted.
        close();
        expect([host, port](MemorySocket& socket) { socket.establish(host, port); });
    }

    void write(ByteView bytes) override {
        // A connected socket has a peer, as both are set in establishing and cleared in hanging
        // up. Bytes written before that, or after the peer ended, are dropped.
        if (connected_ && peer_->isOpen()) {
            peer_->received_.insert(peer_->received_.end(), bytes.begin(), bytes.end());
        }
    }

    void close() override { hangUp(); }
    bool connected() const override { return connected_; }
    bool isBusy() const override { return !coming_.empty(); }

    void poll() override {
        // Each closure leaves the queue before it runs, because it may close the socket, which
        // clears the queue, or add more, which this same loop still runs.
        while (!coming_.empty()) {
            const Happening happening = std::move(coming_.front());
            coming_.pop_front();
            happening(*this);
        }
    }

    void expect(Happening happening) { coming_.push_back(std::move(happening)); }

private:
    void establish(const std::string& host, int port) {
        peer_ = network_->accept(host, port, *this);
        connected_ = peer_ != nullptr;
        if (connected_) {
            if (network_->onAccept) {
                network_->onAccept(peer_);
            }
            dispatchEvent(CONNECTED);
        } else {
            dispatchEvent(IO_ERROR, "connection refused");
        }
    }

    // The peer is told of the closing only if it was still open, so an end that the server itself
    // caused never raises `onClosed`. A second call finds no peer and does nothing.
    void hangUp() {
        connected_ = false;
        coming_.clear();
        if (const Ref<TcpPeer> peer = std::exchange(peer_, nullptr)) {
            peer->isCloseUntold_ = std::exchange(peer->isOpen_, false);
        }
    }

    Weak<MemoryNetwork> network_;
    Ref<TcpPeer> peer_;
    std::deque<Happening> coming_;
    bool connected_ = false;
};

TcpPeer::TcpPeer(std::string host, int port, MemorySocket& client)
    : host_(std::move(host)), port_(port), client_(&client) {}

void TcpPeer::send(ByteView bytes) {
    if (isOpen_) {
        client_->expect([chunk = Bytes(bytes.begin(), bytes.end())](MemorySocket& socket) {
            socket.dispatchEvent(TcpSocket::DATA, chunk);
        });
    }
}

void TcpPeer::close() {
    end([](MemorySocket& socket) { socket.dispatchEvent(TcpSocket::CLOSED_BY_PEER); });
}

void TcpPeer::failWithIoError() {
    end([](MemorySocket& socket) { socket.dispatchEvent(TcpSocket::IO_ERROR, "connection reset"); });
}

void TcpPeer::failWithSecurityError() {
    end([](MemorySocket& socket) { socket.dispatchEvent(TcpSocket::SECURITY_ERROR, "not permitted"); });
}

// The peer counts as closed at once, while the client still gets the chunks queued earlier. The
// socket closes before the event is raised, so a listener that reconnects keeps its new attempt in
// the queue.
void TcpPeer::end(std::function<void(MemorySocket&)> raise) {
    if (std::exchange(isOpen_, false)) {
        client_->expect([raise = std::move(raise)](MemorySocket& socket) {
            socket.close();
            raise(socket);
        });
    }
}

bool TcpPeer::notify() {
    // Data goes before the closing, so last words are heard. Without a handler the bytes and the
    // untold closing stay until one is set.
    const bool hasData = onData && !received_.empty();
    if (hasData) {
        onData(takeReceived());
    }
    const bool hasClosed = onClosed && std::exchange(isCloseUntold_, false);
    if (hasClosed) {
        onClosed();
    }
    return hasData || hasClosed;
}

Ref<TcpPeer> MemoryNetwork::peerAt(int port) const {
    const auto found = std::find_if(peers_.rbegin(), peers_.rend(), [port](const Ref<TcpPeer>& peer) {
        return peer->isOpen() && peer->port() == port;
    });
    return found == peers_.rend() ? nullptr : *found;
}

bool MemoryNetwork::pump() {
    if (onPump) {
        onPump();
    }
    bool isBusy = false;
    for (const Ref<TcpPeer>& peer : peers_) {
        // The call stands on the left of the `||` so that every peer gets its turn, even after one
        // was busy.
        isBusy = peer->notify() || isBusy;
    }
    return isBusy;
}

Ref<TcpSocket> MemoryNetwork::createSocket() {
    return make<MemorySocket>(*this);
}

Ref<TcpPeer> MemoryNetwork::accept(const std::string& host, int port, MemorySocket& client) {
    ++attempts_;
    if (refusesAll || refusedPorts.contains(port)) {
        return nullptr;
    }
    return peers_.emplace_back(make<TcpPeer>(host, port, client));
}

} // namespace korivan::test
