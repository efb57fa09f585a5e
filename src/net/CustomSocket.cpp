/*
 * Shares the game's commands out among the main and side connections, which all pass their replies
 * to one dispatcher. A send picks its connection by command and falls back to the main one, while
 * listeners sit in the dispatcher and so do not depend on the connection. Connections report back
 * through events: a side one registers with the server once open and is dropped when it fails,
 * whereas a failed main one is retried during login, up to a limit, and otherwise raised as
 * `ERROR`. `start` must come before `connectSubSocket`, which uses its host and port.
 */
#include "net/CustomSocket.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "net/CustomSingleSocket.hpp"
#include "net/ISessionIdentity.hpp"
#include "net/ReplyDispatcher.hpp"
#include "net/SocketLineSwitch.hpp"
#include "net/records.hpp"
#include "platform/Loop.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korivan {
namespace {

using SocketLineSwitch::kMainConnection;

constexpr int kLogin = 10000;
constexpr int kHeartbeat = 10006;
constexpr int kRegisterSide = 10008;
constexpr int kSideHeartbeat = 10030;
constexpr int kSideLost = 10031;
constexpr int kLineList = 60000;

constexpr int kSidePortStep = 100;
constexpr int kMaxRetries = 4;
constexpr int kRetryDelay = 2000;

} // namespace

CustomSocket::CustomSocket() : replies_(make<ReplyDispatcher>()) {
    for (int number = kMainConnection; number <= kMainConnection + subSocketNum; ++number) {
        socketDic_[number] = make<CustomSingleSocket>(number, replies_);
    }
}

CustomSocket::~CustomSocket() = default;

void CustomSocket::init() {
    reconnectAll();
}

void CustomSocket::sendMessage(int command, RecordView record) {
    // Set even for a request that is then dropped, since `shouldRetry` judges by the last command
    // asked for.
    curCMD_ = command;
    // The mark passes along a chain: a tap sends one request, a listener of its reply sends a
    // second, and the second counts as the player's too.
    if (const Stage* stage = Stage::existing();
        (stage != nullptr && stage->isAnsweringPlayer()) || replies_->isAnsweringPlayer()) {
        replies_->noteAskedByPlayer(command);
    }
    if (command == kHeartbeat) {
        sendHeartbeat(record);
        return;
    }
    // Null when that connection is closed or has already been removed from the map.
    CustomSingleSocket* routed = openConnection(SocketLineSwitch::switchSocketLine(command));
    (routed != nullptr ? *routed : mainSocket()).sendMessage(command, record);
}

bool CustomSocket::isAnsweringPlayersRequest() const {
    return replies_->isAnsweringPlayer();
}

ListenerHandle CustomSocket::addCmdListener(int command, const ReplyListener& listener) {
    replies_->addCmdListener(command, listener);
    return listener.handler;
}

void CustomSocket::removeCmdListener(int command, const ListenerHandle& handle) {
    replies_->removeCmdListener(command, handle);
}

bool CustomSocket::hasCmdListener(int command) const {
    return replies_->hasCmdListener(command);
}

void CustomSocket::start(const std::string& ip, int port) {
    serverIP_ = ip;
    serverPort_ = port;
    mainSocket().start(ip, port);
}

void CustomSocket::connectSubSocket() {
    for (const auto& [number, connection] : socketDic_) {
        if (number != kMainConnection) {
            // The server's port may be anything: below the least number it stays the least, and cannot be
            // connected to.
            serverPort_ = static_cast<int>(std::max<std::int64_t>(std::int64_t{serverPort_} - kSidePortStep,
                                                                  std::numeric_limits<int>::min()));
            connection->start(serverIP_, serverPort_);
        }
    }
}

void CustomSocket::close() {
    mainSocket().close();
}

void CustomSocket::closeAll() {
    // Closing raises no error event, so no side connection is dropped and the map stays unchanged
    // under the loop.
    for (const auto& [number, connection] : socketDic_) {
        connection->close();
    }
}

void CustomSocket::reconnectAll() {
    for (const auto& [number, connection] : socketDic_) {
        connection->addEventListener(CustomSingleSocket::CONNECTED, this, &CustomSocket::onConnected);
    }
    GameDispatcher::getInstance().addWeakEventListener(EventName::SOCKET_ERROR, this,
                                                       &CustomSocket::onSocketError);
}

CustomSingleSocket& CustomSocket::mainSocket() const {
    return *socketDic_.at(kMainConnection);
}

bool CustomSocket::connected() const {
    return mainSocket().connected();
}

CustomSingleSocket* CustomSocket::openConnection(int socketSN) const {
    // A lookup with `find` adds no empty entry for a number that has been removed.
    const auto entry = socketDic_.find(socketSN);
    return entry != socketDic_.end() && entry->second->connected() ? entry->second.get() : nullptr;
}

// One heartbeat from the caller becomes one for every remaining connection; the side ones carry
// their own number in place of the caller's record.
void CustomSocket::sendHeartbeat(RecordView record) {
    for (const auto& [number, connection] : socketDic_) {
        if (number == kMainConnection) {
            connection->sendMessage(kHeartbeat, record);
        } else {
            connection->sendMessage(kSideHeartbeat, CCMD10030{number});
        }
    }
}

void CustomSocket::onConnected(int socketSN) {
    if (socketSN != kMainConnection) {
        const auto* identity = Instances::service<ISessionIdentity>();
        const CCMD10008 registration{.a_serverID = identity != nullptr ? identity->sessionServerID() : 0,
                                     .b_accid = ConfigManager::getInstance().parameters["accid"].toInt(),
                                     .c_socketSN = socketSN};
        // Sent directly on the new connection rather than through the routing, because it tells
        // the server which connection this is.
        socketDic_.at(socketSN)->sendMessage(kRegisterSide, registration);
        ++connectTimes;
    }
    // Raised last, so that listeners already see the new `connectTimes`.
    dispatchEvent(CONNECT);
}

void CustomSocket::onSocketError(const SocketError& error) {
    if (error.socketSN != kMainConnection) {
        dropSideConnection(error.socketSN);
    } else if (shouldRetry()) {
        Loop::getInstance().delay(kRetryDelay, {this, &CustomSocket::retry});
    } else {
        dispatchEvent(ERROR, error);
    }
}

// Without a role every failure counts as one of the login; with a role, only if the last command
// was 60000 or 10000. The main connection's `reconnectTimes` may be 0 to 3 here, so the fourth
// reconnect is the last.
bool CustomSocket::shouldRetry() const {
    const auto* identity = Instances::service<ISessionIdentity>();
    // In the world a connection made again would stand unused: the way back in is the session's, which
    // tells the player.
    if (identity != nullptr && identity->isSessionInWorld()) {
        return false;
    }
    const bool hasRole = identity != nullptr && identity->sessionRoleId() != 0;
    const bool isLoggingIn = !hasRole || curCMD_ == kLineList || curCMD_ == kLogin;
    return isLoggingIn && mainSocket().reconnectTimes < kMaxRetries;
}

void CustomSocket::retry() {
    // The closed connection drops this request, but it marks the next failure as one of the login.
    sendMessage(kLineList);
    const auto& config = ConfigManager::getInstance();
    // Uses the configured address; if that host is empty or the port is 0, the connection falls
    // back to the one of its last `start`.
    mainSocket().reconnect(config.ip, config.port);
}

void CustomSocket::dropSideConnection(int socketSN) {
    // Erasing first makes a second report for the same number do nothing. The dispatcher holds the
    // pending requests by number, so they outlast the connection and can move to the main one.
    if (socketDic_.erase(socketSN) > 0) {
        mainSocket().sendMessage(kSideLost, CCMD10031{socketSN});
        mainSocket().takeOverFrom(socketSN);
    }
}

} // namespace korivan
