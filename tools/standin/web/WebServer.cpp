/*
 * Puts a responder behind an HTTP server that listens on loopback alone. The constructor binds the
 * port, so the address is known and a failure is thrown before any request is taken; `serve` then
 * starts the listening thread, and `stop` ends and joins it.
 */
#include "standin/web/WebServer.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace korivan::standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// A connection that the client keeps open holds up the end of the program for this long.
constexpr int kKeepAliveSeconds = 1;

// Everything but a POST is passed on as a GET.
HttpRequest translate(const httplib::Request& request) {
    return {.url = request.path,
            .method = request.method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get,
            .fields = FormFields(request.params.begin(), request.params.end())};
}

} // namespace

struct WebServer::Parts {
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

WebServer::WebServer(int port) : parts_(std::make_unique<Parts>()) {
    httplib::Server& server = parts_->server;
    server.set_keep_alive_timeout(kKeepAliveSeconds);
    // The library's own options would let two servers share a port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (port == 0) {
        parts_->port = server.bind_to_any_port(kLoopback);
    } else if (server.bind_to_port(kLoopback, port)) {
        parts_->port = port;
    }
    // Covers both ways to fail: no free port gives a negative number, and a refused fixed port
    // leaves the initial 0.
    if (parts_->port <= 0) {
        throw std::runtime_error(fmt::format("the web API cannot listen on port {}", port));
    }
}

WebServer::~WebServer() {
    stop();
}

std::string WebServer::host() const {
    return fmt::format("{}:{}", kLoopback, parts_->port);
}

void WebServer::serve(Responder responder) {
    const auto handler = [respond = std::move(responder)](const httplib::Request& request,
                                                          httplib::Response& out) {
        const HttpResponse response = respond(translate(request));
        out.status = response.status;
        out.set_content(std::string(asText(response.body)), "text/html; charset=utf-8");
    };
    httplib::Server& server = parts_->server;
    server.Get(".*", handler).Post(".*", handler);
    parts_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Waits for the listener to run, so that the caller may announce the address and a `stop`
    // right afterwards finds something to end.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

void WebServer::stop() {
    // Without a running thread there is nothing to do, which lets the destructor call this again
    // after an explicit `stop`, or when `serve` was never called.
    if (parts_->thread.joinable()) {
        parts_->server.stop();
        parts_->thread.join();
    }
}

} // namespace korivan::standin
