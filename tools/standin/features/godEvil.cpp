// The god-evil event: held on Tuesdays, Fridays and Sundays from 20:35 to 21:35 (UTC+8), as its rules tell,
// entered from the city and left for it, with copper coins about the court, a damage list that follows the
// kills of its monsters, and the soul's holders.
#include "standin/features/godEvil.hpp"
#include "game/sync/records.hpp"
#include "game/wars/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korivan::standin {
namespace {

constexpr int kCourt = 780;
constexpr int kCity = 300;
/// The event's days, 0 being Sunday, and its hour, in seconds of the day in UTC+8: an entry in that hour is
/// told what is left of it, and those in the world hear of it as it begins. The court itself stays open to
/// 冥界使者's guests at any hour, for the quests of the main road that lead into it.
constexpr std::array kEventDays{0, 2, 5};
constexpr int kOpensAt = 20 * 3600 + 35 * 60;
constexpr int kEventSeconds = 3600;
constexpr int kDaySeconds = 86'400;
constexpr int kZoneSeconds = 8 * 3600;
constexpr int kLowestLevel = 37;
/// Once the client's world stands.
constexpr int kAnnounceDelayMs = 1500;
constexpr int kCoinCopper = 200;
constexpr int kCoinsKept = 6;
constexpr int kCoinEveryMs = 8000;
constexpr int kSoulSeconds = 300;
constexpr int kKillDamage = 1000;
constexpr int kBoss = 43104;
/// The carried look of the soul's holder.
constexpr int kSoulLook = 27;
/// What holding the soul to the end of its time gives the holder, and every member of its guild who is in the
/// game.
constexpr int kHoldersExperience = 20000;
constexpr int kHoldersSpirit = 5000;
constexpr int kHoldersItem = 23205;
constexpr int kGuildsExperience = 5000;
constexpr int kGuildsSpirit = 1000;
/// Where the coins lie, one tile apart, near the court's arrival point.
constexpr std::array<TilePoint, 8> kCoinSpots{
    {{17, 31}, {15, 28}, {14, 31}, {19, 31}, {16, 34}, {12, 27}, {20, 27}, {16, 25}}};

struct Court {
    std::vector<GodEvilGoldForSCMD> coins;
    int nextKey = 1;
    int nextSpot = 0;
    /// The damage dealt, by player; the bots of the court begin with some.
    std::map<std::string, int> damage{{"剑无痕", 2600}, {"慕容紫嫣", 1800}, {"狂刀", 900}};
    std::vector<std::string> holders{"剑无痕"};
    /// A role of this server that holds the soul, 0 for none, and when its time is up.
    int holderId = 0;
    std::int64_t rewardAt = 0;
};

struct Copper {
    int picked = 0;
};

Court& courtOf(GameServer& server) {
    return server.state<Court>();
}

void dropCoin(GameServer& server) {
    Court& court = courtOf(server);
    const TilePoint spot = kCoinSpots.at(static_cast<std::size_t>(court.nextSpot++) % kCoinSpots.size());
    court.coins.push_back({.a_goldIndex = court.nextKey++, .b_goldX = spot.x, .c_goldY = spot.y});
}

SCMD39105 damageList(GameServer& server) {
    const Court& court = courtOf(server);
    std::vector<std::pair<std::string, int>> ranked(court.damage.begin(), court.damage.end());
    std::ranges::sort(ranked, [](const auto& a, const auto& b) { return a.second < b.second; });
    SCMD39105 list{.a_base = 0};
    for (const auto& [name, damage] : ranked) {
        list.a_base = list.a_base + damage;
        list.b_list.push_back({.a_attack = damage, .b_name = name});
    }
    return list;
}

void showSoul(Role& role, bool isHeld) {
    role.carriedLook = isHeld ? kSoulLook : 0;
    tellThoseWhoSee(role, 12041,
                    SCMD12041{.a_playerId = role.id(), .b_isDart = static_cast<Int8>(role.carriedLook)});
}

/// The soul is the role's for the next five minutes, as everybody in the court is told.
void takeSoul(Role& role) {
    GameServer& server = role.server;
    Court& court = courtOf(server);
    if (Role* former = server.findRole(court.holderId); former != nullptr && former != &role) {
        showSoul(*former, false);
    }
    court.holderId = role.id();
    court.rewardAt = server.now() + std::int64_t{1000} * kSoulSeconds;
    court.holders = {role.name()};
    showSoul(role, true);
    server.broadcastToScene(kCourt, 39103,
                            SCMD39103{.a_limitTime = kSoulSeconds, .b_allPlayerName = court.holders});
}

/// The soul goes back to the court, held by nobody.
void loseSoul(Role& role) {
    Court& court = courtOf(role.server);
    if (court.holderId != role.id()) {
        return;
    }
    court.holderId = 0;
    court.holders.clear();
    showSoul(role, false);
    role.server.broadcastToScene(kCourt, 39103, SCMD39103{.a_limitTime = 0, .b_allPlayerName = {}});
}

/// Its time is up: the holder and the members of its guild in the game are paid, and the soul goes back.
void payTheHolder(GameServer& server) {
    Court& court = courtOf(server);
    Role* holder = server.findRole(court.holderId);
    if (holder == nullptr) {
        court.holderId = 0;
        return;
    }
    grantExperience(*holder, kHoldersExperience);
    addSpirit(*holder, kHoldersSpirit);
    giveItems(*holder, kHoldersItem, 1, BindState::kBound);
    if (const Guild* guild = guildOf(*holder)) {
        for (const GuildMember& member : guild->members) {
            Role* mate = server.findRole(member.id);
            if (mate != nullptr && mate != holder && mate->isOnline()) {
                grantExperience(*mate, kGuildsExperience);
                addSpirit(*mate, kGuildsSpirit);
            }
        }
    }
    server.broadcastToScene(
        kCourt, 39100,
        SCMD39100{.b_msg = holder->name() + "掌控冥王之灵满5分钟，获得了额外的经验、灵力和物品奖励！"});
    loseSoul(*holder);
}

/// What is left of the holder's five minutes, as one who comes into the court is told; with the soul held by
/// nobody, nothing.
int soulSecondsLeft(GameServer& server) {
    const Court& court = courtOf(server);
    if (court.holderId != 0) {
        return static_cast<int>(std::max<std::int64_t>(court.rewardAt - server.now(), 0) / 1000);
    }
    return court.holders.empty() ? 0 : kSoulSeconds;
}

void arrive(const RoleArrived& arrival) {
    Role& role = arrival.role;
    if (role.sceneId() != kCourt) {
        return;
    }
    GameServer& server = role.server;
    Court& court = courtOf(server);
    while (court.coins.size() < kCoinsKept) {
        dropCoin(server);
    }
    role.push(39107, SCMD39107{court.coins});
    role.push(39111, SCMD39111{.a_type = SCMD39111::kShow, .b_currentCopper = role.state<Copper>().picked});
    role.push(39105, damageList(server));
    role.push(39103, SCMD39103{.a_limitTime = soulSecondsLeft(server), .b_allPlayerName = court.holders});
    role.push(39100, SCMD39100{.a_typeID = 3, .b_msg = "冥王之灵已现世，诸位少侠奋勇杀敌！"});
}

/// What is left of the event that is being held, 0 while none is.
int secondsLeftOfTheEvent(const GameServer& server) {
    const int days = (server.seconds() + kZoneSeconds) / kDaySeconds;
    // The first day of 1970 was a Thursday.
    const int weekday = (days + 4) % 7;
    const int second = (server.seconds() + kZoneSeconds) % kDaySeconds;
    if (std::ranges::find(kEventDays, weekday) == kEventDays.end() || second < kOpensAt ||
        second >= kOpensAt + kEventSeconds) {
        return 0;
    }
    return kOpensAt + kEventSeconds - second;
}

void enterOrLeave(Request& request, const CCMD39102& order) {
    Role& role = request.role;
    if (order.a_stat == CCMD39102::kEnter && role.sceneId() != kCourt && isEscorting(role)) {
        // The request has no reply of its own: the refusal comes as that of a scene entry.
        role.push(12005, SCMD12005{.d_name = kNoDungeonWhileEscorting});
    } else if (order.a_stat == CCMD39102::kEnter && role.sceneId() != kCourt) {
        moveToScene(role, kCourt);
    } else if (order.a_stat == CCMD39102::kLeave && role.sceneId() == kCourt) {
        moveToScene(role, kCity);
    }
}

/// By the guide's word or through the door, the court's panels go with the role.
void leave(const RoleLeaving& departure) {
    Role& role = departure.role;
    if (role.sceneId() == kCourt) {
        loseSoul(role);
        role.push(39104);
        role.push(39111, SCMD39111{.a_type = SCMD39111::kHide});
        role.push(39110);
    }
}

void pickUp(Request& request, const CCMD39108& order) {
    Role& role = request.role;
    Court& court = courtOf(role.server);
    const auto coin = std::ranges::find(court.coins, order.a_goldKey, &GodEvilGoldForSCMD::a_goldIndex);
    const TilePoint at = tileOf(role);
    if (role.sceneId() != kCourt || coin == court.coins.end() || std::abs(coin->b_goldX - at.x) > 1 ||
        std::abs(coin->c_goldY - at.y) > 1) {
        return;
    }
    court.coins.erase(coin);
    // The client adds the copper itself.
    role.record.z3a_lockCopper += kCoinCopper;
    int& picked = role.state<Copper>().picked;
    picked += kCoinCopper;
    request.reply(SCMD39108{.a_result = SCMD39108::kPicked, .b_addGold = kCoinCopper});
    role.server.broadcastToScene(kCourt, 39109,
                                 SCMD39109{.a_goldKey = order.a_goldKey, .b_playerID = role.id()});
    role.push(39111, SCMD39111{.a_type = SCMD39111::kShow, .b_currentCopper = picked});
}

void onKill(const MonsterKilled& kill) {
    Role& role = kill.role;
    if (role.sceneId() != kCourt) {
        return;
    }
    GameServer& server = role.server;
    courtOf(server).damage[role.name()] += kKillDamage;
    server.broadcastToScene(kCourt, 39105, damageList(server));
    // 冥王 drops the soul while nobody holds it; once held, it is taken only by felling its holder.
    if (kill.kind.record.c_typeId == kBoss && courtOf(server).holderId == 0) {
        takeSoul(role);
    }
}

/// Whoever fells the holder takes the soul from it.
void onBlow(const RoleStruck& blow) {
    if (blow.victim.sceneId() == kCourt && isDead(blow.victim) &&
        courtOf(blow.victim.server).holderId == blow.victim.id()) {
        takeSoul(blow.attacker);
    }
}

void keepTheSoul(const Tick& tick) {
    const Court& court = courtOf(tick.server);
    if (court.holderId != 0 && tick.server.now() >= court.rewardAt) {
        payTheHolder(tick.server);
    }
}

void restock(const Tick& tick) {
    if (!tick.isEvery(kCoinEveryMs)) {
        return;
    }
    Court& court = courtOf(tick.server);
    if (court.coins.size() >= kCoinsKept || tick.server.rolesIn(kCourt).empty()) {
        return;
    }
    dropCoin(tick.server);
    tick.server.broadcastToScene(kCourt, 39107, SCMD39107{court.coins});
}

/// The rules let roles of level 37 and up take part; a newcomer is not invited.
bool isInvited(const Role& role) {
    return role.server.settings.wars && role.level() >= kLowestLevel && siteOf(role) != Site::kEvent;
}

void announce(Role& role) {
    if (const int left = secondsLeftOfTheEvent(role.server); left > 0) {
        role.push(39101, SCMD39101{left});
    }
}

struct Held {
    bool isOn = false;
};

/// The event begins: those in the world hear of it.
void announceTheBeginning(const Tick& tick) {
    GameServer& server = tick.server;
    const bool isOn = secondsLeftOfTheEvent(server) > 0;
    if (std::exchange(server.state<Held>().isOn, isOn) == isOn || !isOn) {
        return;
    }
    for (Role* role : server.onlineRoles()) {
        if (isInvited(*role)) {
            announce(*role);
        }
    }
}

const Feature kGodEvil("godEvil", [](Handlers& handlers) {
    handlers.on<CCMD39102>(enterOrLeave);
    handlers.on<CCMD39108>(pickUp);
    handlers.hear<RoleEntered>([](const RoleEntered& entry) {
        Role& role = entry.role;
        if (!isInvited(role)) {
            return;
        }
        role.server.after(kAnnounceDelayMs, [&role] { announce(role); });
    });
    handlers.hear<RoleArrived>(arrive);
    handlers.hear<RoleLeaving>(leave);
    handlers.hear<MonsterKilled>(onKill);
    handlers.hear<RoleStruck>(onBlow);
    handlers.hear<RoleLeft>([](const RoleLeft& left) {
        if (left.role.sceneId() == kCourt) {
            loseSoul(left.role);
        }
    });
    handlers.hear<Tick>(keepTheSoul);
    handlers.hear<Tick>(restock);
    handlers.hear<Tick>(announceTheBeginning);
});

} // namespace

bool isInGodEvilCourt(const Role& role) {
    return role.sceneId() == kCourt;
}

bool holdsTheSoul(Role& role) {
    return courtOf(role.server).holderId == role.id();
}

} // namespace korivan::standin
