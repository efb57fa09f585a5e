// The friends: every role's friend list, blacklist and enemies, kept across logins, requests passed from one
// player to another, the search by name, online notices to friends, congratulations on a level-up and the
// bless bottle that keeps their extra experience.

#include "standin/features/friends.hpp"

#include "game/friends/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace korivan::standin {
namespace {

// Keeps friends, blacklists and enemies as lists of ids in one Relations for the server, and the
// bookkeeping of congratulations in one Blessings beside it. Orders from clients and game events
// arrive through the handlers bound at the end. A friend request to a real player is parked in
// `asked` until its answer settles it, while a level-up writes offers that a later congratulation
// must match before both players are paid. Names and levels are not stored here: they are looked
// up for each reply. When a friendship changes, the other side's list is sent again.
constexpr int kMostFriends = 100;
/// Congratulations a role may send in a day, and receive for one level.
constexpr int kBlessingsADay = 30;
constexpr int kBlessingsALevel = 20;
/// Below this level the bottle fills; from it on the bottle is claimed.
constexpr int kBottleLevel = 38;
// The flat part of the reward: a congratulation on level 20 is worth 20 * 10 = 200, to the sender
// and the levelled friend alike.
constexpr int kBlessExpALevel = 10;
/// From level 41 on, of the level's experience.
constexpr double kBlessShare = 1.0 / 500;

/// A congratulation's results.
enum BlessResult : std::uint8_t {
    // The values go out as the first field of SCMD14051, so inserting a result in the middle would
    // renumber those after it on the wire.
    kBlessed,
    kNoneLeftToday,
    kFriendOffline,
    kFriendFull,
    kTooLate,
    kBlessedAlready
};

// One key travels through the two sets: offerCongratulations puts it into `offered`, congratulate
// takes it out and puts it into `sent`. An id without a counter or bottle reads as 0 through
// operator[].
struct Blessings {
    /// Who may congratulate whom on which level: the blesser, the levelled friend, the level.
    std::set<std::tuple<int, int, int>> offered;
    // Lets a second try be told from an offer that never was, as both are missing from `offered`.
    std::set<std::tuple<int, int, int>> sent;
    std::map<int, int> sentToday;
    /// By friend and level.
    std::map<std::pair<int, int>, int> received;
    /// The experience waiting in each role's bottle.
    std::map<int, int> bottles;
};

// Each list is keyed by its owner's id. Friendship is kept on both sides: whatever adds or erases
// one entry does the same in the other's list, and code that asks one side only relies on it.
// Blacklists and enemies are one-sided. Ending a friendship leaves the intimacy stored, so the two
// find it again if they become friends once more.
struct Relations {
    std::map<int, std::vector<int>> friends;
    std::map<int, std::vector<int>> blacks;
    std::map<int, std::vector<int>> enemies;
    /// Who has asked whom, with the kind they asked with: until the answer.
    std::map<std::pair<int, int>, int> asked;
    /// The intimacy of two friends, by the lower id and the higher.
    std::map<std::pair<int, int>, int> intimacy;
};

// pairOf(9, 4) and pairOf(4, 9) both give (4, 9), so two friends share one entry. std::minmax
// returns references to the parameters; the return type copies them into plain ints in time.
std::pair<int, int> pairOf(int one, int two) {
    return std::minmax(one, two);
}

Relations& relationsOf(GameServer& server) {
    return server.state<Relations>();
}

bool holds(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

/// A role, online or not, or a player who strolls about the world, on whatever map.
std::optional<SCMD12003> someone(Role& asker, int id) {
    // Real roles go first, and the strollers are tried for an id that no role has. An id known to
    // neither gives nullopt, by which callers skip an entry or refuse an order.
    if (const Role* role = asker.server.findRole(id)) {
        return playerRecordOf(*role);
    }
    const Bot* bot = asker.server.state<World>().findBot(id);
    return bot != nullptr ? std::optional(bot->record) : std::nullopt;
}

/// The strollers never leave the game.
bool isOnline(Role& asker, int id) {
    if (const Role* role = asker.server.findRole(id)) {
        return role->isOnline();
    }
    return asker.server.state<World>().findBot(id) != nullptr;
}

// An id that resolves to nobody is left out of the reply but stays in the list. A pair without
// intimacy gets an entry of 0 from operator[], which changes the intimacy map and not the list
// being walked.
SCMD14000 friendsOf(Role& role) {
    SCMD14000 reply;
    for (const int id : relationsOf(role.server).friends[role.id()]) {
        if (const auto other = someone(role, id)) {
            reply.a_friendsList.push_back(
                {.a_online = static_cast<Int16>(isOnline(role, id) ? 1 : 0),
                 .b_id = id,
                 .c_level = other->h_lev,
                 .d_sex = other->o_sex,
                 .e_professional = other->i_career,
                 .f_name = other->j_name,
                 .h_intimacy = relationsOf(role.server).intimacy[pairOf(role.id(), id)]});
        }
    }
    return reply;
}

/// A real server sends a role its friend list again whenever another player changed it, so that an open
/// list follows.
void resendFriends(GameServer& server, int id) {
    if (Role* role = server.findRole(id); role != nullptr && role->isOnline()) {
        role->push(14000, friendsOf(*role));
    }
}

SCMD14007 blacksOf(Role& role) {
    SCMD14007 reply;
    for (const int id : relationsOf(role.server).blacks[role.id()]) {
        if (const auto other = someone(role, id)) {
            reply.a_blackList.push_back({id, other->h_lev, other->o_sex, other->i_career, other->j_name});
        }
    }
    return reply;
}

SCMD14008 enemiesOf(Role& role) {
    SCMD14008 reply;
    for (const int id : relationsOf(role.server).enemies[role.id()]) {
        if (const auto other = someone(role, id)) {
            reply.a_enemyList.push_back({static_cast<Int16>(isOnline(role, id) ? 1 : 0), id, other->h_lev,
                                         other->o_sex, other->i_career, other->j_name});
        }
    }
    return reply;
}

// `toAnswerer` is 1 on the copy for the one who was asked and 0 on the asker's. The results in
// use: 0 refused, 1 friends now, 2 the other side cannot be reached, 3 the asker is on the other's
// blacklist, 4 the answerer's list is full, 5 the asker's list is full.
SCMD14002 outcomeFor(const SCMD12003& other, int toAnswerer, int result) {
    return {.a_type = static_cast<Int8>(toAnswerer),
            .b_result = static_cast<Int8>(result),
            .c_id = other.c_id,
            .d_level = static_cast<Int8>(other.h_lev),
            .e_professional = static_cast<Int8>(other.i_career),
            .f_name = other.j_name};
}

void pushRequest(Role& asker, Role& asked, int kind) {
    asked.push(14001, SCMD14001{.a_type = kind,
                                .b_id = asker.id(),
                                .c_level = static_cast<Int16>(asker.level()),
                                .d_professional = playerRecordOf(asker).i_career,
                                .e_name = asker.name()});
}

/// A request that waits for its answer is put again to the one asked each time it comes into the game, as its
/// client forgets it with the run.
void askAgain(Role& asked) {
    // The map is ordered by asker first, so finding the requests to one role means walking them
    // all. They stay in the map here; it is answer() that takes one out.
    for (const auto& [pair, kind] : relationsOf(asked.server).asked) {
        if (pair.second != asked.id()) {
            continue;
        }
        if (Role* const asker = asked.server.findRole(pair.first)) {
            pushRequest(*asker, asked, kind);
        }
    }
}

// Looks for the target by id, then by name. A stroller accepts at once, an order that cannot be
// carried out gets a 14002 with the reason, and a real player is sent the request, stored for
// answer(). Asking someone who is a friend already stores nothing.
void ask(Request& request, const CCMD14001& order) {
    Role& asker = request.role;
    Relations& relations = relationsOf(request.server);
    Role* other = request.server.findRole(order.b_id);
    if (other == nullptr && !order.c_name.empty()) {
        other = request.server.findRole(order.c_name);
    }
    const SCMD12003 self = playerRecordOf(asker);
    const auto& bots = zoneOf(asker).bots;
    if (const auto bot = bots.find(order.b_id); other == nullptr && bot != bots.end()) {
        // The players who stroll about the zone take every request, as they join every team they are asked
        // to.
        const SCMD12003& target = bot->second.record;
        if (holds(relations.friends[asker.id()], bot->first)) {
            return;
        }
        if (relations.friends[asker.id()].size() >= kMostFriends) {
            asker.push(14002, outcomeFor(target, 0, 5));
            return;
        }
        relations.friends[asker.id()].push_back(bot->first);
        // Entered on the stroller's side too, so that this friendship has two sides like any
        // other.
        relations.friends[bot->first].push_back(asker.id());
        std::erase(relations.blacks[asker.id()], bot->first);
        asker.push(14002, outcomeFor(target, 0, 1));
        resendFriends(request.server, asker.id());
        return;
    }
    if (other == nullptr || !other->isOnline() || other->id() == asker.id()) {
        // With nobody reachable to describe, the outcome is filled from the asker's own record and
        // then given the name from the order, so that the message names the player who was sought.
        SCMD14002 outcome = outcomeFor(self, 0, 2);
        outcome.f_name = order.c_name;
        asker.push(14002, outcome);
        return;
    }
    const SCMD12003 target = playerRecordOf(*other);
    // The blacklist comes first, so a blocked asker gets 3 even when its own list is full. Room on
    // the other side is left to answer(), as that may change until then.
    if (holds(relations.blacks[other->id()], asker.id())) {
        asker.push(14002, outcomeFor(target, 0, 3));
    } else if (relations.friends[asker.id()].size() >= kMostFriends) {
        asker.push(14002, outcomeFor(target, 0, 5));
    } else if (!holds(relations.friends[asker.id()], other->id())) {
        // One entry for each pair: asking again before the answer replaces the kind and sends the
        // request once more, without piling up.
        relations.asked[{asker.id(), other->id()}] = order.a_type;
        pushRequest(asker, *other, order.a_type);
    }
}

void answer(Request& request, const CCMD14002& order) {
    Role& answerer = request.role;
    Relations& relations = relationsOf(request.server);
    // Erasing first makes an answer count once, and only for a request that was put: a repeated or
    // unasked acceptance finds nothing and ends here.
    if (relations.asked.erase({order.c_senderId, answerer.id()}) == 0) {
        return;
    }
    Role* asker = request.server.findRole(order.c_senderId);
    if (asker == nullptr) {
        return;
    }
    const SCMD12003 askerRecord = playerRecordOf(*asker);
    const SCMD12003 self = playerRecordOf(answerer);
    // Any value but 1 is a refusal. An acceptance is then tested in order, and the first obstacle
    // becomes the result: asker offline 2, answerer's list full 4, asker's list full 5.
    int result = order.b_result == 1 ? 1 : 0;
    if (result == 1 && !asker->isOnline()) {
        result = 2;
    } else if (result == 1 && relations.friends[answerer.id()].size() >= kMostFriends) {
        result = 4;
    } else if (result == 1 && relations.friends[asker->id()].size() >= kMostFriends) {
        result = 5;
    }
    if (result == 1) {
        // Runs once for each side: with 7 answering 3, as (7, 3) and then (3, 7). Each gains the
        // other unless it has it already, and loses it from its blacklist, so that a new friend is
        // not blocked as well.
        for (const auto& [one, two] : {std::pair{answerer.id(), asker->id()}, {asker->id(), answerer.id()}}) {
            if (!holds(relations.friends[one], two)) {
                relations.friends[one].push_back(two);
            }
            std::erase(relations.blacks[one], two);
        }
    }
    request.reply(outcomeFor(askerRecord, 1, result));
    if (asker->isOnline()) {
        asker->push(14002, outcomeFor(self, 0, result));
    }
    if (result == 1) {
        resendFriends(request.server, answerer.id());
        resendFriends(request.server, asker->id());
    }
}

void search(Request& request, const CCMD14010& order) {
    SCMD14010 reply;
    if (const Role* found = request.server.findRole(order.a_name); found != nullptr && found->isOnline()) {
        const SCMD12003 record = playerRecordOf(*found);
        reply = {.a_result = SCMD14010::kFound,
                 .b_id = found->id(),
                 .b_level = record.h_lev,
                 .c_sex = record.o_sex,
                 .d_professional = record.i_career,
                 .f_name = found->name(),
                 .h_horde = static_cast<Int8>(record.q_tribes)};
    }
    request.reply(reply);
}

void describeStranger(Request& request, const CCMD14013& query) {
    // A player who is offline or unknown gets the request no reply at all; strollers count as
    // online and can be described.
    if (isOnline(request.role, query.a_id)) {
        if (const auto partner = someone(request.role, query.a_id)) {
            request.reply(
                SCMD14013{query.a_id, partner->h_lev, partner->o_sex, partner->i_career, partner->j_name});
        }
    }
}

/// Tells the role's online friends, and those who count it an enemy, that it came or went.
void tellAbout(Role& role, int type) {
    // The others' lists are read, not the role's own, since the question is who has this role on a
    // list. The two tests are separate, so a player who has it on both gets both notices. `type`
    // is 1 on entering and 0 on leaving.
    Relations& relations = relationsOf(role.server);
    for (Role* other : role.server.onlineRoles()) {
        if (other == &role) {
            continue;
        }
        if (holds(relations.friends[other->id()], role.id())) {
            other->push(14030, SCMD14030{role.id(), static_cast<Int8>(type), role.name()});
        }
        if (holds(relations.enemies[other->id()], role.id())) {
            other->push(14031, SCMD14031{role.id(), static_cast<Int8>(type), role.name()});
        }
    }
}

Blessings& blessingsOf(GameServer& server) {
    return server.state<Blessings>();
}

// `level` is that of the friend who levelled, so the sender's own level has no part in the reward.
int blessExpOf(int level) {
    return byLevelOrShare(level, level * kBlessExpALevel, kBlessShare);
}

/// Every online friend may congratulate the role on its new level.
void offerCongratulations(Role& role) {
    Blessings& blessings = blessingsOf(role.server);
    for (const int id : relationsOf(role.server).friends[role.id()]) {
        Role* const other = role.server.findRole(id);
        if (other == nullptr || !other->isOnline()) {
            continue;
        }
        // Written before the notice goes out, as congratulate accepts only a key found here. A
        // friend who is offline at this moment gets no offer for this level later.
        blessings.offered.insert({id, role.id(), role.level()});
        other->push(14050, SCMD14050{.a_id = role.id(),
                                     .b_name = role.name(),
                                     .c_level = static_cast<Int8>(role.level()),
                                     .d_exp = blessExpOf(role.level()),
                                     .e_num = static_cast<Int8>(kBlessingsALevel)});
    }
}

void tellBottle(Role& role) {
    role.push(14054, SCMD14054{blessingsOf(role.server).bottles[role.id()]});
}

void congratulate(Request& request, const CCMD14051& order) {
    Role& blesser = request.role;
    Blessings& blessings = blessingsOf(request.server);
    const std::tuple key{blesser.id(), static_cast<int>(order.a_id), static_cast<int>(order.b_level)};
    Role* const levelled = request.server.findRole(order.a_id);
    int result = kBlessed;
    // A sent key has left `offered`, so testing `offered` first would answer a repeat with
    // kTooLate instead of kBlessedAlready. A refusal leaves the offer standing: a friend who was
    // offline can still be congratulated later.
    if (blessings.sent.contains(key)) {
        result = kBlessedAlready;
    } else if (!blessings.offered.contains(key)) {
        result = kTooLate;
    } else if (levelled == nullptr || !levelled->isOnline()) {
        result = kFriendOffline;
    } else if (blessings.sentToday[blesser.id()] >= kBlessingsADay) {
        result = kNoneLeftToday;
    } else if (blessings.received[{order.a_id, order.b_level}] >= kBlessingsALevel) {
        result = kFriendFull;
    }
    // The counter rises only further down, so this congratulation is subtracted here: the first
    // reports 30 - 0 - 1 = 29, and a refused one after it 30 - 1 - 0 = 29 again.
    const int left = kBlessingsADay - blessings.sentToday[blesser.id()] - (result == kBlessed ? 1 : 0);
    request.reply(SCMD14051{static_cast<Int8>(result), static_cast<Int8>(left), order.a_id, order.b_level});
    if (result != kBlessed) {
        return;
    }
    blessings.offered.erase(key);
    blessings.sent.insert(key);
    ++blessings.sentToday[blesser.id()];
    ++blessings.received[{order.a_id, order.b_level}];
    const int exp = blessExpOf(order.b_level);
    levelled->push(14052, SCMD14052{.a_id = blesser.id(),
                                    .b_name = blesser.name(),
                                    .c_level = static_cast<Int8>(blesser.level()),
                                    .d_lev = order.b_level,
                                    .e_type = order.c_type,
                                    .f_exp = exp});
    grantExperience(*levelled, exp);
    blesser.push(14053, SCMD14053{exp});
    grantExperience(blesser, exp);
    // The level is read after the grant. Below 38 the same sum goes into the bottle on top of what
    // was just granted: a congratulation on level 20 pays the sender 200 now and stores another
    // 200 for claimBottle.
    if (blesser.level() < kBottleLevel) {
        blessings.bottles[blesser.id()] += exp;
        tellBottle(blesser);
    }
}

/// Below the bottle's level nothing is paid out, and the bottle stays.
void claimBottle(Request& request) {
    Role& role = request.role;
    Blessings& blessings = blessingsOf(request.server);
    const int stored = blessings.bottles[role.id()];
    if (role.level() < kBottleLevel || stored <= 0) {
        request.reply(SCMD14055{0});
        return;
    }
    // Emptied before the payment, so that the stored sum is paid once.
    blessings.bottles.erase(role.id());
    grantExperience(role, stored);
    request.reply(SCMD14055{1});
}

const Feature kFriends("friends", [](Handlers& handlers) {
    handlers.on(14000, [](Request& request) { request.reply(friendsOf(request.role)); });
    handlers.on<CCMD14001>(ask);
    handlers.on<CCMD14002>(answer);
    handlers.on<CCMD14003>([](Request& request, const CCMD14003& order) {
        Relations& relations = relationsOf(request.server);
        // Both lists lose the entry, but the reply speaks of the requester's own. The other side
        // gets its list again only if the requester was on it.
        const bool held = std::erase(relations.friends[request.role.id()], order.a_num) > 0;
        const bool heldBack = std::erase(relations.friends[order.a_num], request.role.id()) > 0;
        request.reply(SCMD14003{static_cast<Int16>(held ? 1 : 0)});
        if (heldBack) {
            resendFriends(request.server, order.a_num);
        }
    });
    handlers.on<CCMD14004>([](Request& request, const CCMD14004& order) {
        Relations& relations = relationsOf(request.server);
        const int self = request.role.id();
        if (order.a_id == self || !someone(request.role, order.a_id)) {
            request.reply(SCMD14004{0, order.a_id});
            return;
        }
        if (!holds(relations.blacks[self], order.a_id)) {
            relations.blacks[self].push_back(order.a_id);
        }
        // Blacklisting ends the friendship on both sides. The result tells the client which list
        // the player leaves, friends or strangers, so it has to be found out while erasing.
        const bool wasFriend = std::erase(relations.friends[self], order.a_id) > 0;
        const bool wasFriendBack = std::erase(relations.friends[order.a_id], self) > 0;
        request.reply(
            SCMD14004{static_cast<Int16>(wasFriend ? SCMD14004::kLeavesFriends : SCMD14004::kLeavesStrangers),
                      order.a_id});
        if (wasFriendBack) {
            resendFriends(request.server, order.a_id);
        }
    });
    handlers.on<CCMD14005>([](Request& request, const CCMD14005& order) {
        Relations& relations = relationsOf(request.server);
        const int self = request.role.id();
        if (order.a_id == self || !someone(request.role, order.a_id)) {
            request.reply(SCMD14005{0, order.a_id});
            return;
        }
        if (!holds(relations.enemies[self], order.a_id)) {
            relations.enemies[self].push_back(order.a_id);
        }
        std::erase(relations.friends[self], order.a_id);
        const bool wasFriendBack = std::erase(relations.friends[order.a_id], self) > 0;
        request.reply(SCMD14005{1, order.a_id});
        if (wasFriendBack) {
            resendFriends(request.server, order.a_id);
        }
    });
    handlers.on(14007, [](Request& request) { request.reply(blacksOf(request.role)); });
    handlers.on(14008, [](Request& request) { request.reply(enemiesOf(request.role)); });
    handlers.on<CCMD14010>(search);
    handlers.on<CCMD14013>(describeStranger);
    handlers.on<CCMD14020>([](Request& request, const CCMD14020& order) {
        const bool held = std::erase(relationsOf(request.server).blacks[request.role.id()], order.a_num) > 0;
        request.reply(SCMD14020{static_cast<Int16>(held ? 1 : 0)});
    });
    handlers.on<CCMD14021>([](Request& request, const CCMD14021& order) {
        const bool held = std::erase(relationsOf(request.server).enemies[request.role.id()], order.a_num) > 0;
        request.reply(SCMD14021{static_cast<Int16>(held ? 1 : 0)});
    });

    handlers.on<CCMD14051>(congratulate);
    handlers.on(14055, claimBottle);

    handlers.hear<RoleLevelled>([](const RoleLevelled& news) { offerCongratulations(news.role); });
    // Waiting requests and the bottle live in the server's state and outlast a login, so the
    // client is told of them each time the role enters.
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        tellAbout(news.role, 1);
        askAgain(news.role);
        if (blessingsOf(news.role.server).bottles[news.role.id()] > 0) {
            tellBottle(news.role);
        }
    });
    handlers.hear<RoleLeft>([](const RoleLeft& news) { tellAbout(news.role, 0); });
});

} // namespace

// Returns a copy, so a caller may make or end friendships while walking it.
std::vector<int> friendIdsOf(Role& role) {
    return relationsOf(role.server).friends[role.id()];
}

int intimacyOf(GameServer& server, int one, int two) {
    Relations& relations = relationsOf(server);
    // One side is enough to ask, as friendships are kept on both. Points stored for two who are
    // not friends stay hidden behind the 0.
    return holds(relations.friends[one], two) ? relations.intimacy[pairOf(one, two)] : 0;
}

void setIntimacy(GameServer& server, int one, int two, int points) {
    Relations& relations = relationsOf(server);
    if (!holds(relations.friends[one], two)) {
        return;
    }
    relations.intimacy[pairOf(one, two)] = std::max(points, 0);
    resendFriends(server, one);
    resendFriends(server, two);
}

void addIntimacy(GameServer& server, int one, int two, int points) {
    Relations& relations = relationsOf(server);
    int& intimacy = relations.intimacy[pairOf(one, two)];
    // Clamped after adding: 30 points and a change of -50 leave 0, not -20. The sum is stored for
    // strangers too; only sending the lists depends on friendship.
    intimacy = std::max(intimacy + points, 0);
    if (holds(relations.friends[one], two)) {
        resendFriends(server, one);
        resendFriends(server, two);
    }
}

void befriend(GameServer& server, int one, int two) {
    Relations& relations = relationsOf(server);
    // Runs as (one, two) and then (two, one), skipping an entry that is there already. The lists
    // are sent after both runs, so neither client sees half a friendship.
    for (const auto& [self, other] : {std::pair{one, two}, {two, one}}) {
        if (!holds(relations.friends[self], other)) {
            relations.friends[self].push_back(other);
        }
        std::erase(relations.blacks[self], other);
    }
    resendFriends(server, one);
    resendFriends(server, two);
}

} // namespace korivan::standin
