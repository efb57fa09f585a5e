/// How a feature joins the stand-in. Its file in `features/` defines one constant:
///
///     const Feature kBag("bag", [](Handlers& handlers) {
///         handlers.on<CCMD15050>(useItem);   // void useItem(Request&, const CCMD15050&)
///         handlers.on(15010, listBag);       // void listBag(Request&)
///         handlers.hear<RoleCreated>([](const RoleCreated& created) { giveFirstItems(created.role); });
///     });
#pragma once

#include "net/RecordCodec.hpp"
#include "standin/GameServer.hpp"

#include <functional>
#include <map>
#include <typeindex>

namespace korivan::standin {

/// A request of a player who has entered the game.
struct Request {
    GameServer& server;
    Role& role;
    int command;
    ByteView body;

    /// Answers under the same command.
    void reply(RecordView record = {}) const { role.push(command, record); }
};

/// A request on a connection that may not have a role, or even an account, yet.
struct EarlyRequest {
    GameServer& server;
    ConnectionId connection;
    int command;
    ByteView body;

    void reply(RecordView record = {}) const { server.send(connection, command, record); }
};

// What the server itself announces. A feature declares news of its own in its header.

struct RoleCreated {
    Role& role;
};

/// Right after `RoleCreated`, once every feature has set the new role up, and before a client can enter with
/// it.
struct RoleSetUp {
    Role& role;
};

/// The player has entered the game with the role; their client may still be loading.
struct RoleEntered {
    Role& role;
};

struct RoleLeft {
    Role& role;
};

/// Every `GameServer::kTickMs`.
struct Tick {
    /// True for one tick in each such span.
    bool isEvery(int milliseconds) const { return server.now() % milliseconds < GameServer::kTickMs; }

    GameServer& server;
};

class Handlers {
public:
    /// Collects every `Feature` of the program, in the order of their names.
    Handlers();

    /// A command has one handler; a second one throws.
    void on(int command, std::function<void(Request&)> handler);
    void onEarly(int command, std::function<void(EarlyRequest&)> handler);

    /// The command is the number in the record's name, unless it is given.
    template <class Record, class Handler>
    void on(Handler handler, int command = layoutOf<Record>().commandInName()) {
        on(command, [handler](Request& request) { handler(request, mappingObject<Record>(request.body)); });
    }

    /// Takes the requests without an answer.
    void ignore(int command);

    /// Hears whatever is passed to `GameServer::announce` as a `News`.
    template <class News, class Listener>
    void hear(Listener listener) {
        listeners_[typeid(News)].push_back(
            [listener](const void* news) { listener(*static_cast<const News*>(news)); });
    }

private:
    friend class GameServer;

    std::map<int, std::function<void(EarlyRequest&)>> handlers_;
    std::map<std::type_index, std::vector<std::function<void(const void*)>>> listeners_;
};

/// The features chain themselves together before `main` starts.
class Feature {
public:
    using Registration = void (*)(Handlers&);

    Feature(const char* name, Registration registration) noexcept;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

private:
    friend class Handlers;

    const char* name_;
    Registration registration_;
    const Feature* next_;
};

} // namespace korivan::standin
