/// The one object through which the client speaks the game protocol, over a main connection and two
/// side connections.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "net/ReplyListener.hpp"
#include "net/events.hpp"

#include <map>
#include <string>

namespace korivan {

class CustomSingleSocket;
class ReplyDispatcher;

class CustomSocket : public EventDispatcher, public Single<CustomSocket> {
public:
    /// Some connection, main or side, has connected.
    static constexpr Event<> CONNECT{"connect"};
    /// The main connection has failed and will not be retried.
    static constexpr Event<SocketError> ERROR = EventName::SOCKET_ERROR;

    static constexpr int subSocketNum = 2;

    CustomSocket();
    ~CustomSocket() override;

    /// Sends on the connection that the command belongs to, or on the main one while that is not open.
    /// With nothing open the request is dropped, as is one that holds a text or list too long to send.
    void sendMessage(int command, RecordView record = {});
    /// Whether the listeners of a reply to a request of the player's own are running: one sent while the
    /// player's press, key or text was being handled, or while such a reply was.
    bool isAnsweringPlayersRequest() const;

    /// `function` is a method of `receiver` or a lambda, taking `const SCMDx&`, `const SCMDx*` or nothing.
    /// The socket keeps the receiver alive until the listener is removed. A listener that is added twice
    /// is called twice. Throws if the command is not registered with the record that the function takes.
    template <class Receiver, class Function>
    ListenerHandle addCmdListener(int command, const Receiver& receiver, Function function) {
        return addCmdListener(command, ReplyListener(receiver, std::move(function)));
    }
    ListenerHandle addCmdListener(int command, const ReplyListener& listener);

    /// Removes every occurrence of the listener.
    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void removeCmdListener(int command, const Receiver& receiver, Method method) {
        removeCmdListener(command, ReplyListener(receiver, method).handler);
    }
    void removeCmdListener(int command, const ListenerHandle& handle);
    bool hasCmdListener(int command) const;

    /// Connects the main connection, replacing the one that is open.
    void start(const std::string& ip, int port);
    /// Connects the side connections to the host of the last `start`, 100 and 200 ports lower.
    void connectSubSocket();
    /// Closes the main connection only. Neither way of closing raises anything.
    void close();
    void closeAll();
    /// Listens to the remaining connections again. It connects nothing and brings no lost one back.
    void reconnectAll();

    CustomSingleSocket& mainSocket() const;
    /// Whether the main connection is open.
    bool connected() const;

    /// The side connections that have connected since the session last set this to 0.
    int connectTimes = 0;

protected:
    void init() override;

private:
    CustomSingleSocket* openConnection(int socketSN) const;
    void sendHeartbeat(RecordView record);
    void onConnected(int socketSN);
    void onSocketError(const SocketError& error);
    bool shouldRetry() const;
    void retry();
    void dropSideConnection(int socketSN);

    Ref<ReplyDispatcher> replies_;
    /// By number. A side connection that fails leaves for good.
    std::map<int, Ref<CustomSingleSocket>> socketDic_;
    std::string serverIP_;
    int serverPort_ = 0;
    int curCMD_ = 0;
};

} // namespace korivan
