/// Serves HTTP on the loopback address, on threads of its own.
#pragma once

#include "platform/Http.hpp"

#include <functional>
#include <memory>

namespace korivan::standin {

class WebServer {
public:
    /// Gets the path as the URL, and the query or form as the fields. Several calls may run at once.
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit WebServer(int port = 0);
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;
    ~WebServer();

    /// "127.0.0.1:<port>", and the same as the client's `--web-api`.
    std::string host() const;
    std::string baseUrl() const { return "http://" + host() + "/"; }

    /// Returns once requests are taken. Whatever the responder uses must last until `stop`, which the
    /// destructor also does.
    void serve(Responder responder);
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace korivan::standin
