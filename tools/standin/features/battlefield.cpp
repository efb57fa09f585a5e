// The daily faction battlefield: sign-up, the open battlefield, the kills and the rage skill, the end ranking
// and the way out, the last battle's prize, the hero and record rankings.

#include "standin/features/battlefield.hpp"

#include "game/battlefield/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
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
/// A role that has killed this many ends its battle.
constexpr int kKillsToWin = 3;
constexpr int kPointsAKill = 10;
constexpr int kFieldNumber = 10;
/// War zones count from 0; the score board numbers them from 1.
constexpr int kOwnZone = 0;
constexpr int kZones = 3;
constexpr int kFirstCampGroup = 8;
constexpr int kRecordPages = 3;
constexpr int kRowsAPage = 10;
constexpr int kPrizeGoods = 31301;

namespace SignUp {
constexpr int kSignedUp = 1;
constexpr int kAlready = 2;
constexpr int kLevelTooLow = 6;
constexpr int kTooLittleCopper = 8;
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
    bool claimed = false;
};

/// The one battle of the sample world: the kills of everyone in it, the scores of the camps, and the ranking
/// that the last battle left.
struct Battle {
    std::map<int, int> kills;
    std::array<int, 3> scores{};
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

void tellPhase(Role& role) {
    const Soldier& soldier = role.state<Soldier>();
    if (soldier.isDoneForToday || siteOf(role) == Site::kEvent) {
        return;
    }
    const std::int64_t endsAt = soldier.state == kInside ? soldier.endsAt : soldier.signUpEndsAt;
    const int left = std::max(0, static_cast<int>((endsAt - role.server.now() + 999) / 1000));
    role.push(23001, SCMD23001{.a_lastTime = left, .b_state = soldier.state});
}

/// The fighters of the field: the roles in it and its bots.
struct Fighter {
    int id = 0;
    std::string name;
    int career = 0;
    int level = 0;
};

std::vector<Fighter> fightersOf(GameServer& server) {
    std::vector<Fighter> fighters;
    for (const Role* role : server.rolesIn(kBattlefieldScene)) {
        fighters.push_back({role->id(), role->name(), role->record.m_career, role->level()});
    }
    for (const auto& [id, bot] : server.state<World>().zone(kBattlefieldScene).bots) {
        fighters.push_back({id, bot.record.j_name, bot.record.i_career, bot.record.h_lev});
    }
    return fighters;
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

/// Fighters of the camp of group 8 are the roles; the bots fight for the second camp.
void announceKill(GameServer& server, const Fighter& killer, const Fighter& victim, int camp) {
    Battle& battle = battleOf(server);
    ++battle.kills[killer.id];
    ++battle.scores.at(camp);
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
        const bool isRole = server.findRole(fighter.id) != nullptr;
        rows.push_back({.a_name = fighter.name,
                        .b_realm = isRole ? 1 : 2,
                        .c_career = fighter.career,
                        .d_level = fighter.level,
                        .e_camp = isRole ? 1 : 2,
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
    soldier.hasPrize = place != battle.lastBattle.end() && place - battle.lastBattle.begin() < kRowsAPage;
    soldier.claimed = false;
    soldier.hasFought = true;
    soldier.isOver = true;
    role.push(23020, SCMD23020{.a_sportLevel = 0,
                               .b_currentArea = kOwnZone,
                               .c_areanum = kZones,
                               .d_winner = battle.lastWinner,
                               .e_hasBtn = 1,
                               .f_array = battle.lastBattle});
}

void signUp(Request& request) {
    Role& role = request.role;
    Soldier& soldier = role.state<Soldier>();
    int result = SignUp::kSignedUp;
    if (role.level() < kLowestLevel) {
        result = SignUp::kLevelTooLow;
    } else if (soldier.state != kNotSignedUp) {
        result = SignUp::kAlready;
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

/// Takes the role into the field; an entry refusal's code when it cannot go.
std::optional<int> admit(Role& role) {
    Soldier& soldier = role.state<Soldier>();
    if (soldier.state != kSignedUp && soldier.state != kRunningOutside) {
        return 1;
    }
    if (role.sceneId() != kBattlefieldScene) {
        soldier.before = {.sceneId = role.sceneId(), .tile = tileOf(role)};
    }
    role.state<PkGroup>().value = kFirstCampGroup;
    if (!moveToScene(role, kBattlefieldScene)) {
        role.state<PkGroup>().value = 0;
        return 0;
    }
    soldier.state = kInside;
    soldier.isOver = false;
    soldier.rage = 0;
    soldier.endsAt = role.server.now() + kBattleSeconds * 1000LL;
    tellPhase(role);
    role.push(23009, SCMD23009{.a_reliveTimes = kRelives});
    role.push(23022, SCMD23022{.a_value = 0});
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
    role.state<PkGroup>().value = 0;
    if (!moveToScene(role, soldier.before.sceneId, soldier.before.tile)) {
        moveToScene(role, kFirstScene);
    }
    soldier.state = kNotSignedUp;
    soldier.isDoneForToday = std::exchange(soldier.isOver, false);
    tellPhase(role);
}

void useRage(Request& request, const CCMD23023& use) {
    Role& role = request.role;
    Soldier& soldier = role.state<Soldier>();
    const std::vector<Fighter> fighters = fightersOf(request.server);
    const auto victim = std::ranges::find(fighters, use.a_id, &Fighter::id);
    const bool isFighting = soldier.state == kInside && !soldier.isOver;
    if (!isFighting || soldier.rage < kFullRage || victim == fighters.end() || use.a_id == role.id()) {
        request.reply(SCMD23023{.a_error = 1});
        return;
    }
    soldier.rage = 0;
    role.push(23022, SCMD23022{.a_value = 0});
    announceKill(request.server, {role.id(), role.name(), role.record.m_career, role.level()}, *victim, 0);
    role.record.zo2_jingjiScore += kPointsAKill;
    if (battleOf(request.server).kills[role.id()] >= kKillsToWin) {
        endBattle(role);
    }
}

/// A role that has been told a sign-up round hears of the next one when it ends.
void openNextRounds(GameServer& server) {
    for (Role* role : server.onlineRoles()) {
        Soldier& soldier = role->state<Soldier>();
        if (soldier.isTold && soldier.state != kInside && server.now() >= soldier.signUpEndsAt) {
            soldier.signUpEndsAt = endOfTheSignUpRound(server);
            tellPhase(*role);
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
        std::vector<Fighter> bots;
        for (const Fighter& fighter : fightersOf(server)) {
            if (server.findRole(fighter.id) == nullptr) {
                bots.push_back(fighter);
            }
        }
        if (bots.size() >= 2) {
            const int killer = server.random(0, static_cast<int>(bots.size()) - 1);
            const int victim = (killer + 1) % static_cast<int>(bots.size());
            announceKill(server, bots.at(killer), bots.at(victim), 1);
        }
    }
}

/// The heroes of the other zones and brackets, which the sample world only pretends to have.
std::vector<SCMDSportHeroRankInfo> heroesOf(const Battle& battle, int level, int area) {
    if (level == 0 && area == kOwnZone && !battle.lastBattle.empty()) {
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
    } else if (!giveItems(role, kPrizeGoods, 1)) {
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
        if (arrived.role.server.settings.battlefield && !std::exchange(soldier.isTold, true)) {
            if (arrived.role.server.now() >= soldier.signUpEndsAt) {
                soldier.signUpEndsAt = endOfTheSignUpRound(arrived.role.server);
            }
            tellPhase(arrived.role);
        }
    });
    handlers.hear<Tick>(onTick);
});

} // namespace
} // namespace korivan::standin
