// The city siege: sign-up at the city's siege envoy, which starts the siege at once, the siege field with its
// dragon pillar, the live records and ranks, the guild's rage for the encourage skill, and after the pillar
// has fallen the new lord's statue, host buff and daily tax.
#include "game/wars/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/scene.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace korivan::standin {
namespace {

constexpr int kField = 800;
constexpr int kCity = 300;
constexpr int kPillar = 80001;
/// Once the client's world stands.
constexpr int kAnnounceDelayMs = 1600;
/// The sign-up for the next siege closes as it begins, on a Wednesday or a Saturday at 20:35 of the
/// server's clock (UTC+8), as the siege's rules tell; the sample world does not wait for it, and a sign-up
/// opens the siege at once.
constexpr std::array kSiegeDays{3, 6};
constexpr int kSiegeHour = 20 * 3600 + 35 * 60;
constexpr int kDaySeconds = 86'400;
constexpr int kZoneSeconds = 8 * 3600;
/// The most seconds that a phase's count carries; a longer sign-up is told again when that has run out.
constexpr int kLongestCount = 32767;
/// After a siege, the next one opens its sign-up a minute after the field has emptied.
constexpr int kNextSignUpMs = 60000;
constexpr int kSiegeSeconds = 1200;
constexpr int kEntryLevel = 35;
constexpr int kLowestGuildLevel = 3;
constexpr int kSignUpFee = 100000;
constexpr int kFullRage = 15;
constexpr int kMostRage = 20;
constexpr int kKillMerit = 10;
constexpr int kPillarMerit = 200;
constexpr int kTax = 5000;
constexpr int kLastElderDuty = 3;
/// Where the siege field is left for: the square before the city's south gate, by the lord's statue.
constexpr TilePoint kBeforeTheGate{29, 71};

namespace Phase {
constexpr int kSignUp = 1;
constexpr int kStarted = 2;
constexpr int kOver = 4;
} // namespace Phase

struct Lord {
    std::string name;
    std::string guild;
    int level = 0;
    int career = 1;
    int sex = 1;
    int realm = 1;
};

struct Siege {
    int phase = Phase::kSignUp;
    /// Where the count last told runs out; 0 for a sign-up not yet told.
    int phaseEndsAt = 0;
    std::set<int> signedUp;
    /// The guild that holds the pillar and defends it: before the first siege, the sample world's 逍遥.
    std::string holder = "逍遥";
    std::optional<Lord> lord;
    std::map<std::string, int> rage;
    /// By guild: merit and damage; by role: merit.
    std::map<std::string, int> guildMerit{{"逍遥", 120}};
    std::map<std::string, int> damage{{"逍遥", 800}};
    std::map<std::string, int> personalMerit{{"剑无痕", 60}};
    /// Each kill counts once, whatever merit it brings: the pillar's fall is one kill.
    std::map<std::string, int> personalKills{{"剑无痕", 6}};
    /// The roles who have claimed the tax today, by the server's day.
    std::map<int, int> taxDay;
};

Siege& siegeOf(GameServer& server) {
    return server.state<Siege>();
}

/// Seconds until the next siege begins, when the sign-up for it closes.
int secondsToTheNextSiege(const GameServer& server) {
    const int local = server.seconds() + kZoneSeconds;
    const int second = local % kDaySeconds;
    // 1 January 1970 was a Thursday.
    const int weekday = (local / kDaySeconds + 4) % 7;
    for (int days = 0;; ++days) {
        const int left = days * kDaySeconds + kSiegeHour - second;
        if (left > 0 && std::ranges::find(kSiegeDays, (weekday + days) % 7) != kSiegeDays.end()) {
            return left;
        }
    }
}

/// A sign-up's count runs to the next siege, as far as a count reaches: one whose icon read 0 left the
/// activity strip as it came, and with it the way to the siege's window.
void countTheSignUp(GameServer& server) {
    siegeOf(server).phaseEndsAt = server.seconds() + std::min(secondsToTheNextSiege(server), kLongestCount);
}

int secondsLeft(GameServer& server) {
    Siege& siege = siegeOf(server);
    if (siege.phase == Phase::kSignUp && siege.phaseEndsAt <= server.seconds()) {
        countTheSignUp(server);
    }
    return std::max(0, siege.phaseEndsAt - server.seconds());
}

SCMD47001 phaseOf(GameServer& server) {
    return {.a_time = static_cast<Int16>(std::min(secondsLeft(server), 32767)),
            .b_type = static_cast<Int8>(siegeOf(server).phase)};
}

/// The end of a siege, with its ranks and the way out of the field, is told only to those on the field; a
/// role elsewhere hears of the next sign-up.
bool hearsPhase(Role& role) {
    return siegeOf(role.server).phase != Phase::kOver || role.sceneId() == kField;
}

void announcePhase(GameServer& server, int phase, int seconds) {
    Siege& siege = siegeOf(server);
    siege.phase = phase;
    siege.phaseEndsAt = server.seconds() + seconds;
    if (phase == Phase::kSignUp) {
        countTheSignUp(server);
    }
    for (Role* role : server.onlineRoles()) {
        if (hearsPhase(*role)) {
            role->push(47001, phaseOf(server));
        }
    }
}

bool isElder(Role& role, const Guild& guild) {
    const GuildMember* member = const_cast<Guild&>(guild).member(role.id());
    return member && member->duty >= 1 && member->duty <= kLastElderDuty;
}

void signUp(Request& request) {
    Role& role = request.role;
    Siege& siege = siegeOf(role.server);
    Guild* guild = guildOf(role);
    int result = 1;
    if (!guild) {
        result = 0;
    } else if (siege.phase != Phase::kSignUp) {
        result = siege.phase == Phase::kOver ? 4 : 3;
    } else if (siege.signedUp.contains(guild->id)) {
        result = 2;
    } else if (!isElder(role, *guild)) {
        result = 8;
    } else if (guild->level < kLowestGuildLevel) {
        result = 5;
    } else if (guild->money < kSignUpFee) {
        result = 6;
    }
    request.reply(SCMD47002{static_cast<Int8>(result)});
    if (result != 1) {
        return;
    }
    guild->money -= kSignUpFee;
    siege.signedUp.insert(guild->id);
    // The sample world does not wait for the evening: a sign-up opens the siege.
    role.server.after(2000,
                      [&server = role.server] { announcePhase(server, Phase::kStarted, kSiegeSeconds); });
}

void signUpList(Request& request) {
    GameServer& server = request.role.server;
    SCMD47003 reply;
    for (const int id : siegeOf(server).signedUp) {
        const auto guild = guildsOf(server).guilds.find(id);
        if (guild != guildsOf(server).guilds.end()) {
            const Guild& found = guild->second;
            std::string chief;
            if (const Role* role = server.findRole(found.chiefId())) {
                chief = role->name();
            }
            reply.a_records.push_back({.a_guildId = found.id,
                                       .b_lev = static_cast<Int8>(found.level),
                                       .c_num = static_cast<Int16>(found.members.size()),
                                       .d_name = found.name,
                                       .e_owner = chief});
        }
    }
    request.reply(reply);
}

void enter(Request& request) {
    Role& role = request.role;
    const Siege& siege = siegeOf(role.server);
    Guild* guild = guildOf(role);
    int result = -1;
    if (siege.phase != Phase::kStarted) {
        result = 1;
    } else if (isEscorting(role)) {
        result = 3;
    } else if (isDead(role)) {
        result = 9;
    } else if (!guild) {
        result = 10;
    } else if (!siege.signedUp.contains(guild->id)) {
        result = 11;
    } else if (role.level() < kEntryLevel) {
        result = 12;
    }
    if (result >= 0) {
        request.reply(SCMD47004{static_cast<Int8>(result)});
        return;
    }
    moveToScene(role, kField);
}

std::string guildNameOf(Role& role) {
    const Guild* guild = guildOf(role);
    return guild ? guild->name : std::string{};
}

void tellRage(Role& role) {
    role.push(47011, SCMD47011{static_cast<Int16>(siegeOf(role.server).rage[guildNameOf(role)])});
}

void arrive(const RoleArrived& arrival) {
    Role& role = arrival.role;
    GameServer& server = role.server;
    const Siege& siege = siegeOf(server);
    if (role.sceneId() == kField) {
        role.push(47008, SCMD47008{siege.holder});
        tellRage(role);
    } else if (role.sceneId() == kCity && siege.lord) {
        const Lord& lord = *siege.lord;
        role.push(47013, SCMD47013{.a_level = static_cast<Int16>(lord.level),
                                   .b_tribe = static_cast<Int8>(lord.realm),
                                   .c_career = lord.career,
                                   .d_sex = static_cast<Int8>(lord.sex),
                                   .e_glowType = 0,
                                   .f_name = lord.name,
                                   .g_bangName = lord.guild});
        role.push(47015, SCMD47015{static_cast<Int8>(guildNameOf(role) == lord.guild ? 1 : 0)});
    }
}

SCMD47007 records(GameServer& server, int type) {
    const Siege& siege = siegeOf(server);
    const std::map<std::string, int>& scores = type == 1   ? siege.guildMerit
                                               : type == 2 ? siege.damage
                                                           : siege.personalMerit;
    SCMD47007 reply{.a_type = static_cast<Int8>(type)};
    for (const auto& [name, score] : scores) {
        reply.b_datas.push_back({.a_name = name, .b_score = score});
    }
    return reply;
}

void encourage(Request& request) {
    Role& role = request.role;
    Guild* guild = guildOf(role);
    int& rage = siegeOf(role.server).rage[guildNameOf(role)];
    if (rage < kFullRage) {
        request.reply(SCMD47012{1});
    } else if (!guild || !isElder(role, *guild)) {
        request.reply(SCMD47012{2});
    } else {
        rage -= kFullRage;
        for (Role* other : role.server.rolesIn(kField)) {
            if (guildNameOf(*other) == guildNameOf(role)) {
                tellRage(*other);
            }
        }
    }
}

void onKill(const MonsterKilled& kill) {
    Role& role = kill.role;
    if (role.sceneId() != kField) {
        return;
    }
    GameServer& server = role.server;
    Siege& siege = siegeOf(server);
    const std::string guild = guildNameOf(role);
    const bool isPillar = kill.kind.record.c_typeId == kPillar;
    const int merit = isPillar ? kPillarMerit : kKillMerit;
    siege.guildMerit[guild] += merit;
    siege.damage[guild] += merit * 10;
    siege.personalMerit[role.name()] += merit;
    ++siege.personalKills[role.name()];
    if (!isPillar || siege.phase != Phase::kStarted) {
        return;
    }
    siege.holder = guild;
    server.broadcastToScene(kField, 47008, SCMD47008{guild});
    siege.lord = Lord{.name = role.name(),
                      .guild = guild,
                      .level = role.level(),
                      .career = role.record.m_career,
                      .sex = role.record.i_sex,
                      .realm = role.record.z0_zhenying};
    server.after(1000, [&server] { announcePhase(server, Phase::kOver, 0); });
}

void leave(Request& request) {
    Role& role = request.role;
    if (role.sceneId() != kField) {
        return;
    }
    moveToScene(role, kCity, kBeforeTheGate);
    GameServer& server = role.server;
    if (siegeOf(server).phase == Phase::kOver && server.rolesIn(kField).empty()) {
        siegeOf(server).signedUp.clear();
        server.after(kNextSignUpMs, [&server] {
            if (siegeOf(server).phase == Phase::kOver) {
                announcePhase(server, Phase::kSignUp, 0);
            }
        });
    }
}

void claimTax(Request& request) {
    Role& role = request.role;
    Siege& siege = siegeOf(role.server);
    const Guild* guild = guildOf(role);
    const int today = role.server.seconds() / 86400;
    const auto claimed = siege.taxDay.find(role.id());
    if (!siege.lord || !guild || guild->name != siege.lord->guild || guild->chiefId() != role.id()) {
        request.reply(SCMD47009{.a_result = 3});
    } else if (claimed != siege.taxDay.end() && claimed->second == today) {
        request.reply(SCMD47009{.a_result = 2});
    } else {
        siege.taxDay[role.id()] = today;
        giveCopper(role, kTax, true);
        request.reply(SCMD47009{.a_result = 1, .b_money = kTax});
    }
}

/// A sign-up's count that has run out, at the siege's hour with no guild signed up or at the end of what a
/// count carries, is followed by the count to the next siege.
void tellTheSignUpAgain(const Tick& tick) {
    GameServer& server = tick.server;
    const Siege& siege = siegeOf(server);
    if (siege.phase == Phase::kSignUp && siege.phaseEndsAt != 0 && siege.phaseEndsAt <= server.seconds()) {
        announcePhase(server, Phase::kSignUp, 0);
    }
}

void gatherRage(const Tick& tick) {
    if (!tick.isEvery(2000) || siegeOf(tick.server).phase != Phase::kStarted) {
        return;
    }
    Siege& siege = siegeOf(tick.server);
    std::set<std::string> raised;
    for (Role* role : tick.server.rolesIn(kField)) {
        const std::string guild = guildNameOf(*role);
        if (!guild.empty() && raised.insert(guild).second) {
            siege.rage[guild] = std::min(siege.rage[guild] + 1, kMostRage);
        }
    }
    for (Role* role : tick.server.rolesIn(kField)) {
        tellRage(*role);
    }
}

SCMD47005 guildRanks(GameServer& server) {
    SCMD47005 reply;
    for (const auto& [name, merit] : siegeOf(server).guildMerit) {
        int level = 3;
        int members = 12;
        for (const auto& [id, guild] : guildsOf(server).guilds) {
            if (guild.name == name) {
                level = guild.level;
                members = static_cast<int>(guild.members.size());
            }
        }
        reply.a_datas.push_back({.a_bangName = name,
                                 .b_bangLevel = static_cast<Int8>(level),
                                 .c_member = static_cast<Int8>(members),
                                 .d_achieve = merit});
    }
    return reply;
}

SCMD47006 personalRanks(GameServer& server) {
    SCMD47006 reply;
    Siege& siege = siegeOf(server);
    for (const auto& [name, merit] : siege.personalMerit) {
        const Role* role = server.findRole(name);
        reply.a_datas.push_back({.a_name = name,
                                 .b_career = static_cast<Int8>(role ? role->record.m_career.value : 2),
                                 .c_level = static_cast<Int16>(role ? role->level() : 45),
                                 .d_killNum = static_cast<Int16>(siege.personalKills[name]),
                                 .f_bangAchieve = merit,
                                 .g_personAchieve = merit,
                                 .h_exploit = merit});
    }
    return reply;
}

const Feature kSiege("siege", [](Handlers& handlers) {
    handlers.on(47002, signUp);
    handlers.on(47003, signUpList);
    handlers.on(47004, enter);
    handlers.on(47005, [](Request& request) { request.reply(guildRanks(request.role.server)); });
    handlers.on(47006, [](Request& request) { request.reply(personalRanks(request.role.server)); });
    handlers.on<CCMD47007>([](Request& request, const CCMD47007& ask) {
        request.reply(records(request.role.server, ask.a_type));
    });
    handlers.on(47009, claimTax);
    handlers.on(47010, leave);
    handlers.on(47012, encourage);
    handlers.hear<RoleEntered>([](const RoleEntered& entry) {
        Role& role = entry.role;
        // The event server holds no siege of the home city.
        if (!role.server.settings.wars || siteOf(role) == Site::kEvent) {
            return;
        }
        role.server.after(kAnnounceDelayMs, [&role] {
            if (hearsPhase(role)) {
                role.push(47001, phaseOf(role.server));
            }
        });
    });
    handlers.hear<RoleArrived>(arrive);
    handlers.hear<MonsterKilled>(onKill);
    handlers.hear<Tick>(gatherRage);
    handlers.hear<Tick>(tellTheSignUpAgain);
});

} // namespace
} // namespace korivan::standin
