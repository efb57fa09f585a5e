/*
 * Runs a world of accounts, roles and connections on one clock, with no sockets of its own. Bytes
 * given to `receive` are cut into frames, and each frame goes to the handler registered for its
 * command; replies are framed in `send` and leave through the connection's link. Time moves only
 * in `advanceTo`, which runs the due delays, among them the tick that queues itself again.
 * Features hear of changes through `announce`. An account names its main connection and its
 * connections point back to it, and `logIn`, `attach` and `drop` keep the two in step.
 */
#include "standin/GameServer.hpp"

#include "formats/Zlib.hpp"
#include "game/session/records.hpp"
#include "net/CommandMap.hpp"
#include "standin/Handlers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace korivan::standin {
namespace {

constexpr int kFirstAccountId = 101;
constexpr int kFirstRoleId = 1001;
constexpr int kForcedLogOut = 10007;
constexpr int kLoggedInElsewhere = 1;

// Gives 32 hex digits. They come from `std::random_device` and not from `chance_`, whose default
// seed repeats the same sequence in every run.
std::string newTicket() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

template <class Predicate>
std::vector<Role*> select(std::deque<Role>& roles, Predicate isWanted) {
    std::vector<Role*> found;
    for (Role& role : roles) {
        if (isWanted(role)) {
            found.push_back(&role);
        }
    }
    return found;
}

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kZoneMs = 8 * 3'600'000;

} // namespace

// At `now` = 0 it is Thursday 08:00 in UTC+8, so "Wed,19:10" lies 6 days ahead and the result is
// 518,400,000 + 69,000,000 - 28,800,000 = 558,600,000. Without a weekday, or with today's, the
// result is negative once the time of day has passed.
std::optional<std::int64_t> clockShiftTo(std::string_view when, std::int64_t now) {
    // An optional day of the week first: "Wed,19:10".
    constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::optional<int> weekday;
    if (const std::size_t comma = when.find(','); comma != std::string_view::npos) {
        const auto found = std::ranges::find(kWeekdays, when.substr(0, comma));
        if (found == std::end(kWeekdays)) {
            return std::nullopt;
        }
        weekday = static_cast<int>(found - std::begin(kWeekdays));
        when.remove_prefix(comma + 1);
    }
    int hours = 0;
    int minutes = 0;
    const char* const end = when.data() + when.size();
    const auto [afterHours, hoursError] = std::from_chars(when.data(), end, hours);
    // Exactly a colon and two more characters must follow the hours, so "9:05" passes and "19:5"
    // does not.
    if (hoursError != std::errc{} || afterHours == when.data() || afterHours == end || *afterHours != ':' ||
        end - afterHours != 3) {
        return std::nullopt;
    }
    const auto [afterMinutes, minutesError] = std::from_chars(afterHours + 1, end, minutes);
    if (minutesError != std::errc{} || afterMinutes != end || hours < 0 || hours > 23 || minutes < 0 ||
        minutes > 59) {
        return std::nullopt;
    }
    const std::int64_t local = now + kZoneMs;
    // The second remainder keeps this at 0 or above even when `local` is negative.
    const std::int64_t sinceMidnight = (local % kDayMs + kDayMs) % kDayMs;
    std::int64_t days = 0;
    if (weekday) {
        // The first day of 1970 was a Thursday.
        const std::int64_t today = ((local - sinceMidnight) / kDayMs + 4) % 7;
        days = ((*weekday - today) % 7 + 7) % 7;
    }
    return days * kDayMs + (hours * 60 + minutes) * 60'000LL - sinceMidnight;
}

// `settings` is declared first and so initialised first; `files` and `now_` read it because the
// parameter has been moved from by then.
GameServer::GameServer(ServerSettings serverSettings, std::int64_t startTime)
    : settings(std::move(serverSettings)),
      files(settings.appFolder),
      onFailure([](const std::string& failure) { fmt::print(stderr, "korivan-standin: {}\n", failure); }),
      handlers_(std::make_unique<Handlers>()),
      now_(startTime + settings.clockShift) {
    after(kTickMs, [this] { tick(); });
}

// Defined here because the header only declares `Handlers`, and `unique_ptr` needs the complete
// type to delete it.
GameServer::~GameServer() = default;

Account& GameServer::account(const std::string& name) {
    if (!accounts_.contains(name)) {
        // The size is read before the entry is added, and accounts are not removed, so the ids run
        // 101, 102 and on.
        const int id = kFirstAccountId + static_cast<int>(accounts_.size());
        accounts_[name] = {.id = id, .name = name, .ticket = newTicket()};
    }
    return accounts_[name];
}

Account* GameServer::findAccount(int id) {
    const auto found = std::ranges::find(accounts_, id, [](const auto& entry) { return entry.second.id; });
    return found == accounts_.end() ? nullptr : &found->second;
}

Role& GameServer::createRole(Account& owner, const NewRole& choice) {
    // A deque that grows only at its end leaves its elements where they are, so pointers and
    // references to earlier roles stay valid.
    Role& role = roles_.emplace_back(*this, owner, kFirstRoleId + static_cast<int>(roles_.size()), choice);
    announce(RoleCreated{role});
    announce(RoleSetUp{role});
    return role;
}

Role* GameServer::findRole(int id) {
    const auto found = std::ranges::find(roles_, id, &Role::id);
    return found == roles_.end() ? nullptr : &*found;
}

Role* GameServer::findRole(std::string_view name) {
    const auto found = std::ranges::find(roles_, name, &Role::name);
    return found == roles_.end() ? nullptr : &*found;
}

std::vector<Role*> GameServer::rolesOf(const Account& owner, int serverId) {
    return select(roles_,
                  [&](const Role& role) { return &role.account == &owner && role.serverId == serverId; });
}

std::vector<Role*> GameServer::onlineRoles() {
    return select(roles_, [](const Role& role) { return role.isOnline(); });
}

std::vector<Role*> GameServer::rolesIn(int sceneId) {
    return select(roles_, [&](const Role& role) { return role.isOnline() && role.sceneId() == sceneId; });
}

void GameServer::broadcast(int command, RecordView reply) {
    for (const Role* role : onlineRoles()) {
        role->push(command, reply);
    }
}

void GameServer::broadcastToScene(int sceneId, int command, RecordView reply, const Role* except) {
    for (const Role* role : rolesIn(sceneId)) {
        if (role != except) {
            role->push(command, reply);
        }
    }
}

void GameServer::announce(std::type_index type, const void* news) {
    // Each listener has a guard of its own, so one that throws does not keep the news from the
    // rest.
    for (const auto& listener : handlers_->listeners_[type]) {
        guard("news", [&] { listener(news); });
    }
}

void GameServer::after(std::int64_t milliseconds, std::function<void()> work) {
    delays_.emplace(now_ + milliseconds, std::move(work));
}

int GameServer::random(int low, int high) {
    // The distribution requires that its lower bound not exceed its upper one; a reversed range
    // gives `low`.
    return std::uniform_int_distribution(low, std::max(low, high))(chance_);
}

void GameServer::logIn(ConnectionId connection, Account& owner) {
    // The old connection must go before the new one is attached: its `drop` resets the owner's
    // connection and detaches the account's other connections, which would undo an earlier
    // `attach`.
    if (owner.connection != 0 && owner.connection != connection) {
        kick(owner, kLoggedInElsewhere);
    }
    attach(connection, owner);
    owner.connection = connection;
}

void GameServer::attach(ConnectionId connection, Account& owner) {
    connections_.at(connection).account = &owner;
}

void GameServer::enter(Role& role) {
    leave(role.account);
    role.account.playing = &role;
    announce(RoleEntered{role});
}

void GameServer::leave(Account& owner) {
    // `playing` is cleared before the news, so listeners find the account without a role, and a
    // second call announces nothing.
    if (Role* role = std::exchange(owner.playing, nullptr)) {
        announce(RoleLeft{*role});
    }
}

void GameServer::kick(Account& owner, int code) {
    // The reply has to go out before `drop` closes the link. An account that is not connected has
    // connection 0, for which both calls do nothing.
    send(owner.connection, kForcedLogOut, SCMD10007{.a_code = code});
    drop(owner.connection);
}

Account* GameServer::accountOn(ConnectionId connection) {
    const auto found = connections_.find(connection);
    return found == connections_.end() ? nullptr : found->second.account;
}

Site GameServer::siteOf(ConnectionId connection) const {
    const auto found = connections_.find(connection);
    return found == connections_.end() ? Site::kHome : found->second.link.site;
}

Site GameServer::siteAt(int port) const {
    constexpr int kSidePortStep = 100;
    // With an event port of 9777, the ports 9777, 9677 and 9577 give `kEvent`.
    const int below = settings.eventPort - port;
    return below == 0 || below == kSidePortStep || below == 2 * kSidePortStep ? Site::kEvent : Site::kHome;
}

void GameServer::send(ConnectionId connection, int command, RecordView reply) {
    if (const auto found = connections_.find(connection); found != connections_.end()) {
        const Bytes body = packageData(reply);
        found->second.link.write(
            encodeFrame(command, CommandMap::isNeedUnCompress(command) ? zlib::compress(body) : body));
    }
}

ConnectionId GameServer::accept(Link link) {
    // Counting starts at 1, which leaves 0 to mean no connection.
    connections_.emplace(++lastConnection_, Connection{std::move(link)});
    return lastConnection_;
}

void GameServer::receive(ConnectionId connection, ByteView bytes) {
    if (!connections_.contains(connection)) {
        return;
    }
    connections_.at(connection).frames.append(bytes);
    // A handler's `std::exception` is caught inside `handle` and leaves the connection open; one
    // thrown while taking the next frame reaches this guard and ends the connection.
    const bool isReadable = guard("a stream", [&] {
        // A handler may drop the very connection that it serves.
        while (connections_.contains(connection)) {
            const std::optional<Frame> frame = connections_.at(connection).frames.next();
            if (!frame) {
                break;
            }
            handle(connection, *frame);
        }
    });
    if (!isReadable) {
        drop(connection);
    }
}

void GameServer::handle(ConnectionId connection, const Frame& frame) {
    const auto handler = handlers_->handlers_.find(frame.command);
    if (handler == handlers_->handlers_.end()) {
        unhandled.insert(frame.command);
        return;
    }
    EarlyRequest request{*this, connection, frame.command, frame.body};
    guard(fmt::format("request {}", frame.command), [&] { handler->second(request); });
}

void GameServer::drop(ConnectionId connection) {
    // Taken out of the map first, so that a further `drop` from the close callback or a listener
    // finds nothing and returns, while the node keeps the link alive here.
    const auto gone = connections_.extract(connection);
    if (!gone) {
        return;
    }
    gone.mapped().link.close();
    Account* owner = gone.mapped().account;
    // The loss of a side connection ends here; only that of the main one logs the account out.
    if (owner == nullptr || owner->connection != connection) {
        return;
    }
    owner->connection = 0;
    leave(*owner);
    // The side connections stay open, since a client never reopens one that it has lost, but say nothing
    // more.
    for (auto& [id, other] : connections_) {
        if (other.account == owner) {
            other.account = nullptr;
        }
    }
}

void GameServer::advanceTo(std::int64_t realTime) {
    const std::int64_t time = realTime + settings.clockShift;
    while (!delays_.empty() && delays_.begin()->first <= time) {
        // Taken out before it runs, so the work may add delays of its own; those due by `time`
        // still run in this loop.
        const auto due = delays_.extract(delays_.begin());
        // The clock stops at each due time on the way, so a jump of 1,000 ms runs ten ticks 100 ms
        // apart. It never goes back, even if `realTime` does.
        now_ = std::max(now_, due.key());
        guard("a delay", due.mapped());
    }
    now_ = std::max(now_, time);
}

void GameServer::tick() {
    // Queued before the news, so that the next tick runs ahead of delays that listeners add now
    // for the same moment.
    after(kTickMs, [this] { tick(); });
    announce(Tick{*this});
}

// Reports and swallows what derives from `std::exception`; anything else that is thrown passes on
// to the caller.
bool GameServer::guard(std::string_view what, const std::function<void()>& work) const {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        onFailure(fmt::format("{}: {}", what, failure.what()));
        return false;
    }
}

} // namespace korivan::standin
