// The guild war: sign-ups at 奕风 outside the evening's battle, the war of every guild signed up from 20:35
// to 21:05 of the server's clock, the war map 茎荒 with its three bosses, three flag places and two
// strongholds, the live merit records (a boss, the advanced stronghold taken and a trophy handed in each
// earn some), a win for the first guild that hands in a flag, the three rank lists, the award and the merit.
#include "standin/features/guildWar.hpp"
#include "game/wars/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include "game/sync/records.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

namespace korivan::standin {
namespace {

// Runs one guild war at a time per server on a shared War state. The tick handler starts a war
// once battle time comes with at least one guild signed up, and ends it when its seconds run out;
// a trophy handed in ends it earlier. Both ends go through finish, which acts in the started phase
// alone. Opening a flag and occupying the stronghold are delayed callbacks that check the state
// again when they fire. Merit is earned through earn, which books it and tells the war map, and
// startWar wipes the previous war's scores.
constexpr int kWarMap = 520;
constexpr int kCity = 300;
constexpr TilePoint kBesideTheEnvoy{28, 47};
constexpr int kAnnounceDelayMs = 2400;
/// The battle of each evening, in minutes of the day in UTC+8: sign-ups are taken at any other time.
constexpr int kWarBegins = 20 * 60 + 35;
// Minutes of the day, 1265, and exclusive: the battle covers 1235 up to but not including 1265,
// thirty minutes in all.
constexpr int kWarEnds = 21 * 60 + 5;
constexpr std::int64_t kZoneMs = std::int64_t{8} * 3'600'000;
constexpr std::int64_t kDayMs = std::int64_t{24} * 3'600'000;
constexpr int kEntryLevel = 35;
constexpr int kLowestGuildLevel = 3;
constexpr int kSignUpFee = 100000;
// Duties 1 to 3 may sign a guild up; isElder refuses 0 and anything above 3.
constexpr int kLastElderDuty = 3;
constexpr int kOpenFlagMs = 5000;
constexpr int kOccupyMs = 10000;
// Counted from the moment the flag is lifted, so a flag stands again 20 seconds after the opening
// that took it began.
constexpr int kFlagBackMs = 15000;
// Paid for any trophy handed in, a core as well as a flag.
constexpr int kFlagMerit = 50;
/// What taking the advanced stronghold earns the guild and the role that took it.
constexpr int kOccupyMerit = 30;
constexpr int kNoticeEverywhere = 3;
/// The trophies by colour, as the server names them in its notices.
constexpr std::array<std::string_view, 4> kFlagNames{"白色战旗", "绿色战旗", "蓝色战旗", "紫色战旗"};
constexpr int kBossMerit = 20;
constexpr int kStartingMerit = 300;
/// What 领取帮战奖励 pays each fighter once the war is over.
constexpr int kAwardExperience = 50000;
constexpr int kAwardSpirit = 2000;
// The order matters: a boss's index here is its slot in War::bosses, and the index plus one is the
// number sent to players.
constexpr std::array<int, 3> kBosses{52001, 52002, 52003};
// Indexed by place number minus one, like War::flags.
constexpr std::array<TilePoint, 3> kFlagPlaces{{{5, 7}, {29, 7}, {5, 49}}};
constexpr TilePoint kAdvanced{16, 27};
/// The carry states from the first flag on: flags of colours 1 to 4, then cores.
constexpr int kFirstCarried = 8;

namespace Phase {
constexpr int kNone = 0;
constexpr int kStarted = 2;
// Opens the award and lasts until the next startWar; the phase does not go back to kNone.
constexpr int kOver = 3;
} // namespace Phase

// One role's tally for the current war. The entry's mere existence matters too, since award takes
// it as proof that the role entered.
struct Fighter {
    int kills = 0;
    int deaths = 0;
    int flags = 0;
    int cores = 0;
    int merit = 0;
};

// The whole state of the war, kept between wars as well. startWar resets the battlefield and the
// scores, while the last result and the weekly sums stay.
struct War {
    int phase = Phase::kNone;
    // On the scale of server.seconds(), not a time of day.
    int endsAt = 0;
    // Guild ids. They stay here throughout the war, because enter admits by them and finish builds
    // the result from them.
    std::set<int> signedUp;
    // True while the boss still lives; the stronghold can be taken once all three are false.
    std::array<bool, 3> bosses{true, true, true};
    /// The colour standing at each flag place; 0 none.
    std::array<int, 3> flags{1, 2, 3};
    // Name of the guild holding the advanced stronghold, empty while nobody does.
    std::string holder;
    // Keyed by guild name, while fighters below is keyed by role name.
    std::map<std::string, int> guildMerit;
    std::map<std::string, Fighter> fighters;
    std::vector<SCMDLastBattlegroundResult> last;
    std::map<std::string, int> weekly;
    // Role ids already paid for this war, so that each is paid once.
    std::set<int> awarded;
    /// By role: the place whose flag it is opening, and whether it is occupying.
    std::map<int, int> opening;
    std::set<int> occupying;
    /// By role: what it carries, as its carry state.
    std::map<int, int> carry;
};

// A role's lasting merit balance, kept apart from Fighter::merit, which starts at zero in each
// war. A first trophy takes a new balance from 300 to 350.
struct Merit {
    int points = kStartingMerit;
};

War& warOf(GameServer& server) {
    return server.state<War>();
}

std::string guildNameOf(Role& role) {
    const Guild* guild = guildOf(role);
    return guild ? guild->name : std::string{};
}

bool isElder(Role& role, Guild& guild) {
    const GuildMember* member = guild.member(role.id());
    return member && member->duty >= 1 && member->duty <= kLastElderDuty;
}

// Clamped at zero, which is the value the tick handler takes as the end of the war.
int secondsLeft(GameServer& server) {
    return std::max(0, warOf(server).endsAt - server.seconds());
}

/// Milliseconds since the server's midnight (UTC+8).
std::int64_t msOfDay(const GameServer& server) {
    return (server.now() + kZoneMs) % kDayMs;
}

// The range is half open, 74,100,000 to 75,900,000 ms: 20:35:00.000 is inside, 21:05:00.000 is
// outside.
bool isBattleTime(const GameServer& server) {
    const std::int64_t ms = msOfDay(server);
    return ms >= kWarBegins * 60'000LL && ms < kWarEnds * 60'000LL;
}

/// Seconds until the next battle begins: this evening's, or tomorrow's once it has begun.
int secondsToBattle(const GameServer& server) {
    std::int64_t ms = kWarBegins * 60'000LL - msOfDay(server);
    // Zero counts as begun, so at exactly 20:35:00.000 the answer is a full day, 86400 seconds.
    if (ms <= 0) {
        ms += kDayMs;
    }
    // Rounds up, so the countdown does not reach zero before the battle begins: 500 ms left gives
    // 1 second.
    return static_cast<int>((ms + 999) / 1000);
}

/// Seconds until this evening's battle ends.
int secondsToBattleEnd(const GameServer& server) {
    // Rounds down and is clamped, so after 21:05 it gives 0 instead of a negative length.
    return static_cast<int>(std::max<std::int64_t>(0, kWarEnds * 60'000LL - msOfDay(server)) / 1000);
}

bool isSignedUp(Role& role) {
    const Guild* guild = guildOf(role);
    return guild && warOf(role.server).signedUp.contains(guild->id);
}

int carryOf(Role& role) {
    // A role with no entry gets one holding 0, which means it carries nothing.
    return warOf(role.server).carry[role.id()];
}

void setCarry(Role& role, int carry) {
    warOf(role.server).carry[role.id()] = carry;
    // Goes to the scene the role is in at this moment, so the state must be set before the role is
    // moved elsewhere.
    role.server.broadcastToScene(role.sceneId(), 12041, SCMD12041{role.id(), static_cast<Int8>(carry)});
}

// Full list of merit, guilds first and then fighters, told apart by the record's a_type. The
// message holds 16 bits, so a merit of 40000 is sent as 32767 while the stored value stays whole.
SCMD39007 records(GameServer& server) {
    SCMD39007 reply{.a_type = 0};
    for (const auto& [name, merit] : warOf(server).guildMerit) {
        reply.b_records.push_back(
            {.a_type = 0, .b_bp = static_cast<Int16>(std::min(merit, 32767)), .c_name = name});
    }
    for (const auto& [name, fighter] : warOf(server).fighters) {
        reply.b_records.push_back(
            {.a_type = 1, .b_bp = static_cast<Int16>(std::min(fighter.merit, 32767)), .c_name = name});
    }
    return reply;
}

// Sends the war map just the two records that earn has changed, the guild's and the role's, with
// the same 32767 cap as the full list. It reads the totals, so it must run after they are raised.
void tellMerit(Role& role) {
    GameServer& server = role.server;
    War& war = warOf(server);
    const std::string guild = guildNameOf(role);
    SCMD39007 change{.a_type = 1};
    change.b_records.push_back(
        {.a_type = 0, .b_bp = static_cast<Int16>(std::min(war.guildMerit[guild], 32767)), .c_name = guild});
    change.b_records.push_back({.a_type = 1,
                                .b_bp = static_cast<Int16>(std::min(war.fighters[role.name()].merit, 32767)),
                                .c_name = role.name()});
    server.broadcastToScene(kWarMap, 39007, change);
}

// Adds the same amount to three accounts: the guild and the fighter for this war, and the role's
// lasting balance, which startWar does not touch.
void earn(Role& role, int merit) {
    War& war = warOf(role.server);
    war.guildMerit[guildNameOf(role)] += merit;
    war.fighters[role.name()].merit += merit;
    guildWarMerit(role) += merit;
    tellMerit(role);
}

// Snapshot of the battlefield for a role that arrives in mid-war. Bosses are sent as 1 while
// alive, flags as their colour or 0.
SCMD39019 stateOf(GameServer& server) {
    const War& war = warOf(server);
    return {.a_boss1 = static_cast<Int8>(war.bosses[0]),
            .b_boss2 = static_cast<Int8>(war.bosses[1]),
            .c_boss3 = static_cast<Int8>(war.bosses[2]),
            .d_place1 = static_cast<Int8>(war.holder.empty() ? 0 : 1),
            .e_name1 = war.holder,
            .h_flag1 = static_cast<Int8>(war.flags[0]),
            .i_flag2 = static_cast<Int8>(war.flags[1]),
            .j_flag3 = static_cast<Int8>(war.flags[2]),
            .k_less = secondsLeft(server)};
}

void startWar(GameServer& server) {
    War& war = warOf(server);
    war.phase = Phase::kStarted;
    // The war gets what remains of the evening, not a fixed length: started at 20:50:00 it lasts
    // 900 seconds.
    const int length = secondsToBattleEnd(server);
    war.endsAt = server.seconds() + length;
    war.bosses = {true, true, true};
    war.flags = {1, 2, 3};
    war.holder.clear();
    // Cleared here and not in finish, because the rank lists and the award still read the scores
    // after the war is over.
    war.guildMerit.clear();
    war.fighters.clear();
    war.awarded.clear();
    for (Role* role : server.onlineRoles()) {
        // Members of the signed-up guilds who come online later are told by the RoleEntered
        // handler instead.
        if (isSignedUp(*role)) {
            role->push(39030);
            role->push(39023, SCMD39023{length});
        }
    }
}

void signUp(Request& request) {
    Role& role = request.role;
    War& war = warOf(role.server);
    Guild* guild = guildOf(role);
    int result = 1;
    // The first failing test decides the answer, so a guild already signed up gets 6 even when the
    // asker is no elder or the money is short.
    if (!guild) {
        result = 0;
    } else if (war.phase == Phase::kStarted || isBattleTime(role.server)) {
        result = 2;
    } else if (war.signedUp.contains(guild->id)) {
        result = 6;
    } else if (!isElder(role, *guild)) {
        result = 5;
    } else if (guild->level < kLowestGuildLevel) {
        result = 3;
    } else if (guild->money < kSignUpFee) {
        result = 4;
    }
    request.reply(SCMD39002{static_cast<Int16>(result)});
    if (result != 1) {
        return;
    }
    // Reached with result 1 alone, so the money is known to cover the fee and cannot go below
    // zero.
    guild->money -= kSignUpFee;
    war.signedUp.insert(guild->id);
}

void signUpList(Request& request) {
    GameServer& server = request.role.server;
    SCMD39001 reply;
    for (const int id : warOf(server).signedUp) {
        const auto found = guildsOf(server).guilds.find(id);
        if (found == guildsOf(server).guilds.end()) {
            continue;
        }
        const Guild& guild = found->second;
        const Role* chief = server.findRole(guild.chiefId());
        reply.a_records.push_back({.a_guildId = guild.id,
                                   .b_lev = static_cast<Int8>(guild.level),
                                   .c_num = static_cast<Int16>(guild.members.size()),
                                   .d_name = guild.name,
                                   .e_owner = chief ? chief->name() : std::string{}});
    }
    request.reply(reply);
}

void enter(Request& request) {
    Role& role = request.role;
    const War& war = warOf(role.server);
    const Guild* guild = guildOf(role);
    int result = 1;
    // Tested first, so a role already on the war map gets 8 whatever its level or guild.
    if (role.sceneId() == kWarMap) {
        result = 8;
    } else if (role.level() < kEntryLevel) {
        result = 2;
    } else if (!guild || !war.signedUp.contains(guild->id)) {
        result = 3;
    } else if (war.phase != Phase::kStarted) {
        result = 4;
    }
    request.reply(SCMD39003{static_cast<Int16>(result)});
    if (result == 1) {
        // Creates the tally that award later looks for. A role coming back keeps its numbers,
        // since an existing entry is left as it is.
        warOf(role.server).fighters[role.name()];
        moveToScene(role, kWarMap);
    }
}

void leave(Request& request) {
    Role& role = request.role;
    if (role.sceneId() != kWarMap) {
        return;
    }
    // Drops the trophy before the move, so that the players on the war map see it go. A flag left
    // this way is not put back here; its place refills by its own timer.
    setCarry(role, 0);
    request.reply(SCMD39004{1});
    moveToScene(role, kCity, kBesideTheEnvoy);
}

void arrive(const RoleArrived& arrival) {
    Role& role = arrival.role;
    if (role.sceneId() == kWarMap && warOf(role.server).phase == Phase::kStarted) {
        // Later messages carry single changes, so the newcomer needs the whole state once.
        role.push(39019, stateOf(role.server));
    }
}

void openFlag(Request& request, const CCMD39008& ask) {
    Role& role = request.role;
    War& war = warOf(role.server);
    const int place = ask.a_placeId;
    // One trophy at a time. States 8 to 11 are flags and answer 2; from 12 on they are cores and
    // answer 3.
    if (carryOf(role) >= kFirstCarried) {
        request.reply(SCMD39008{static_cast<Int16>(carryOf(role) >= kFirstCarried + 4 ? 3 : 2)});
        return;
    }
    // The range test must come first, because at() throws for a place outside 1 to 3. These
    // refusals send no reply.
    if (place < 1 || place > 3 || war.flags.at(place - 1) == 0 || war.phase != Phase::kStarted) {
        return;
    }
    request.reply(SCMD39008{1});
    // Remembers the latest place asked for; asking for another one overrides it and voids the
    // earlier timer.
    war.opening[role.id()] = place;
    role.server.after(kOpenFlagMs, [&role, place] {
        War& now = warOf(role.server);
        // Places start at 1, so the 0 of a missing entry matches none: a repeated request finds
        // its entry already erased and stops. When two roles open the same flag, the first timer
        // to fire empties the place and the second stops here.
        if (now.opening[role.id()] != place || now.flags.at(place - 1) == 0) {
            return;
        }
        now.opening.erase(role.id());
        const int color = now.flags.at(place - 1);
        now.flags.at(place - 1) = 0;
        role.server.broadcastToScene(
            kWarMap, 39015, SCMD39015{static_cast<Int8>(color), static_cast<Int8>(place), role.id()});
        // Colour 3 becomes state 10, from which turnIn takes 8 again to reach index 2 of the
        // names, 蓝色战旗.
        setCarry(role, kFirstCarried + color - 1);
        role.server.after(kFlagBackMs, [&server = role.server, place] {
            War& later = warOf(server);
            // Nothing returns once the war is over, and a place already filled, as after a new
            // start, is left alone.
            if (later.phase != Phase::kStarted || later.flags.at(place - 1) != 0) {
                return;
            }
            // The colour equals the place number, just as in the starting set 1, 2, 3.
            later.flags.at(place - 1) = place;
            const TilePoint tile = kFlagPlaces.at(place - 1);
            server.broadcastToScene(
                kWarMap, 39014,
                SCMD39014{static_cast<Int8>(place), static_cast<Int16>(tile.x), static_cast<Int16>(tile.y)});
        });
    });
}

SCMD39021 ranksOf(GameServer& server) {
    const War& war = warOf(server);
    SCMD39021 reply;
    reply.a_last = war.last;
    for (const auto& [name, merit] : war.weekly) {
        reply.b_weekly.push_back({.a_name = name, .b_lv = 3, .c_total = merit, .d_weeklyTotal = merit});
    }
    for (const auto& [name, fighter] : war.fighters) {
        // A fighter the server does not find by name is still listed, with class 1 and level 40
        // filled in.
        const Role* role = server.findRole(name);
        reply.c_daily.push_back({.a_name = name,
                                 .b_classes = static_cast<Int8>(role ? role->record.m_career.value : 1),
                                 .c_lv = role ? role->level() : 40,
                                 .d_numberForkill = fighter.kills,
                                 .e_numberForDead = fighter.deaths,
                                 .f_numberForFlag = fighter.flags,
                                 .g_numberForCore = fighter.cores,
                                 .h_battlegroundPoint = fighter.merit});
    }
    return reply;
}

// Closes the war and freezes its result. Both the clock and a trophy's timer may call it; the
// phase test lets the first through and turns later calls into no-ops, so merit is added to the
// weekly sums once.
void finish(GameServer& server) {
    War& war = warOf(server);
    if (war.phase != Phase::kStarted) {
        return;
    }
    war.phase = Phase::kOver;
    war.last.clear();
    // Every guild that fought is in the result, one that earned nothing too, the most merit first.
    for (const int id : war.signedUp) {
        const auto found = guildsOf(server).guilds.find(id);
        if (found == guildsOf(server).guilds.end()) {
            continue;
        }
        const Guild& guild = found->second;
        const int merit = war.guildMerit[guild.name];
        war.last.push_back({.a_name = guild.name,
                            .b_lv = static_cast<Int16>(guild.level),
                            .c_menber = static_cast<int>(guild.members.size()),
                            .d_total = merit});
        war.weekly[guild.name] += merit;
    }
    // Stable, so guilds with equal merit keep the ascending id order in which the set was walked.
    std::ranges::stable_sort(
        war.last, [](const SCMDLastBattlegroundResult& one, const SCMDLastBattlegroundResult& other) {
            return one.d_total.value > other.d_total.value;
        });
    // Also keeps the tick handler from starting a second war the same evening: it needs a sign-up,
    // and signUp refuses them until battle time is past.
    war.signedUp.clear();
    server.broadcastToScene(kWarMap, 39009, SCMD39009{});
}

void turnIn(Request& request, const CCMD39011& trophy) {
    Role& role = request.role;
    War& war = warOf(role.server);
    if (trophy.a_type < 0 || carryOf(role) < kFirstCarried) {
        request.reply(SCMD39011{2});
        return;
    }
    // Place 1 accepts trophies only from the guild that holds the advanced stronghold.
    if (trophy.c_place == 1 && war.holder != guildNameOf(role)) {
        request.reply(SCMD39011{4});
        return;
    }
    request.reply(SCMD39011{1});
    Fighter& fighter = war.fighters[role.name()];
    (trophy.a_type == 0 ? fighter.flags : fighter.cores) += 1;
    // Must be read before setCarry puts the state back to 0, or the notice could not name the
    // trophy.
    const int carried = carryOf(role) - kFirstCarried;
    const std::string_view trophyName =
        carried < 4 ? kFlagNames.at(static_cast<std::size_t>(carried)) : std::string_view("内丹");
    setCarry(role, 0);
    earn(role, kFlagMerit);
    role.server.broadcastToScene(kWarMap, 39000,
                                 SCMD39000{kNoticeEverywhere, "【" + guildNameOf(role) + "】" + role.name() +
                                                                  "上缴了" + std::string(trophyName) +
                                                                  "，帮派功勋+" +
                                                                  std::to_string(kFlagMerit)});
    // The sample war is won by the first trophy handed in.
    role.server.after(1000, [&server = role.server] { finish(server); });
}

void occupy(Request& request) {
    Role& role = request.role;
    War& war = warOf(role.server);
    if (std::ranges::any_of(war.bosses, std::identity{})) {
        request.reply(SCMD39016{5});
        return;
    }
    // An empty holder is tested first, because a role without a guild also yields an empty name
    // and would otherwise seem to hold the untaken stronghold.
    if (!war.holder.empty() && war.holder == guildNameOf(role)) {
        request.reply(SCMD39016{3});
        return;
    }
    request.reply(SCMD39016{1});
    war.occupying.insert(role.id());
    role.server.after(kOccupyMs, [&role] {
        War& now = warOf(role.server);
        // Erasing doubles as the check: if a role asked twice, the first timer removes its id and
        // the second finds none, so the merit is earned once.
        if (now.occupying.erase(role.id()) == 0) {
            return;
        }
        // The guild is looked up when the ten seconds are over, and it replaces any holder there
        // was.
        now.holder = guildNameOf(role);
        role.server.broadcastToScene(kWarMap, 39006, SCMD39006{1, now.holder});
        earn(role, kOccupyMerit);
        role.server.broadcastToScene(
            kWarMap, 39000,
            SCMD39000{kNoticeEverywhere,
                      "【" + now.holder + "】占领了高级据点，帮派功勋+" + std::to_string(kOccupyMerit)});
    });
}

// Counts the three bosses on the war map and ignores all other kills. Type 52002 is index 1, so
// its flag is cleared and players are told of boss 2.
void onKill(const MonsterKilled& kill) {
    Role& role = kill.role;
    if (role.sceneId() != kWarMap) {
        return;
    }
    War& war = warOf(role.server);
    const auto boss = std::ranges::find(kBosses, kill.kind.record.c_typeId);
    if (boss == kBosses.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(boss - kBosses.begin());
    war.bosses.at(index) = false;
    role.server.broadcastToScene(kWarMap, 39005, SCMD39005{static_cast<Int8>(index + 1)});
    earn(role, kBossMerit);
    // Tested after this boss was marked dead, so the kill of the last one announces that the
    // stronghold is open.
    if (std::ranges::none_of(war.bosses, std::identity{})) {
        role.server.broadcastToScene(kWarMap, 39020, SCMD39020{});
        role.server.broadcastToScene(kWarMap, 39000, SCMD39000{3, "三大魔兽已被击败，高级据点可以占领了！"});
    }
}

void award(Request& request) {
    Role& role = request.role;
    War& war = warOf(role.server);
    int result = 1;
    if (!guildOf(role)) {
        result = 3;
    } else if (!war.fighters.contains(role.name()) || war.phase != Phase::kOver) {
        result = 4;
    } else if (war.awarded.contains(role.id())) {
        result = 2;
    }
    if (result != 1) {
        request.reply(SCMD39025{.a_result = static_cast<Int16>(result)});
        return;
    }
    // Marked before paying, so a second request gets 2.
    war.awarded.insert(role.id());
    grantExperience(role, kAwardExperience);
    addSpirit(role, kAwardSpirit);
    request.reply(SCMD39025{.a_result = 1,
                            .b_exp = std::to_string(kAwardExperience),
                            .c_numberForSprite = std::to_string(kAwardSpirit)});
}

const Feature kGuildWar("guildWar", [](Handlers& handlers) {
    handlers.on(39001, signUpList);
    handlers.on(39002, signUp);
    handlers.on(39003, enter);
    handlers.on(39004, leave);
    handlers.on(39007, [](Request& request) { request.reply(records(request.role.server)); });
    handlers.on<CCMD39008>(openFlag);
    handlers.on<CCMD39011>(turnIn);
    handlers.on(39016, occupy);
    handlers.on(39021, [](Request& request) { request.reply(ranksOf(request.role.server)); });
    handlers.on(39024, [](Request& request) { request.reply(SCMD39024{guildWarMerit(request.role)}); });
    handlers.on(39025, award);
    handlers.hear<RoleEntered>([](const RoleEntered& entry) {
        Role& role = entry.role;
        // The event server holds no guild war of the home server.
        if (!role.server.settings.wars || siteOf(role) == Site::kEvent) {
            return;
        }
        // Waits a little after entry, and the callback reads the phase and the clock when it
        // fires, so the message fits the state of that moment.
        role.server.after(kAnnounceDelayMs, [&role] {
            // Only a guild can sign up, so only its members hear of the sign-up, counted down to the battle;
            // a member of a guild in the war hears that it is on.
            if (warOf(role.server).phase == Phase::kStarted) {
                if (isSignedUp(role) && role.sceneId() != kWarMap) {
                    role.push(39030);
                    role.push(39023, SCMD39023{secondsLeft(role.server)});
                }
            } else if (!isBattleTime(role.server) && guildOf(role)) {
                role.push(39029, SCMD39029{secondsToBattle(role.server)});
            }
        });
    });
    handlers.hear<Tick>([](const Tick& tick) {
        GameServer& server = tick.server;
        // Looks once a second, which suits a war timed in whole seconds.
        if (!server.settings.wars || !tick.isEvery(1000)) {
            return;
        }
        War& war = warOf(server);
        if (war.phase == Phase::kStarted && secondsLeft(server) == 0) {
            finish(server);
        } else if (war.phase != Phase::kStarted && isBattleTime(server) && !war.signedUp.empty()) {
            startWar(server);
        }
    });
    handlers.hear<RoleArrived>(arrive);
    handlers.hear<MonsterKilled>(onKill);
});

} // namespace

// Hands out a reference, so that earn can add to the balance in place; callers change the stored
// value directly.
int& guildWarMerit(Role& role) {
    return role.state<Merit>().points;
}

} // namespace korivan::standin
