/// One TCP connection to a game server: it writes request frames and cuts replies out of the stream.
#pragma once

#include "base/EventDispatcher.hpp"
#include "net/FrameReader.hpp"
#include "net/Record.hpp"
#include "platform/OneShot.hpp"

#include <string>

namespace korivan {

class ReplyDispatcher;
class TcpSocket;

/// Features go through `CustomSocket`. A failure is raised on the bus as `SOCKET_ERROR`.
///
/// The main connection also fails when nothing whole has come over it for `kSilenceLimitMs`, from the
/// connect on: a server that has stopped, or a peer that began a frame and never ends it.
class CustomSingleSocket : public EventDispatcher {
public:
    /// Three heartbeats in a row unanswered. The side connections are exempt: the server speaks on them
    /// only when a request asks it to, and their heartbeat has no answer.
    static constexpr int kSilenceLimitMs = 3 * 20'000;

    /// Carries the connection's number.
    static constexpr Event<int> CONNECTED{"connectionOpened"};

    CustomSingleSocket(int number, Ref<ReplyDispatcher> replies);

    /// Remembers the address and connects. An open connection is closed first, without a report.
    void start(const std::string& host, int hostPort);
    /// Connects to the given address if it is complete, else to the remembered one, which stays.
    void reconnect(const std::string& host = {}, int hostPort = 0);
    /// Raises nothing, and drops whatever has come and is not yet handled.
    void close();
    bool connected() const;

    /// Drops the request when the connection is not open or the record cannot be encoded.
    void sendMessage(int command, RecordView record = {});
    /// Takes over the requests of a lost connection that the player is still waiting behind a loading screen
    /// for.
    void takeOverFrom(int lostSocketSN);

    const int socketSN;
    std::string ip;
    int port = 0;
    /// Never reset: it limits the automatic retries of a whole run.
    int reconnectTimes = 0;

private:
    void createSocket();
    void connect(const std::string& host, int hostPort);
    void onData(const Bytes& chunk);
    void handleCashData();
    std::optional<Frame> nextFrame();
    void fail(int code);
    void watchForSilence();
    void checkSilence();

    Ref<ReplyDispatcher> replies_;
    Ref<TcpSocket> socket_;
    FrameReader frames_;
    bool readDataFlag_ = false;
    OneShot silenceWatch_;
    /// When the connect was asked for or the last whole frame came.
    std::int64_t lastHeardAt_ = 0;
};

} // namespace korivan
