/*
 * Carries one connection from connect to failure. A request is packed, framed and written, then
 * either covered by its own wait pop-up or reported to the shared reply dispatcher as expecting an
 * answer. Incoming chunks collect in the frame reader, and whole frames go to that dispatcher one
 * by one. Socket errors, an impossible frame length and a long silence all end in `fail`, which
 * closes first and reports after. `start` has to come before any send, because a request on a
 * closed connection is dropped.
 */
#include "net/CustomSingleSocket.hpp"

#include "base/failures.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "core/debug.hpp"
#include "core/events.hpp"
#include "net/CommandMap.hpp"
#include "net/IWaitPopUp.hpp"
#include "net/RecordCodec.hpp"
#include "net/ReplyDispatcher.hpp"
#include "net/SocketLineSwitch.hpp"
#include "net/events.hpp"
#include "platform/Clock.hpp"
#include "platform/Tcp.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kAskSceneContents = 12002;
constexpr int kEnterScene = 12005;

/// These come so often that they would drown the test history.
constexpr int kUntracedReplies[] = {60000, 12008, 12011, 60001};

void traceReply(int command) {
    const bool isTracing = ConfigManager::getInstance().parameters["debug"].toNumber() == 1;
    if (isTracing && std::ranges::find(kUntracedReplies, command) == std::end(kUntracedReplies)) {
        GameDispatcher::getInstance().dispatchEvent(EventName::TEST_MESSAGE, {fmt::format("r：{}", command)});
    }
}

void openWaitPopUpOf(int command) {
    const WaitEntry wait = CommandMap::getWaitCMDObject(command);
    auto* popUp = Instances::service<IWaitPopUp>();
    if (wait && popUp != nullptr) {
        popUp->openWaitPopUp(wait.kind == WaitEntry::Kind::Shielded, wait.text);
    }
}

// Applied only at the moment of connecting: `ip` keeps the host as it was given, so a reconnect
// looks the substitution up afresh.
std::string substituted(const std::string& host) {
    const auto& substitutions = ConfigManager::getInstance().addressSubstitutions;
    const auto row = substitutions.find(host);
    return row == substitutions.end() ? host : row->second;
}

} // namespace

CustomSingleSocket::CustomSingleSocket(int number, Ref<ReplyDispatcher> replies)
    : socketSN(number), replies_(std::move(replies)) {}

void CustomSingleSocket::start(const std::string& host, int hostPort) {
    ip = host;
    port = hostPort;
    connect(ip, port);
}

void CustomSingleSocket::reconnect(const std::string& host, int hostPort) {
    // Counts the attempt, whether or not it succeeds; `CustomSocket` compares the count with its
    // retry limit.
    ++reconnectTimes;
    if (!host.empty() && hostPort != 0) {
        connect(host, hostPort);
    } else {
        connect(ip, port);
    }
}

void CustomSingleSocket::close() {
    // Otherwise the timer would later report a failure on a connection that was closed on purpose.
    silenceWatch_.cancel();
    if (socketSN == SocketLineSwitch::kMainConnection) {
        // Nothing more can come over it: what shows instead is the loss, or a new road.
        replies_->stopShowingSilence();
    }
    // A reply handler may close the connection that it came on: what else that read brought is dropped with
    // it.
    frames_.clear();
    if (socket_) {
        socket_->close();
    }
}

bool CustomSingleSocket::connected() const {
    return socket_ && socket_->connected();
}

void CustomSingleSocket::sendMessage(int command, RecordView record) {
    if (!connected()) {
        debug("还未建立连接", command);
        return;
    }
    try {
        Bytes body = packageData(record);
        socket_->write(encodeFrame(command, body));
        // Only these two requests are kept, under this connection's number, so that another
        // connection can send them again if this one is lost. The body is moved only after the
        // frame has been built from it.
        if (command == kEnterScene || command == kAskSceneContents) {
            replies_->await(socketSN, {command, std::move(body)});
        }
    } catch (const std::length_error& error) {
        debug("request refused", command, error.what());
        return;
    }
    // Reached only after the write, so a request that was dropped or refused never opens a pop-up.
    if (CommandMap::getWaitCMDObject(command)) {
        // The request's own wait takes the place of the silence's, which must not close it.
        replies_->stopShowingSilence();
        openWaitPopUpOf(command);
    } else {
        replies_->expectAnswer(command);
    }
}

void CustomSingleSocket::takeOverFrom(int lostSocketSN) {
    // The bodies were stored already packed, so they only need a new frame; no pop-up is opened
    // for them a second time.
    for (const Frame& request : replies_->takeUnanswered(lostSocketSN)) {
        if (connected()) {
            socket_->write(encodeFrame(request.command, request.body));
        }
    }
}

void CustomSingleSocket::createSocket() {
    socket_ = Instances::require<Tcp>().createSocket();
    socket_->addEventListener(TcpSocket::CONNECTED, this, [this] { dispatchEvent(CONNECTED, socketSN); });
    socket_->addEventListener(TcpSocket::DATA, this, &CustomSingleSocket::onData);
    socket_->addEventListener(TcpSocket::CLOSED_BY_PEER, this, [this] { fail(SocketError::kClosedByPeer); });
    socket_->addEventListener(TcpSocket::IO_ERROR, this, [this] { fail(SocketError::kInputOutput); });
    socket_->addEventListener(TcpSocket::SECURITY_ERROR, this, [this] {
        debug("socket 安全沙箱错误");
        fail(SocketError::kSecurity);
    });
}

void CustomSingleSocket::connect(const std::string& host, int hostPort) {
    // The socket object outlives `close` and is used again, so its listeners are added just once.
    if (!socket_) {
        createSocket();
    }
    // Half a frame left from the old stream would put the new one out of step, and requests still
    // awaited under this number belong to the old connection, so their list is taken and
    // discarded.
    frames_.clear();
    replies_->takeUnanswered(socketSN);
    socket_->connect(substituted(host), hostPort);
    watchForSilence();
}

void CustomSingleSocket::onData(const Bytes& chunk) {
    debug("长度：", chunk.size());
    frames_.append(chunk);
    // If more data arrives while a reply is being handled, it is only appended here; the loop
    // already running picks it up, which keeps replies in order.
    if (!readDataFlag_) {
        readDataFlag_ = true;
        handleCashData();
        readDataFlag_ = false;
    }
}

void CustomSingleSocket::handleCashData() {
    // Each frame is fetched only after the previous one is handled, so a handler that closes the
    // connection empties the buffer and ends the loop.
    while (const std::optional<Frame> frame = nextFrame()) {
        contain("reply", [&] {
            traceReply(frame->command);
            replies_->receiveData(*frame);
        });
    }
}

std::optional<Frame> CustomSingleSocket::nextFrame() {
    try {
        std::optional<Frame> frame = frames_.next();
        if (frame) {
            lastHeardAt_ = Clock::getInstance().now();
        }
        return frame;
    } catch (const FormatError&) {
        frames_.clear();
        // Past an impossible length no later frame boundary can be found, so the whole connection
        // is given up; the empty result stops the loop in `handleCashData`.
        fail(SocketError::kInputOutput);
        return std::nullopt;
    }
}

void CustomSingleSocket::fail(int code) {
    // Closed before the report, so that a listener may connect again at once.
    close();
    GameDispatcher::getInstance().dispatchEvent(EventName::SOCKET_ERROR, {code, socketSN});
}

void CustomSingleSocket::watchForSilence() {
    if (socketSN != SocketLineSwitch::kMainConnection) {
        return;
    }
    lastHeardAt_ = Clock::getInstance().now();
    silenceWatch_.start(kSilenceLimitMs, {this, &CustomSingleSocket::checkSilence});
}

// Frames do not restart the timer, they only move `lastHeardAt_`. If the last frame came 45,000 ms
// after the connect, the check at 60,000 finds 15,000 ms of silence and waits another 45,000, so
// it fails at 105,000, exactly 60,000 after that frame.
void CustomSingleSocket::checkSilence() {
    const std::int64_t silence = Clock::getInstance().now() - lastHeardAt_;
    if (silence < kSilenceLimitMs) {
        silenceWatch_.start(static_cast<double>(kSilenceLimitMs - silence),
                            {this, &CustomSingleSocket::checkSilence});
        return;
    }
    debug("the server has said nothing for", silence, "ms");
    fail(SocketError::kInputOutput);
}

} // namespace korivan
