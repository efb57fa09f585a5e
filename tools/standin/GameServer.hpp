/// The stand-in game server without its sockets: accounts, roles, connections and time.
#pragma once

#include "net/FrameReader.hpp"
#include "standin/AppFiles.hpp"
#include "standin/Role.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <vector>

namespace korivan::standin {

class Handlers;

/// 0 names none.
using ConnectionId = int;

struct Account {
    int id = 0;
    std::string name{};
    /// What the web login hands out and the socket login asks for.
    std::string ticket{};
    /// The main connection while the account is logged in, and the role that it has entered with.
    ConnectionId connection = 0;
    Role* playing = nullptr;
};

/// The two addresses that the server answers at, each with its side ports and its own lines: the players' own
/// server, and the event server of the cross-server contests. Both lead into the one world.
enum class Site { kHome, kEvent };

struct ServerSettings {
    std::filesystem::path appFolder{};
    /// Where the lines send the client.
    std::string host = "127.0.0.1";
    int port = 8777;
    /// They all lead into the one world.
    int lines = 1;
    /// The event server's main port, and its lines.
    int eventPort = 9777;
    int eventLines = 1;
    /// The play-time state that every account is told at its login, if any.
    std::optional<int> playTimeState{};
    /// How many more bots stroll about the first scene.
    int crowd = 0;
    /// Whether the timed quiz is held, at the hours that the activity table gives it.
    bool quizzes = false;
    /// Above 0, a quiz is held that many minutes after the last instead, the first two seconds after a role
    /// enters: to try it sooner.
    int quizMinutes = 0;
    /// Above 0, the demon towers' runs end with that wave instead of the 80th: to try their end sooner.
    int towerWaves = 0;
    /// Whether the god-evil event and the city siege are announced to each role that enters the world.
    bool wars = false;
    /// Whether the battlefield's sign-up is told to each role of level 30 or more at its first scene.
    bool battlefield = false;
    /// Whether the open hot spring and the double rewards of trade runs are told at each login.
    bool leisure = false;
    /// Whether the riddle that is due is put to each role at its login in the lantern riddles' hours.
    bool riddles = false;
    /// Above 0, every new role starts at that level, its opening story played through, in the city.
    int veteranLevel = 0;
    /// 1 to 3, the camp (人, 仙 or 妖) of every such role, so that two of them can share a guild; 0 leaves
    /// the pick to the server, as for a player who leaves it to chance.
    int veteranCamp = 0;
    /// Whether such a role, made once Monday's selection of the championship is over and signed up for it,
    /// won its way on in it: it holds a seat of its class's 32.
    bool veteranSeated = false;
    /// Milliseconds that the server's clock runs ahead of the time it is given (behind, when negative): its
    /// hours of the day, which the timed activities keep, and what it tells the clients.
    std::int64_t clockShift = 0;
    /// The levels of the first new roles, one each in the order they are made, before `veteranLevel` holds
    /// for the rest: so that a master and an apprentice, say, can be tried side by side.
    std::vector<int> firstVeteranLevels{};
};

/// The shift that sets a clock now at `now` (milliseconds since 1970) to the time of day of `when` ("18:30",
/// UTC+8) of the same day, or of the first day from today that is the weekday it names ("Wed,18:30", with
/// Sun, Mon, Tue, Wed, Thu, Fri or Sat); nothing for a text that is no such time.
std::optional<std::int64_t> clockShiftTo(std::string_view when, std::int64_t now);

/// All of it runs on one thread, and it uses nothing of a client's registry.
class GameServer {
public:
    static constexpr int kTickMs = 100;

    /// `startTime` is in milliseconds since 1970.
    GameServer(ServerSettings serverSettings, std::int64_t startTime);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    /// Opens the account on first use.
    Account& account(const std::string& name);
    Account* findAccount(int id);

    Role& createRole(Account& owner, const NewRole& choice = {});
    Role* findRole(int id);
    Role* findRole(std::string_view name);
    std::vector<Role*> rolesOf(const Account& owner, int serverId);
    std::vector<Role*> onlineRoles();
    /// Those that are online.
    std::vector<Role*> rolesIn(int sceneId);

    void broadcast(int command, RecordView reply = {});
    void broadcastToScene(int sceneId, int command, RecordView reply = {}, const Role* except = nullptr);

    /// A feature's own state of the world: `server.state<Monsters>()`.
    template <class T>
    T& state() {
        return slots_.get<T>(*this);
    }

    /// Tells every feature that hears this kind of news, at once.
    template <class News>
    void announce(const News& news) {
        announce(typeid(News), &news);
    }

    /// Milliseconds, and seconds, since 1970, as the server's clock has them (shifted by `clockShift`).
    std::int64_t now() const { return now_; }
    int seconds() const { return static_cast<int>(now_ / 1000); }
    void after(std::int64_t milliseconds, std::function<void()> work);

    /// From `low` to `high`, both included. Every run draws the same numbers.
    int random(int low, int high);
    /// An id that nothing else in the world has: for items, monsters, drops and the like.
    int newId() { return ++lastId_; }

    // For the login.

    /// Ends the session that the account may have on another connection.
    void logIn(ConnectionId connection, Account& owner);
    /// Lets a side connection speak for an account.
    void attach(ConnectionId connection, Account& owner);
    void enter(Role& role);
    /// Logs the account out with one of the codes of reply 10007.
    void kick(Account& owner, int code);
    Account* accountOn(ConnectionId connection);
    /// Home for a connection that is gone.
    Site siteOf(ConnectionId connection) const;
    /// The main port of a site.
    int portOf(Site site) const { return site == Site::kEvent ? settings.eventPort : settings.port; }
    /// The site that a port leads to: the event server's main port or a side port 100 or 200 below it, else
    /// home.
    Site siteAt(int port) const;
    void send(ConnectionId connection, int command, RecordView reply = {});

    // For whoever carries the bytes and keeps the time.

    struct Link {
        std::function<void(ByteView)> write;
        std::function<void()> close;
        /// The address that the client connected to.
        Site site = Site::kHome;
    };

    ConnectionId accept(Link link);
    void receive(ConnectionId connection, ByteView bytes);
    /// Closes the connection, if the client has not done so already.
    void drop(ConnectionId connection);
    /// Runs the ticks and delays that are due by then: `time` as the real clock has it, which the server's
    /// own runs `clockShift` ahead of.
    void advanceTo(std::int64_t time);

    ServerSettings settings;
    AppFiles files;
    /// Hears of a handler that threw; by default it goes to the standard error stream.
    std::function<void(const std::string&)> onFailure;
    /// The requests that have come although no feature handles them.
    std::set<int> unhandled;

private:
    struct Connection {
        Link link;
        FrameReader frames{};
        Account* account = nullptr;
    };

    void announce(std::type_index type, const void* news);
    void handle(ConnectionId connection, const Frame& frame);
    void leave(Account& owner);
    void tick();
    bool guard(std::string_view what, const std::function<void()>& work) const;

    std::unique_ptr<Handlers> handlers_;
    std::map<std::string, Account> accounts_;
    std::deque<Role> roles_;
    std::map<ConnectionId, Connection> connections_;
    std::multimap<std::int64_t, std::function<void()>> delays_;
    Slots slots_;
    std::minstd_rand chance_;
    std::int64_t now_;
    ConnectionId lastConnection_ = 0;
    int lastId_ = 100'000;
};

} // namespace korivan::standin
