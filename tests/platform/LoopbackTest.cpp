/*
 * Runs the real TCP and HTTP devices against servers on this machine that the tests own. waitFor()
 * steps the client's loop in real time until a condition holds, while the client's clock moves
 * only when a test advances it. Listeners and callbacks append to the heard list, which is
 * compared whole, so a surplus event fails a test as surely as a missing one. The TCP server's
 * side runs on the test's own thread, the HTTP server on another.
 */
#include "harness/ClientTest.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"
#include "platform/device/devices.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace korivan::test {
namespace {

using testing::ElementsAre;

class LoopbackTest : public ClientTest {
protected:
    /// Real sockets need real time; the client's own clock stands still meanwhile.
    void waitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Loop::getInstance().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is evaluated once more even after success, so one with side effects must
        // bear an extra call.
        EXPECT_TRUE(condition());
    }
    void waitToHear(std::size_t count) {
        waitFor([&] { return heard.size() >= count; });
    }

    Ref<Object> ear = make<Object>();
    std::vector<std::string> heard;
};

class RealTcpTest : public LoopbackTest {
protected:
    RealTcpTest() {
        // The port is left at 0, so the system picks a free one, which getsockname() reads back.
        // The listener is only bound here: until establish() calls listen(), a connection to it is
        // refused, and the failure test relies on that.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);

        client->addEventListener(TcpSocket::CONNECTED, ear, [this] { heard.emplace_back("connected"); });
        client->addEventListener(TcpSocket::DATA, ear,
                                 [this](const Bytes& data) { heard.emplace_back(asText(data)); });
        client->addEventListener(TcpSocket::CLOSED_BY_PEER, ear, [this] { heard.emplace_back("closed"); });
        client->addEventListener(TcpSocket::IO_ERROR, ear, [this] { heard.emplace_back("io"); });
        client->addEventListener(TcpSocket::SECURITY_ERROR, ear, [this] { heard.emplace_back("security"); });
    }
    ~RealTcpTest() override { close(listener); }

    /// Returns the server's end.
    int establish() {
        // A second listen() on the same socket is harmless. The system completes connections from
        // the backlog, so the client can be connected before accept() is called on this same
        // thread.
        listen(listener, 4);
        client->connect("localhost", port);
        waitFor([this] { return client->connected(); });
        return accept(listener, nullptr, nullptr);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    Ref<TcpSocket> client = device::openTcp()->createSocket();
};

TEST_F(RealTcpTest, CarriesMoreThanTheSystemBuffersInOrderAndHearsThePeerLeave) {
    const int server = establish();
    const std::string sent = std::string(8 << 20, 'a') + "end";
    client->write(asBytes(sent.substr(0, sent.size() - 3)));
    client->write(asBytes("end"));
    std::string received;
    std::vector<char> chunk(1 << 20);
    waitFor([&] {
        // Reading without waiting lets waitFor() go on stepping the loop that sends the rest; a
        // blocking recv() could hang this thread. With nothing to read the count is -1, which must
        // become 0 before the cast to an unsigned size.
        const ssize_t count = recv(server, chunk.data(), chunk.size(), MSG_DONTWAIT);
        received.append(chunk.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        return received.size() == sent.size();
    });
    // Comparing to a bool keeps 8 MiB of text out of the failure message.
    EXPECT_TRUE(received == sent);

    send(server, "bye", 3, 0);
    close(server);
    waitToHear(3);
    EXPECT_THAT(heard, ElementsAre("connected", "bye", "closed"));
    EXPECT_FALSE(client->connected());
}

TEST_F(RealTcpTest, TheLoopNapsBrieflyOnlyWhileRepliesMayBeOnTheirWay) {
    const int server = establish();
    EXPECT_TRUE(Loop::getInstance().hasBusyPoller()) << "just connected";
    // The busy time lasts 1000 ms of the client's clock after connecting or writing: 999 is still
    // inside it, 1000 is not.
    Clock::getInstance().advance(1000);
    EXPECT_FALSE(Loop::getInstance().hasBusyPoller());

    // What a server sends of itself is read at the next frame.
    send(server, "news", 4, 0);
    waitToHear(2);
    EXPECT_FALSE(Loop::getInstance().hasBusyPoller());

    client->write(asBytes("ask"));
    EXPECT_TRUE(Loop::getInstance().hasBusyPoller());
    Clock::getInstance().advance(999);
    EXPECT_TRUE(Loop::getInstance().hasBusyPoller());
    close(server);
}

TEST_F(RealTcpTest, ConnectingAgainDropsTheOldConnectionQuietlyButNotItsLastWords) {
    const int old = establish();
    client->write(asBytes("last"));
    const int current = establish();
    std::string words(8, ' ');
    // Asked for 8 bytes with MSG_WAITALL, recv() gives 4 only once the other end has closed. This
    // shows both that the last bytes arrived and that the old connection was ended.
    EXPECT_EQ(recv(old, words.data(), words.size(), MSG_WAITALL), 4);
    close(old);

    send(current, "new", 3, 0);
    waitToHear(3);
    EXPECT_THAT(heard, ElementsAre("connected", "connected", "new"));
    close(current);
}

TEST_F(RealTcpTest, FailuresComeFromTheLoop) {
    // Nothing listens yet, so the connection is refused and reported as io, but not from inside
    // connect(). Port 70000 is above the highest, 65535, and gives security instead.
    client->connect("127.0.0.1", port);
    EXPECT_TRUE(heard.empty());
    waitToHear(1);
    client->connect("127.0.0.1", 70000);
    waitToHear(2);
    EXPECT_THAT(heard, ElementsAre("io", "security"));
}

class RealHttpTest : public LoopbackTest {
protected:
    using Request = httplib::Request;
    using Response = httplib::Response;

    RealHttpTest() {
        const auto echo = [](const Request& request, Response& response) {
            response.set_content(request.method + request.get_param_value("pwd") +
                                     request.get_header_value("pragma"),
                                 "text/plain");
        };
        server.Get("/echo", echo).Post("/echo", echo);
        server.Get("/地图 1", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        server.Get("/escape",
                   [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        server.Get("/big", [](const Request&, Response& response) { response.body.assign(kBigSize, 'x'); });
        server.Get("/stuck",
                   [gate = release.get_future().share()](const Request&, Response&) { gate.wait(); });
        // Binding first makes the port known before the thread starts, and waiting for
        // is_running() keeps a test from using or stopping a server that is not up yet.
        base = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        waitFor([this] { return server.is_running(); });
    }
    ~RealHttpTest() override {
        // A handler for /stuck waits until release is set. Without that the server could not
        // finish its handlers, and join() would hang.
        web.reset();
        release.set_value();
        server.stop();
        thread.join();
    }

    Ref<HttpTransfer> ask(HttpRequest request, const Callback<const HttpProgress&>& onProgress = {}) {
        request.url = base + request.url;
        const auto onComplete = [this](const HttpResponse& response) { heard.push_back(response.text()); };
        const auto onError = [this](const HttpResponse& response) {
            heard.push_back(fmt::format("error {}", response.status));
        };
        return web->send(
            request, {.onComplete = {ear, onComplete}, .onError = {ear, onError}, .onProgress = onProgress});
    }

    static constexpr std::size_t kBigSize = 3 << 20;
    std::promise<void> release;
    httplib::Server server;
    std::thread thread;
    std::string base;
    Ref<Http> web = device::openHttp();
};

TEST_F(RealHttpTest, RequestsArriveAsTheyWereWrittenAndRefusalsAreErrors) {
    const FormFields fields{{"step", "1"}, {"pwd", "a&b=c%+ 密"}};
    // The pwd value needs escaping and must come back unchanged, for a Post and also when the
    // fields join a Get's existing ?v=1. The redirect to /echo is followed; the one to a file
    // address is not, and shows as its own 302. A header value with a line break ends as status 0.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = "echo",
          .method = HttpRequest::Method::Post,
          .fields = fields,
          .headers = {{"pragma", "no-cache"}}},
         "POSTa&b=c%+ 密no-cache"},
        {{.url = "echo?v=1", .fields = fields}, "GETa&b=c%+ 密"},
        {{.url = "地图 1"}, "GET"},
        {{.url = "missing"}, "error 404"},
        {{.url = "escape"}, "error 302"},
        {{.url = "echo", .headers = {{"a", "b\r\npragma: c"}}}, "error 0"},
    };
    for (const auto& [request, expected] : cases) {
        heard.clear();
        ask(request);
        waitToHear(1);
        EXPECT_THAT(heard, ElementsAre(expected)) << request.url;
    }
}

TEST_F(RealHttpTest, ProgressTellsTheSizeAndMayCancel) {
    Ref<HttpTransfer> transfer;
    // The transfer is captured by reference because ask() returns it only after this callback is
    // built. After the cancel neither an error nor a second size may be heard, just the answer to
    // the new request.
    transfer = ask({.url = "big"}, {ear, [&](const HttpProgress& progress) {
                                        heard.push_back(std::to_string(progress.bytesTotal));
                                        transfer->cancel();
                                        ask({.url = "echo"});
                                    }});
    waitToHear(2);
    EXPECT_THAT(heard, ElementsAre(std::to_string(kBigSize), "GET"));
}

TEST_F(RealHttpTest, ASilentServerTimesOut) {
    ask({.url = "stuck", .timeoutMs = 5000});
    // The timeout counts on the client's clock, so no real time is spent: nothing happens at 4999,
    // and status 0 comes at 5000.
    Clock::getInstance().advance(4999);
    Loop::getInstance().step();
    EXPECT_TRUE(heard.empty());
    Clock::getInstance().advance(1);
    Loop::getInstance().step();
    EXPECT_THAT(heard, ElementsAre("error 0"));
}

} // namespace
} // namespace korivan::test
