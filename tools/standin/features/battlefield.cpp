// The daily faction battlefield: sign-up, the open battlefield, the kills and the rage skill, the end ranking
// and the way out, the last battle's prize, the hero and record rankings.

#include "standin/features/battlefield.hpp"

#include "base/number.hpp"
#include "game/battlefield/records.hpp"
#include "game/sync/FightVo.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teams.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace korivan::standin {
namespace {

constexpr int kLowestLevel = 30;
constexpr int kFee = 1000;
constexpr int kSignUpSeconds = 600;
constexpr int kBattleSeconds = 300;
constexpr int kOpenDelayMs = 3000;
constexpr int kRelives = 3;
constexpr int kFullRage = 1000;
constexpr int kRageStep = 250;
constexpr int kRageIntervalMs = 2000;
constexpr int kBotKillIntervalMs = 7000;
constexpr int kBotReliveMs = 8000;
/// A bot that stands this near a role is left to the role: the other bots strike down only those farther off.
constexpr int kLeftToARole = 8;
/// The rage skill takes this share of the whole health of the one it strikes.
constexpr double kRageShare = 0.5;
/// A role that has killed this many ends its battle.
constexpr int kKillsToWin = 3;
constexpr int kPointsAKill = 10;
constexpr int kFieldNumber = 10;
/// War zones count from 0; the score board numbers them from 1.
constexpr int kOwnZone = 0;
constexpr int kZones = 3;
constexpr int kFirstCampGroup = 8;
constexpr int kSecondCampGroup = 9;
/// The lowest levels of the three brackets; a bot of the sample world is as far above its bracket's lowest
/// level as it is above the first bracket's.
constexpr std::array kBracketLowest{35, 50, 70};
constexpr int kRecordPages = 3;
constexpr int kRowsAPage = 10;
constexpr int kPrizeGoods = 31301;
/// The prize boxes of the battlefield's window: 8 for the first place, 6 for the second, 4 for the third, and
/// from 3 down to 1 for the fourth to the tenth.
constexpr std::array kPrizeByPlace{8, 6, 4, 3, 3, 3, 2, 2, 1, 1};

namespace SignUp {
constexpr int kSignedUp = 1;
constexpr int kAlready = 2;
constexpr int kLevelTooLow = 6;
constexpr int kTooLittleCopper = 8;
constexpr int kInATeam = 10;
} // namespace SignUp

namespace Prize {
constexpr int kClaimed = 1;
constexpr int kBagFull = 3;
constexpr int kNone = 5;
constexpr int kAlready = 6;
} // namespace Prize

enum State { kNotSignedUp, kSignedUp, kPreparing, kRunningOutside, kInside };

struct Place {
    int sceneId = kFirstScene;
    TilePoint tile{};
};

/// A role's part in the battlefield.
struct Soldier {
    int state = kNotSignedUp;
    int rage = 0;
    std::int64_t endsAt = 0;
    /// When the sign-up round told to the role ends; the sample world opens a new one then.
    std::int64_t signUpEndsAt = 0;
    Place before{};
    /// The battle has ended for the role, which still stands in the field until it leaves.
    bool isOver = false;
    /// The role has fought today's battle to its end and left: the next sign-up is not open before the next
    /// day, so no phase is told to it any more.
    bool isDoneForToday = false;
    bool hasFought = false;
    /// The phase has been told since the login, once the client knew the role.
    bool isTold = false;
    bool hasPrize = false;
    /// How many prize packs the place in the last battle earned.
    int prizeCount = 0;
    bool claimed = false;
    int relives = kRelives;
};

/// The one battle of the sample world: the kills of everyone in it, the scores of the camps, and the ranking
/// that the last battle left.
struct Battle {
    std::map<int, int> kills;
    std::array<int, 3> scores{};
    /// The level bracket of the field: the lowest of those of the roles in it.
    int bracket = 0;
    std::vector<SCMDSportHeroRankInfo> lastBattle;
    int lastWinner = 0;
};

Battle& battleOf(GameServer& server) {
    return server.state<Battle>();
}

/// The sign-up rounds follow the server's clock, one after the other, so that every role is told the same
/// round and reads the same time left, whenever it came in.
std::int64_t endOfTheSignUpRound(const GameServer& server) {
    constexpr std::int64_t kRoundMs = kSignUpSeconds * 1000LL;
    return (server.now() / kRoundMs + 1) * kRoundMs;
}

/// The event server invites to nothing of home: a role there hears only that the sign-up round whose count
/// its icon brought from home is followed by the next, so that the count does not stand at naught.
void tellPhase(Role& role, bool nextRound = false) {
    const Soldier& soldier = role.state<Soldier>();
    if (soldier.isDoneForToday || (siteOf(role) == Site::kEvent && !nextRound)) {
        return;
    }
    const std::int64_t endsAt = soldier.state == kInside ? soldier.endsAt : soldier.signUpEndsAt;
    const int left = std::max(0, static_cast<int>((endsAt - role.server.now() + 999) / 1000));
    role.push(23001, SCMD23001{.a_lastTime = left, .b_state = soldier.state});
}

/// The fighters of the field: the roles in it and its bots, each of the camp of its PK group and of the
/// tribe of its tag.
struct Fighter {
    int id = 0;
    std::string name;
    int career = 0;
    int level = 0;
    int group = 0;
    int tribe = 0;
};

Fighter fighterOf(const Role& role) {
    return {role.id(),    role.name(),  role.record.m_career,
            role.level(), role.pkGroup, role.record.z0_zhenying};
}

Fighter fighterOf(const SCMD12003& bot) {
    return {bot.c_id, bot.j_name, bot.i_career, bot.h_lev, bot.p_isTeamLeader, bot.q_tribes};
}

Zone& fieldOf(GameServer& server) {
    return server.state<World>().zone(kBattlefieldScene);
}

std::vector<Fighter> fightersOf(GameServer& server) {
    std::vector<Fighter> fighters;
    for (const Role* role : server.rolesIn(kBattlefieldScene)) {
        fighters.push_back(fighterOf(*role));
    }
    for (const auto& [id, bot] : fieldOf(server).bots) {
        fighters.push_back(fighterOf(bot.record));
    }
    return fighters;
}

/// The place of a camp in the scores: the camp of PK group 8 first.
std::size_t sideOf(int group) {
    return group == kFirstCampGroup ? 0 : 1;
}

/// The camp's code in the rankings, 1 for the camp of PK group 8.
int campOf(int group) {
    return static_cast<int>(sideOf(group)) + 1;
}

int bracketOf(int level) {
    const auto above = std::ranges::count_if(kBracketLowest, [level](int lowest) { return level >= lowest; });
    return std::max(static_cast<int>(above) - 1, 0);
}

bool isFighting(Role& role) {
    const Soldier& soldier = role.state<Soldier>();
    return role.sceneId() == kBattlefieldScene && soldier.state == kInside && !soldier.isOver;
}

Bot* liveBotOf(GameServer& server, int id) {
    auto& bots = fieldOf(server).bots;
    const auto found = bots.find(id);
    return found != bots.end() && found->second.record.d_hp > 0 ? &found->second : nullptr;
}

SCMD23005 scoresOf(GameServer& server) {
    Battle& battle = battleOf(server);
    SCMD23005 reply{.a_tianlong = battle.scores[0],
                    .b_dihu = battle.scores[1],
                    .c_renwang = battle.scores[2],
                    .d_list = {},
                    .e_zhanqu = kOwnZone + 1};
    for (const Fighter& fighter : fightersOf(server)) {
        reply.d_list.push_back({.a_id = fighter.id,
                                .b_name = fighter.name,
                                .c_career = fighter.career,
                                .d_killNum = battle.kills[fighter.id],
                                .e_ground = 1});
    }
    return reply;
}

void announceKill(GameServer& server, const Fighter& killer, const Fighter& victim) {
    Battle& battle = battleOf(server);
    ++battle.kills[killer.id];
    ++battle.scores.at(sideOf(killer.group));
    server.broadcastToScene(kBattlefieldScene, 23006,
                            SCMD23006{.a_killId = killer.id,
                                      .b_killName = killer.name,
                                      .c_beKillId = victim.id,
                                      .d_beKillName = victim.name,
                                      .e_tianlong = battle.scores[0],
                                      .f_dihu = battle.scores[1],
                                      .g_renwang = battle.scores[2]});
}

std::vector<SCMDSportHeroRankInfo> rankingOf(GameServer& server) {
    Battle& battle = battleOf(server);
    std::vector<Fighter> fighters = fightersOf(server);
    std::ranges::stable_sort(fighters, std::ranges::greater{},
                             [&](const Fighter& each) { return battle.kills[each.id]; });
    std::vector<SCMDSportHeroRankInfo> rows;
    for (const Fighter& fighter : fighters) {
        rows.push_back({.a_name = fighter.name,
                        .b_realm = fighter.tribe,
                        .c_career = fighter.career,
                        .d_level = fighter.level,
                        .e_camp = campOf(fighter.group),
                        .f_winNum = battle.kills[fighter.id],
                        .g_score = battle.kills[fighter.id] * kPointsAKill});
    }
    return rows;
}

/// The battle is over for the role: the ranking over everything, with the way out.
void endBattle(Role& role) {
    Soldier& soldier = role.state<Soldier>();
    if (soldier.state != kInside || soldier.isOver) {
        return;
    }
    Battle& battle = battleOf(role.server);
    battle.lastBattle = rankingOf(role.server);
    battle.lastWinner = battle.scores[0] >= battle.scores[1] ? 1 : 2;
    const auto place = std::ranges::find(battle.lastBattle, role.name(), &SCMDSportHeroRankInfo::a_name);
    const auto rank = place - battle.lastBattle.begin();
    soldier.hasPrize = place != battle.lastBattle.end() && rank < std::ssize(kPrizeByPlace);
    soldier.prizeCount = soldier.hasPrize ? kPrizeByPlace.at(static_cast<std::size_t>(rank)) : 0;
    soldier.claimed = false;
    soldier.hasFought = true;
    soldier.isOver = true;
    role.push(23020, SCMD23020{.a_sportLevel = battle.bracket,
                               .b_currentArea = kOwnZone,
                               .c_areanum = kZones,
                               .d_winner = battle.lastWinner,
                               .e_hasBtn = 1,
                               .f_array = battle.lastBattle});
}

/// A kill counts for the killer's camp, and for a role its points; the third ends the role's battle.
void creditKill(GameServer& server, const Fighter& killer, const Fighter& victim) {
    announceKill(server, killer, victim);
    if (Role* role = server.findRole(killer.id); role != nullptr) {
        role->record.zo2_jingjiScore += kPointsAKill;
        if (battleOf(server).kills[role->id()] >= kKillsToWin) {
            endBattle(*role);
        }
    }
}

/// A fallen bot stands up again where it began, with its whole health, for all who see it.
void reliveBot(GameServer& server, int id) {
    auto& bots = fieldOf(server).bots;
    const auto found = bots.find(id);
    if (found == bots.end() || found->second.record.d_hp > 0) {
        return;
    }
    Bot& bot = found->second;
    bot.record.d_hp = bot.record.f_hp_lim;
    bot.record.a_x = bot.home.x;
    bot.record.b_y = bot.home.y;
    tellThoseWhoSee(server, kBattlefieldScene, id, 12003, bot.record);
}

/// Takes the health off a bot and tells the blow; the bot lies where it fell until it stands up again.
HitedNode woundBot(GameServer& server, Bot& bot, int damage) {
    bot.record.d_hp = std::max(bot.record.d_hp - std::max(damage, 1), 0);
    if (bot.record.d_hp == 0) {
        bot.busyUntil = server.now() + kBotReliveMs;
        server.after(kBotReliveMs, [&server, id = bot.record.c_id] { reliveBot(server, id); });
    }
    return {.c_type = HitedVo::kPlayer,
            .d_hitedId = bot.record.c_id,
            .e_hp = bot.record.d_hp,
            .f_mp = bot.record.e_mp,
            .g_damage = std::max(damage, 1)};
}

/// A role that falls in the field has one revive fewer; the kill counts for the one who struck it down.
void roleFell(GameServer& server, const Fighter& killer, Role& victim) {
    Soldier& soldier = victim.state<Soldier>();
    soldier.relives = std::max(soldier.relives - 1, 0);
    victim.push(23009, SCMD23009{.a_reliveTimes = soldier.relives});
    creditKill(server, killer, fighterOf(victim));
}

/// The role's camp is the one with fewer roles in the field, the first on a tie.
int campForNewcomer(GameServer& server, const Role& newcomer) {
    std::array<int, 2> roles{};
    for (const Role* role : server.rolesIn(kBattlefieldScene)) {
        if (role != &newcomer) {
            ++roles.at(sideOf(role->pkGroup));
        }
    }
    return roles[1] < roles[0] ? kSecondCampGroup : kFirstCampGroup;
}

/// The field is of the lowest bracket of the roles in it, the newcomer's included, as a bracket with too
/// few players sends them to the one below; its bots are of that bracket.
void settleBracket(GameServer& server, const Role& newcomer) {
    int bracket = bracketOf(newcomer.level());
    for (const Role* role : server.rolesIn(kBattlefieldScene)) {
        bracket = std::min(bracket, bracketOf(role->level()));
    }
    battleOf(server).bracket = bracket;
    Zone& field = fieldOf(server);
    for (auto& [id, bot] : field.bots) {
        const auto planned = std::ranges::find(field.plan.bots, bot.record.j_name, &SCMD12003::j_name);
        if (planned != field.plan.bots.end()) {
            bot.record.h_lev = planned->h_lev - kBracketLowest[0] + kBracketLowest.at(bracket);
        }
    }
}

void signUp(Request& request) {
    Role& role = request.role;
    Soldier& soldier = role.state<Soldier>();
    int result = SignUp::kSignedUp;
    if (role.level() < kLowestLevel) {
        result = SignUp::kLevelTooLow;
    } else if (soldier.state != kNotSignedUp) {
        result = SignUp::kAlready;
    } else if (isInTeam(role)) {
        // Each fights for the camp it is given, and a team would hold both; so a team stays out.
        result = SignUp::kInATeam;
    } else if (!spendCopper(role, kFee)) {
        result = SignUp::kTooLittleCopper;
    }
    request.reply(SCMD23002{.a_error = result});
    if (result != SignUp::kSignedUp) {
        return;
    }
    soldier.state = kSignedUp;
    sendHealthAndMoney(role);
    tellPhase(role);
    request.server.after(kOpenDelayMs, [&role] {
        if (role.isOnline() && role.state<Soldier>().state == kSignedUp) {
            role.push(23003, SCMD23003{.a_fightSceneId = kFieldNumber,
                                       .b_fightAreaId = kOwnZone,
                                       .c_error = role.record.zn1_state != 0 ? 1 : 0});
        }
    });
}

/// The entry's refusal of a role that escorts a cart.
constexpr int kEnteredWhileEscorting = 4;

/// Takes the role into the field; an entry refusal's code when it cannot go, none when it went or was told
/// otherwise why not.
std::optional<int> admit(Role& role) {
    Soldier& soldier = role.state<Soldier>();
    if (soldier.state != kSignedUp && soldier.state != kRunningOutside) {
        return 1;
    }
    if (isEscorting(role)) {
        return kEnteredWhileEscorting;
    }
    if (isInTeam(role) && role.sceneId() != kBattlefieldScene) {
        // One who joined a team after signing up is told why the field stays shut, as at the sign-up, and
        // stays signed up for when the team is left.
        role.push(23002, SCMD23002{.a_error = SignUp::kInATeam});
        return std::nullopt;
    }
    if (role.sceneId() != kBattlefieldScene) {
        soldier.before = {.sceneId = role.sceneId(), .tile = tileOf(role)};
    }
    // The first to come into an empty field begins a new battle, at no kills.
    const std::vector<Role*> inside = role.server.rolesIn(kBattlefieldScene);
    if (std::ranges::all_of(inside, [&role](const Role* each) { return each == &role; })) {
        Battle& battle = battleOf(role.server);
        battle.kills.clear();
        battle.scores = {};
    }
    settleBracket(role.server, role);
    role.pkGroup = campForNewcomer(role.server, role);
    if (!moveToScene(role, kBattlefieldScene)) {
        role.pkGroup = 0;
        return 0;
    }
    soldier.state = kInside;
    soldier.isOver = false;
    soldier.rage = 0;
    soldier.relives = kRelives;
    soldier.endsAt = role.server.now() + kBattleSeconds * 1000LL;
    tellPhase(role);
    role.push(23009, SCMD23009{.a_reliveTimes = soldier.relives});
    role.push(23022, SCMD23022{.a_value = 0});
    // Those already in the field see the newcomer join their ranking.
    for (const Role* other : role.server.rolesIn(kBattlefieldScene)) {
        if (other != &role) {
            other->push(23005, scoresOf(role.server));
        }
    }
    return std::nullopt;
}

void enterField(Request& request) {
    if (const std::optional<int> refusal = admit(request.role)) {
        request.reply(SCMD23004{.a_error = *refusal});
    }
}

void leaveField(Request& request) {
    Role& role = request.role;
    Soldier& soldier = role.state<Soldier>();
    request.reply(SCMD23010{.a_error = 1});
    if (role.sceneId() != kBattlefieldScene) {
        return;
    }
    role.pkGroup = 0;
    if (!moveToScene(role, soldier.before.sceneId, soldier.before.tile)) {
        moveToScene(role, kFirstScene);
    }
    soldier.state = kNotSignedUp;
    soldier.isDoneForToday = std::exchange(soldier.isOver, false);
    tellPhase(role);
}

/// The rage skill strikes a fighter of the other camp for half its whole health; a refusal is only for
/// want of rage, as the client tells every refusal.
void useRage(Request& request, const CCMD23023& use) {
    GameServer& server = request.server;
    Role& role = request.role;
    Soldier& soldier = role.state<Soldier>();
    Bot* const bot = battlefieldFoeAt(role, use.a_id) ? liveBotOf(server, use.a_id) : nullptr;
    Role* other = server.findRole(use.a_id);
    if (other != nullptr && (!areBattlefieldFoes(role, *other) || isDead(*other))) {
        other = nullptr;
    }
    if (!isFighting(role) || soldier.rage < kFullRage || (bot == nullptr && other == nullptr)) {
        request.reply(SCMD23023{.a_error = 1});
        return;
    }
    soldier.rage = 0;
    role.push(23022, SCMD23022{.a_value = 0});
    SCMD20001 blow{role.id(), role.record.e_hp, role.record.g_mp};
    if (bot != nullptr) {
        const Fighter victim = fighterOf(bot->record);
        blow.g_hitList.push_back(woundBot(server, *bot, number::toInt(bot->record.f_hp_lim * kRageShare)));
        tellThoseWhoSee(role, 20002, blow);
        if (bot->record.d_hp == 0) {
            creditKill(server, fighterOf(role), victim);
        }
        return;
    }
    const int damage = number::toInt(other->record.f_hp_lim * kRageShare);
    other->record.e_hp = std::max(other->record.e_hp - damage, 0);
    blow.g_hitList.push_back({.c_type = HitedVo::kPlayer,
                              .d_hitedId = other->id(),
                              .e_hp = other->record.e_hp,
                              .f_mp = other->record.g_mp,
                              .g_damage = damage});
    tellThoseWhoSee(role, 20002, blow);
    if (isDead(*other)) {
        roleFell(server, fighterOf(role), *other);
    }
}

bool isNearARole(GameServer& server, const Bot& bot) {
    return std::ranges::any_of(server.rolesIn(kBattlefieldScene), [&bot](const Role* role) {
        return tilesBetween(tileOf(*role), bot.tile()) <= kLeftToARole;
    });
}

/// Now and then a bot strikes down a bot of the other camp, before the eyes of those who see them; one that
/// stands near a role is left to the role.
void botsFight(GameServer& server) {
    std::vector<Bot*> standing;
    for (auto& [id, bot] : fieldOf(server).bots) {
        if (bot.record.d_hp > 0) {
            standing.push_back(&bot);
        }
    }
    if (standing.size() < 2) {
        return;
    }
    Bot& killer =
        *standing.at(static_cast<std::size_t>(server.random(0, static_cast<int>(standing.size()) - 1)));
    std::erase_if(standing, [&](const Bot* each) {
        return sideOf(each->record.p_isTeamLeader) == sideOf(killer.record.p_isTeamLeader) ||
               isNearARole(server, *each);
    });
    if (standing.empty()) {
        return;
    }
    Bot& victim =
        *standing.at(static_cast<std::size_t>(server.random(0, static_cast<int>(standing.size()) - 1)));
    const Fighter fallen = fighterOf(victim.record);
    SCMD20001 blow{killer.record.c_id, killer.record.d_hp, killer.record.e_mp};
    blow.g_hitList.push_back(woundBot(server, victim, victim.record.d_hp));
    tellThoseWhoSee(server, kBattlefieldScene, killer.record.c_id, 20002, blow);
    creditKill(server, fighterOf(killer.record), fallen);
}

/// A role that has been told a sign-up round hears of the next one when it ends.
void openNextRounds(GameServer& server) {
    for (Role* role : server.onlineRoles()) {
        Soldier& soldier = role->state<Soldier>();
        if (soldier.isTold && soldier.state != kInside && server.now() >= soldier.signUpEndsAt) {
            soldier.signUpEndsAt = endOfTheSignUpRound(server);
            tellPhase(*role, true);
        }
    }
}

void onTick(const Tick& tick) {
    GameServer& server = tick.server;
    if (tick.isEvery(1000)) {
        openNextRounds(server);
    }
    for (Role* role : server.rolesIn(kBattlefieldScene)) {
        Soldier& soldier = role->state<Soldier>();
        if (soldier.state != kInside || soldier.isOver) {
            continue;
        }
        if (server.now() >= soldier.endsAt) {
            endBattle(*role);
        } else if (tick.isEvery(kRageIntervalMs) && soldier.rage < kFullRage) {
            soldier.rage = std::min(kFullRage, soldier.rage + kRageStep);
            role->push(23022, SCMD23022{.a_value = soldier.rage});
        }
    }
    if (tick.isEvery(kBotKillIntervalMs) && !server.rolesIn(kBattlefieldScene).empty()) {
        botsFight(server);
    }
}

/// A role's blow that brings down a role of the other camp counts as a kill.
void onRoleStruck(const RoleStruck& blow) {
    if (areBattlefieldFoes(blow.attacker, blow.victim) && isDead(blow.victim) && blow.healthBefore > 0) {
        // The kill is told after the blow that brought the role down.
        blow.victim.server.after(0, [&server = blow.victim.server, killer = fighterOf(blow.attacker),
                                     &victim = blow.victim] { roleFell(server, killer, victim); });
    }
}

/// The heroes of the other zones and brackets, which the sample world only pretends to have.
std::vector<SCMDSportHeroRankInfo> heroesOf(const Battle& battle, int level, int area) {
    if (level == battle.bracket && area == kOwnZone && !battle.lastBattle.empty()) {
        return battle.lastBattle;
    }
    constexpr std::array kNames{"风无痕", "柳如烟", "萧逸", "夜雨", "楚天阔", "白若雪", "孤城", "沈醉"};
    std::vector<SCMDSportHeroRankInfo> rows;
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        const int wins = static_cast<int>(kNames.size() - index) + area + level;
        rows.push_back({.a_name = kNames.at(index),
                        .b_realm = static_cast<int>(index % 3) + 1,
                        .c_career = offeredCareer(index),
                        .d_level = 35 + level * 15 + static_cast<int>(index),
                        .e_camp = static_cast<int>(index % 3) + 1,
                        .f_winNum = wins,
                        .g_score = wins * kPointsAKill});
    }
    return rows;
}

void heroRanking(Request& request, const CCMD23020& wanted) {
    const Soldier& soldier = request.role.state<Soldier>();
    const Battle& battle = battleOf(request.server);
    int area = wanted.b_area;
    if (area == CCMD23020::kOwnZone) {
        if (!soldier.hasFought) {
            request.reply(
                SCMD23020{.a_sportLevel = wanted.a_hlevel, .b_currentArea = SCMD23020::kNotFoughtToday});
            return;
        }
        area = kOwnZone;
    }
    request.reply(
        SCMD23020{.a_sportLevel = wanted.a_hlevel,
                  .b_currentArea = area,
                  .c_areanum = kZones,
                  .d_winner = area == kOwnZone && battle.lastWinner != 0 ? battle.lastWinner : area % 3 + 1,
                  .e_hasBtn = 0,
                  .f_array = heroesOf(battle, wanted.a_hlevel, area)});
}

void recordRanking(Request& request, const CCMD23021& wanted) {
    constexpr std::array kSurnames{"李", "王", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
    constexpr std::array kGiven{"青云", "长风", "明月", "惊鸿"};
    const int page = std::clamp<int>(wanted.c_currentPage, 1, kRecordPages);
    SCMD23021 reply{.a_type = wanted.a_rank,
                    .b_currentPage = page,
                    .c_totalPage = kRecordPages,
                    .d_hero = "铁血狂刀",
                    .e_array = {}};
    for (int row = 0; row < kRowsAPage; ++row) {
        const int rank = (page - 1) * kRowsAPage + row + 1;
        reply.e_array.push_back(
            {.a_rank = rank,
             .b_name = std::string(kSurnames.at(rank % kSurnames.size())) + kGiven.at(rank % kGiven.size()),
             .c_realm = rank % 3 + 1,
             .d_career = offeredCareer(static_cast<std::size_t>(rank)),
             .e_level = 70 - rank,
             .f_winNum = (wanted.a_rank == 0 ? 400 : 40) - rank * 3});
    }
    request.reply(reply);
}

void lastBattle(Request& request) {
    const Soldier& soldier = request.role.state<Soldier>();
    request.reply(SCMD23024{.a_array = battleOf(request.server).lastBattle,
                            .b_result = soldier.hasPrize && !soldier.claimed ? SCMD23024::kHasPrize : 0});
}

void claimPrize(Request& request) {
    Role& role = request.role;
    Soldier& soldier = role.state<Soldier>();
    int result = Prize::kClaimed;
    if (!soldier.hasPrize) {
        result = Prize::kNone;
    } else if (soldier.claimed) {
        result = Prize::kAlready;
    } else if (!giveItems(role, kPrizeGoods, soldier.prizeCount)) {
        result = Prize::kBagFull;
    }
    if (result == Prize::kClaimed) {
        soldier.claimed = true;
    }
    request.reply(SCMD23026{.a_result = result});
}

const Feature kBattlefield("battlefield", [](Handlers& handlers) {
    handlers.on(23002, signUp);
    handlers.on(23001, [](Request& request) { static_cast<void>(admit(request.role)); });
    handlers.on(23003, [](Request& request) {
        if (request.role.state<Soldier>().state == kSignedUp) {
            request.reply(SCMD23003{.a_fightSceneId = kFieldNumber, .b_fightAreaId = kOwnZone});
        }
    });
    handlers.on(23004, enterField);
    handlers.on(23005, [](Request& request) { request.reply(scoresOf(request.server)); });
    handlers.on(23010, leaveField);
    handlers.on<CCMD23020>(heroRanking);
    handlers.on<CCMD23021>(recordRanking);
    handlers.on<CCMD23023>(useRage);
    handlers.on(23024, lastBattle);
    handlers.on(23026, claimPrize);
    handlers.hear<RoleEntered>([](const RoleEntered& entered) {
        Soldier& soldier = entered.role.state<Soldier>();
        soldier.isTold = false;
        if (soldier.state == kInside && entered.role.sceneId() != kBattlefieldScene) {
            soldier.state = kNotSignedUp;
        }
    });
    // The phase waits for the first scene: before it the client does not know the role's level.
    handlers.hear<RoleArrived>([](const RoleArrived& arrived) {
        Soldier& soldier = arrived.role.state<Soldier>();
        // A role that logs in again inside the field fights on with the rage it had, and its bar shows it.
        if (!soldier.isTold && soldier.state == kInside && arrived.role.sceneId() == kBattlefieldScene) {
            arrived.role.push(23022, SCMD23022{.a_value = soldier.rage});
        }
        if (arrived.role.server.settings.battlefield && !std::exchange(soldier.isTold, true)) {
            if (arrived.role.server.now() >= soldier.signUpEndsAt) {
                soldier.signUpEndsAt = endOfTheSignUpRound(arrived.role.server);
            }
            tellPhase(arrived.role);
        }
    });
    handlers.hear<Tick>(onTick);
    handlers.hear<RoleStruck>(onRoleStruck);
});

} // namespace

std::optional<TilePoint> battlefieldFoeAt(Role& role, int id) {
    const Bot* const bot = isFighting(role) ? liveBotOf(role.server, id) : nullptr;
    if (bot == nullptr || sideOf(bot->record.p_isTeamLeader) == sideOf(role.pkGroup)) {
        return std::nullopt;
    }
    return bot->tile();
}

HitedNode strikeBattlefieldFoe(Role& role, int id, int attack) {
    Bot* const bot = battlefieldFoeAt(role, id) ? liveBotOf(role.server, id) : nullptr;
    if (bot == nullptr) {
        return {};
    }
    const Fighter victim = fighterOf(bot->record);
    const HitedNode hit = woundBot(role.server, *bot, attack);
    if (hit.e_hp == 0) {
        // The kill is told after the blow that brought the bot down.
        role.server.after(0, [&server = role.server, killer = fighterOf(role), victim] {
            creditKill(server, killer, victim);
        });
    }
    return hit;
}

bool areBattlefieldFoes(const Role& one, const Role& other) {
    const bool bothIn = one.sceneId() == kBattlefieldScene && other.sceneId() == kBattlefieldScene &&
                        one.pkGroup != 0 && other.pkGroup != 0;
    return bothIn && sideOf(one.pkGroup) != sideOf(other.pkGroup);
}

bool isBattlefieldAlly(Role& role, int id) {
    if (role.sceneId() != kBattlefieldScene || role.pkGroup == 0 || id == role.id()) {
        return false;
    }
    if (const Role* other = role.server.findRole(id); other != nullptr) {
        return other->sceneId() == kBattlefieldScene && other->pkGroup != 0 &&
               sideOf(other->pkGroup) == sideOf(role.pkGroup);
    }
    const Bot* const bot = liveBotOf(role.server, id);
    return bot != nullptr && sideOf(bot->record.p_isTeamLeader) == sideOf(role.pkGroup);
}

} // namespace korivan::standin
