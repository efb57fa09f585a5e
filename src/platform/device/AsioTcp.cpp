#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>
#include <limits>

namespace korivan::device {
namespace {

using asio::ip::tcp;

constexpr int kConnectTimeout = 20'000;
/// A peer that never stops sending must not keep frames from being drawn.
constexpr int kHandlersPerPoll = 256;
/// How long after the client last connected or sent the loop still naps briefly, so that the replies, and
/// whatever they lead to, are read at once.
constexpr std::int64_t kAwaitingMilliseconds = 1000;

class AsioTcp : public Tcp, public Poller {
public:
    asio::io_context context;

    AsioTcp() { Loop::getInstance().addPoller(this); }

    Ref<TcpSocket> createSocket() override;

    void poll() override {
        context.restart();
        int handled = 0;
        while (handled < kHandlersPerPoll && context.poll_one() > 0) {
            ++handled;
        }
        if (handled == kHandlersPerPoll) {
            // More is waiting.
            noteOutgoing();
        }
        hasWork_ = !context.stopped();
    }

    /// Once the client has long sent nothing, the loop sleeps until the next frame, at which whatever a
    /// server sent of itself in the meantime is read before it is drawn. Waking every few milliseconds to
    /// look would cost a sixth of an idle client's time.
    bool isBusy() const override {
        return hasWork_ && Clock::getInstance().now() - lastOutgoingAt_ < kAwaitingMilliseconds;
    }

    void noteOutgoing() { lastOutgoingAt_ = Clock::getInstance().now(); }

private:
    bool hasWork_ = false;
    std::int64_t lastOutgoingAt_ = 0;
};

/// One attempt and its connection. Pending operations share it, so their buffers outlive a close.
struct Link {
    explicit Link(asio::io_context& context) : resolver(context), socket(context) {}

    tcp::resolver resolver;
    tcp::socket socket;
    std::array<std::uint8_t, 65536> incoming{};
    Bytes sending;
    Bytes queued;
    bool isConnected = false;
};

class AsioSocket : public TcpSocket {
public:
    explicit AsioSocket(AsioTcp& service) : service_(&service) {}
    ~AsioSocket() override { drop(); }

    void connect(const std::string& host, int port) override {
        drop();
        service_->noteOutgoing();
        link_ = std::make_shared<Link>(service_->context);
        if (port < 1 || port > std::numeric_limits<std::uint16_t>::max()) {
            failAfter(0, asio::error::access_denied);
            return;
        }
        failAfter(kConnectTimeout, asio::error::timed_out);
        link_->resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                      then(&AsioSocket::onResolved));
    }

    void write(ByteView bytes) override {
        if (connected()) {
            service_->noteOutgoing();
            link_->queued.insert(link_->queued.end(), bytes.begin(), bytes.end());
            sendQueued();
        }
    }

    void close() override { drop(); }
    bool connected() const override { return link_ && link_->isConnected; }

private:
    /// A completion handler that goes on with `next`, unless the operation failed or its link was dropped.
    template <class Result>
    std::function<void(const asio::error_code&, Result)> then(void (AsioSocket::*next)(Result)) {
        return [weak = Weak(this), link = link_, next](const asio::error_code& error, Result result) {
            const Ref<AsioSocket> self = weak.lock();
            if (!self || self->link_ != link) {
                return;
            }
            if (error) {
                self->fail(error);
            } else {
                (self.get()->*next)(result);
            }
        };
    }

    void failAfter(int milliseconds, asio::error_code error) {
        const Callback<> giveUp(this, [this, error] { fail(error); });
        deadline_ = Loop::getInstance().delay(milliseconds, Callback<>::untied(giveUp));
    }

    void cancelDeadline() const {
        if (Loop* loop = Loop::existing()) {
            loop->cancel(deadline_);
        }
    }

    void onResolved(const tcp::resolver::results_type& addresses) {
        asio::async_connect(link_->socket, addresses, then(&AsioSocket::onConnected));
    }

    void onConnected(const tcp::endpoint& /*address*/) {
        cancelDeadline();
        asio::error_code ignored;
        link_->socket.set_option(tcp::no_delay(true), ignored);
        link_->socket.set_option(tcp::socket::keep_alive(true), ignored);
        link_->socket.non_blocking(true, ignored);
        link_->isConnected = true;
        receive();
        dispatchEvent(CONNECTED);
    }

    void receive() {
        link_->socket.async_read_some(asio::buffer(link_->incoming), then(&AsioSocket::onReceived));
    }

    void onReceived(std::size_t count) {
        const Bytes chunk(link_->incoming.data(), link_->incoming.data() + count);
        receive();
        dispatchEvent(DATA, chunk);
    }

    void sendQueued() {
        if (!link_->sending.empty()) {
            return;
        }
        // What the system takes now is on its way even if the client closes or quits right after. An error
        // comes again from the write below.
        asio::error_code ignored;
        const std::size_t taken = link_->socket.write_some(asio::buffer(link_->queued), ignored);
        link_->sending.assign(link_->queued.data() + taken, link_->queued.data() + link_->queued.size());
        link_->queued.clear();
        if (!link_->sending.empty()) {
            asio::async_write(link_->socket, asio::buffer(link_->sending), then(&AsioSocket::onSent));
        }
    }

    void onSent(std::size_t /*count*/) {
        link_->sending.clear();
        sendQueued();
    }

    void fail(const asio::error_code& error) {
        drop();
        if (error == asio::error::eof) {
            dispatchEvent(CLOSED_BY_PEER);
        } else if (error == asio::error::access_denied || error == asio::error::no_permission) {
            dispatchEvent(SECURITY_ERROR, error.message());
        } else {
            dispatchEvent(IO_ERROR, error.message());
        }
    }

    void drop() {
        cancelDeadline();
        if (const std::shared_ptr<Link> link = std::exchange(link_, nullptr)) {
            asio::error_code ignored;
            link->resolver.cancel();
            link->socket.close(ignored);
        }
    }

    Ref<AsioTcp> service_;
    std::shared_ptr<Link> link_;
    DelayId deadline_ = 0;
};

Ref<TcpSocket> AsioTcp::createSocket() {
    return make<AsioSocket>(*this);
}

} // namespace

Ref<Tcp> openTcp() {
    return make<AsioTcp>();
}

} // namespace korivan::device
