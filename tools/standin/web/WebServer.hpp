/// Serves the stand-in's web API on the loopback address, on threads of its own.
#pragma once

#include <memory>
#include <string>

namespace korivan::standin {

class WebApi;

///     WebServer web;
///     WebApi api(accounts, {.gamePort = port, .webHost = web.host()});
///     web.serve(api);
class WebServer {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit WebServer(int port = 0);
    ~WebServer();

    int port() const;
    /// "127.0.0.1:<port>", and the same as the client's `--web-api`.
    std::string host() const;
    std::string baseUrl() const { return "http://" + host() + "/"; }

    /// Returns once requests are taken. The API must last until `stop`, which the destructor also does.
    void serve(WebApi& api);
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace korivan::standin
