/// The game server as a test scripts it. Records cross the wire through the real frames and codec.
///
///     server.push(15010, bagWith(potion, 5));
///     const auto use = server.expect<CCMD15050>();
///     EXPECT_EQ(use.a_id, potion);
///     use.reply(SCMD15050{.a_result = 1});
///     server.expectNone();
#pragma once

#include "base/Ref.hpp"
#include "net/FrameReader.hpp"
#include "net/RecordCodec.hpp"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace korivan::test {

class HeadlessClient;
class ScriptedServer;
class TcpPeer;

/// A request as it arrived.
class SeenRequest {
public:
    SeenRequest(ScriptedServer& server, Ref<TcpPeer> peer, int connection, Frame frame);

    int command() const { return frame_.command; }
    const Bytes& body() const { return frame_.body; }
    /// 1 for the main connection, 2 or 3 for a side connection.
    int connection() const { return connection_; }

    /// Answers under the same command, on the same connection.
    void reply(RecordView record = {}) const;

    /// Ends the test unless the body is exactly one `T`.
    template <class T>
    T as() const {
        T record = mappingObject<T>(body());
        requireWholeBody(record);
        return record;
    }

private:
    void requireWholeBody(RecordView record) const;

    ScriptedServer* server_;
    Ref<TcpPeer> peer_;
    int connection_;
    Frame frame_;
};

/// A request with the fields of its record.
template <class T>
struct Seen : T, SeenRequest {
    explicit Seen(const SeenRequest& request) : T(request.as<T>()), SeenRequest(request) {}
};

/// It takes every connection of the client's network. Each call lets the client finish what it has to do,
/// without letting time pass. An expectation that is not met ends the test.
class ScriptedServer {
public:
    static constexpr const char* kHost = "game.test";
    static constexpr int kPort = 8777;

    using Responder = std::function<void(const SeenRequest&)>;

    explicit ScriptedServer(HeadlessClient& client);
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    ~ScriptedServer();

    /// Chooses this server in the client's configuration and opens the main connection.
    void connect();
    /// Opens the side connections. Their registrations are left for the test to expect or clear.
    void connectSides();

    /// Sends a reply on the main connection, compressed if its command is.
    void push(int command, RecordView record = {});
    /// The same, for a body that is already encoded.
    void pushBody(int command, ByteView body);
    /// Sends one chunk of the stream as it is.
    void pushRaw(ByteView bytes);

    /// Takes the oldest request with that command. Requests with other commands stay.
    SeenRequest expect(int command);
    /// The command is the number in the record's name, unless it is given.
    template <class T>
    Seen<T> expect(int command = layoutOf<T>().commandInName()) {
        return Seen<T>(expect(command));
    }
    /// Fails the test if any request, or any with that command, has not been taken.
    void expectNone();
    void expectNone(int command);

    /// The commands of the requests that have not been taken, oldest first.
    std::vector<int> commands();
    int count(int command);
    /// Forgets those requests.
    void clear();

    /// From now on these requests go to the responder instead of waiting to be taken.
    void on(int command, Responder responder);
    void ignore(int command);

    /// The server goes on hearing, but says nothing: no responder runs, and no heartbeat is answered. Until
    /// then, and again after `speakAgain`, each heartbeat is answered at once, as a live server's is.
    void fallSilent() { isSilent_ = true; }
    void speakAgain() { isSilent_ = false; }

    /// The server's end of an open connection, to close or break it.
    TcpPeer& peer(int connection = 1);

private:
    friend class SeenRequest;

    struct Line {
        Ref<TcpPeer> peer;
        FrameReader frames;
        int connection = 1;
    };

    void accept(const Ref<TcpPeer>& peer);
    void receive(Line& line, ByteView bytes);
    void send(TcpPeer& peer, int command, RecordView record);
    void sendBody(TcpPeer& peer, int command, ByteView body);
    void settle();

    HeadlessClient& client_;
    std::deque<Line> lines_;
    std::deque<SeenRequest> requests_;
    std::map<int, Responder> responders_;
    bool isResponding_ = false;
    bool isSilent_ = false;
};

} // namespace korivan::test
