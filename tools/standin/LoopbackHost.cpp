/*
 * Puts a `GameServer` behind loopback TCP sockets. The constructor binds the ports on the caller's
 * thread and then starts the one thread that makes the server, accepts clients, steps the clock
 * and ends the server. Bytes read from a socket go into the server, and what it sends comes back
 * through the callbacks handed over at `accept`. From then on sockets and server are touched by
 * handlers of a single `io_context`, which is why nothing here is locked; another thread gets in
 * by posting work to that context.
 */
#include "standin/LoopbackHost.hpp"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <future>
#include <list>
#include <thread>

namespace korivan::standin {
namespace {

using asio::ip::tcp;
using std::chrono::milliseconds;

constexpr int kSidePortStep = 100;
constexpr int kFirstPortTried = 8777;
/// A line's port travels as a signed 16-bit number.
constexpr int kHighestPort = 32767;
constexpr milliseconds kClockStep(20);

std::int64_t wallTime() {
    return std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// One client's socket. Its pending operations keep it alive.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(tcp::socket socket, GameServer& server, Site site)
        : socket_(std::move(socket)), server_(server), site_(site) {}

    void start() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // The callbacks hold the peer as well, so it lives for as long as either is kept, even
        // with no operation pending. The id must be set before the first read, whose handler
        // passes it on.
        id_ = server_.accept({.write = [self = shared_from_this()](ByteView bytes) { self->write(bytes); },
                              .close = [self = shared_from_this()] { self->closeWhenSent(); },
                              .site = site_});
        read();
    }

private:
    void read() {
        socket_.async_read_some(asio::buffer(incoming_),
                                [this, self = shared_from_this()](asio::error_code error, std::size_t count) {
                                    if (error) {
                                        // An error, the client's end of stream included, starts no
                                        // further read, so the read's hold on the peer ends here.
                                        server_.drop(id_);
                                        return;
                                    }
                                    // The bytes lie in `incoming_`, which the next read
                                    // overwrites, so the server gets them before `read` is called
                                    // again.
                                    server_.receive(id_, {incoming_.data(), count});
                                    read();
                                });
    }

    void write(ByteView bytes) {
        queued_.insert(queued_.end(), bytes.begin(), bytes.end());
        flush();
    }

    void closeWhenSent() {
        isClosing_ = true;
        flush();
    }

    void flush() {
        // Only one `async_write` may run on a socket at a time, and its buffer must stay put.
        // Bytes written meanwhile gather in `queued_` and leave together when the handler calls
        // `flush` again.
        if (!sending_.empty()) {
            return;
        }
        if (!queued_.empty()) {
            sending_.swap(queued_);
            asio::async_write(socket_, asio::buffer(sending_),
                              [this, self = shared_from_this()](asio::error_code, std::size_t) {
                                  sending_.clear();
                                  flush();
                              });
        } else if (isClosing_) {
            // Reached only when both buffers are empty, so a close never cuts off queued bytes.
            // Reading goes on until the client closes its side too.
            asio::error_code ignored;
            socket_.shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    tcp::socket socket_;
    GameServer& server_;
    Site site_;
    ConnectionId id_ = 0;
    std::array<std::uint8_t, 16384> incoming_{};
    Bytes sending_;
    Bytes queued_;
    bool isClosing_ = false;
};

} // namespace

struct LoopbackHost::Parts {
    struct Listener {
        tcp::acceptor acceptor;
        Site site;
    };

    // Declared first because the clock and the acceptors are built on it and must be destroyed
    // before it.
    asio::io_context context;
    asio::steady_timer clock{context};
    std::list<Listener> listeners;
    std::optional<GameServer> server;
    std::thread thread;
    int port = 0;
    int eventPort = 0;

    // All three ports or none: when one bind throws, the acceptors already in `trio` close as it
    // goes out of scope.
    bool listenAt(int mainPort, Site site) {
        std::list<Listener> trio;
        try {
            for (const int below : {0, kSidePortStep, 2 * kSidePortStep}) {
                const auto number = static_cast<std::uint16_t>(mainPort - below);
                trio.push_back(
                    {tcp::acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), number)), site});
            }
        } catch (const std::system_error&) {
            return false;
        }
        // Splicing moves list nodes, not elements, and `acceptOn` relies on references to
        // listeners staying good.
        listeners.splice(listeners.end(), trio);
        return true;
    }

    /// The first main port from the wanted one on at which the site can listen, with its side ports.
    int listen(int wantedPort, Site site) {
        // A wanted port is tried once, as first and last are then equal. Port 0 tries 8777, 8778
        // and on up to 32767.
        const int last = wantedPort == 0 ? kHighestPort : std::min(wantedPort, kHighestPort);
        for (int candidate = wantedPort == 0 ? kFirstPortTried : wantedPort; candidate <= last; ++candidate) {
            if (listenAt(candidate, site)) {
                return candidate;
            }
        }
        throw std::runtime_error(
            fmt::format("cannot listen at port {} and 100 and 200 below it", wantedPort));
    }

    void acceptOn(Listener& listener) {
        listener.acceptor.async_accept([this, &listener](asio::error_code error, tcp::socket socket) {
            if (!error) {
                std::make_shared<Peer>(std::move(socket), *server, listener.site)->start();
            }
            acceptOn(listener);
        });
    }

    void keepTime() {
        server->advanceTo(wallTime());
        clock.expires_after(kClockStep);
        clock.async_wait([this](asio::error_code) { keepTime(); });
    }

    /// The server is made and ended here, because counted objects never change threads.
    void serve(const ServerSettings& settings) {
        server.emplace(settings, wallTime());
        for (Listener& listener : listeners) {
            acceptOn(listener);
        }
        keepTime();
        context.run();
        server.reset();
    }
};

LoopbackHost::LoopbackHost(ServerSettings settings) : parts_(std::make_unique<Parts>()) {
    const int wantedEventPort = settings.port == 0 ? 0 : settings.eventPort;
    settings.port = parts_->port = parts_->listen(settings.port, Site::kHome);
    settings.eventPort = parts_->eventPort = parts_->listen(wantedEventPort, Site::kEvent);
    // Started last, so a failed bind throws to the caller before a thread exists, and the port
    // numbers no longer change.
    parts_->thread = std::thread([parts = parts_.get(), settings] { parts->serve(settings); });
}

LoopbackHost::~LoopbackHost() {
    parts_->context.stop();
    parts_->thread.join();
}

int LoopbackHost::port() const {
    return parts_->port;
}

int LoopbackHost::eventPort() const {
    return parts_->eventPort;
}

// Waiting keeps the captured references alive, and `get` rethrows what `work` threw. Work posted
// early waits until `run`, when the server exists. Called on the server's own thread, this would
// wait for itself forever.
void LoopbackHost::call(const std::function<void(GameServer&)>& work) {
    const auto task = std::make_shared<std::packaged_task<void()>>([&] { work(*parts_->server); });
    std::future<void> done = task->get_future();
    asio::post(parts_->context, [task] { (*task)(); });
    done.get();
}

} // namespace korivan::standin
