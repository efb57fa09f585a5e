// The demon tower: a run whose waves come on a timer or at the early call, mana for the tower skills, the
// solo ranking and its daily reward, and the merit that the merit shop takes.
#include "standin/features/demonTower.hpp"
#include "game/dungeons/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teams.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>

namespace korivan::standin {
namespace {

constexpr int kSoloScene = 998;
constexpr int kOutside = 300;
constexpr int kFirstAttackSeconds = 30;
constexpr int kWaveSeconds = 60;
constexpr int kLastWave = 80;
constexpr int kTowerDemon = 46930;
/// The binding rope of the solo tower and of the team's.
constexpr int kSoloRope = 46917;
constexpr int kTeamRope = 46901;
/// Each level of the rope's repair gives back a tenth of its health.
constexpr int kRepairTenthsALevel = 1;
constexpr int kMeritAKill = 10;
/// Each wave comes in at the court's head and crosses it towards the rope at (18, 35), its four demons in
/// two lanes, one column either side of the rope's, the second of each lane four rows ahead of the first; the
/// front two strike the rope from beside it and the others from two rows above, where they all came down the
/// rope's own column and stood on each other's names. The court is kept to what the smallest screen shows
/// round the role where it comes in, (18, 30): further left lies under the tower's panel, further down under
/// the chat and the potions.
struct Lane {
    Spawn spawn;
    TilePoint strikesFrom;
};
const std::array kWave{
    Lane{{.monsterType = kTowerDemon, .centre = {17, 10}, .count = 1, .radius = 0, .returns = false},
         {17, 33}},
    Lane{{.monsterType = kTowerDemon, .centre = {19, 10}, .count = 1, .radius = 0, .returns = false},
         {19, 33}},
    Lane{{.monsterType = kTowerDemon, .centre = {17, 14}, .count = 1, .radius = 0, .returns = false},
         {17, 35}},
    Lane{{.monsterType = kTowerDemon, .centre = {19, 14}, .count = 1, .radius = 0, .returns = false},
         {19, 35}}};
constexpr int kStartingMana = 300;
constexpr int kSkillCost = 50;
constexpr int kUpgradeCost = 100;
constexpr int kTopLevel = 5;
constexpr int kGuardsAtOnce = 3;
constexpr int kRope = 0;
/// The guards of the three tower skills each keep a post before the rope, between the waves and it, and
/// strike the demons that come to the rope within their reach: the dancer the upper left, the fighter the
/// upper right, the caster from afar all four. Each post keeps its name clear of the demons' and the rope's,
/// and of the role's figure where it comes in: two rows under it, the dancer's name lay on its chest.
/// Each is a fight stronger by every level of its skill.
constexpr std::array kGuardKinds{0, 46940, 46941, 46942};
const std::array kGuardPosts{
    Spawn{}, Spawn{.monsterType = kGuardKinds[1], .centre = {16, 32}, .radius = 0, .returns = false},
    Spawn{.monsterType = kGuardKinds[2], .centre = {21, 35}, .radius = 0, .returns = false},
    Spawn{.monsterType = kGuardKinds[3], .centre = {20, 32}, .radius = 0, .returns = false}};
/// Each demon slain gives the tower skills this much mana.
constexpr int kManaAKill = 10;
/// And each role inside this much spirit power.
constexpr int kSpiritAKill = 30;
constexpr std::array kStartWaves{1, 20, 30, 40};
/// The merit that a new role has earned in earlier runs.
constexpr int kStartingMerit = 1200;

namespace Result {
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kManaShort = 2;
constexpr int kCalledOut = 5;
constexpr int kRopeDestroyed = 4;
constexpr int kTopReached = 5;
constexpr int kStillMonsters = 2;
constexpr int kLastWaveCame = 4;
constexpr int kClaimed = 1;
/// In the team tower only the leader may use and upgrade the skills or call a wave early.
constexpr int kNotLeaderToUse = 6;
constexpr int kNotLeaderToUpgrade = 4;
constexpr int kNotLeaderToCall = 3;
constexpr int kNothingToClaim = 2;
} // namespace Result

struct Tower {
    int startWave = 0;
    int mana = kStartingMana;
    std::array<int, 4> levels{1, 1, 1, 1};
    int merit = kStartingMerit;
    bool rewardWaits = true;
    /// What the role has gained in the run since it came in, which the end of the run names.
    int experience = 0;
    int spirit = 0;
    /// The role's best solo run, which the solo ranking lists; no waves, none yet.
    int bestWaves = 0;
    int bestMerit = 0;
    int bestMana = 0;
};

bool inTower(const Role& role) {
    const int base = baseSceneId(role.sceneId());
    return base == kSoloScene || base == kSoloScene + 1;
}

/// A member of a team in the team tower, who follows the lead of the team's leader there. With the leader
/// gone from the run, those of the team who are still in it lead it themselves.
bool followsInTower(Role& role) {
    if (baseSceneId(role.sceneId()) != kSoloScene + 1 || !isInTeam(role) || leadsTeam(role)) {
        return false;
    }
    const std::vector<Role*> mates = teammatesOf(role);
    return std::ranges::any_of(mates, [&role](Role* mate) {
        return mate != nullptr && leadsTeam(*mate) && mate->sceneId() == role.sceneId();
    });
}

/// The wave that ends a run: the 80th, or fewer where the server is set to end the towers sooner.
int lastWave(const GameServer& server) {
    return server.settings.towerWaves > 0 ? std::min(server.settings.towerWaves, kLastWave) : kLastWave;
}

/// One instance of the tower, shared by all who are in it.
struct Run {
    /// The wave now attacking; 0 before the first.
    int wave = 0;
    int firstWave = 1;
    std::int64_t nextWaveAt = 0;
    int merit = 0;
    /// The guards out, by their monsters' ids.
    std::vector<int> guards;
    /// The rope has fallen and the run has ended.
    bool isOver = false;
};

/// `server.state<TowerRuns>()`, by the instance's scene id.
struct TowerRuns {
    std::map<int, Run> bySceneId;
};

Run* runOf(Role& role) {
    auto& runs = role.server.state<TowerRuns>().bySceneId;
    const auto found = runs.find(role.sceneId());
    return found == runs.end() ? nullptr : &found->second;
}

SCMD43001 stateOf(GameServer& server, const Run& run, const Tower& tower) {
    const std::int64_t left = std::max<std::int64_t>(run.nextWaveAt - server.now(), 0);
    return {.a_total = static_cast<Int8>(run.wave),
            .b_less = static_cast<Int8>(run.wave >= lastWave(server) ? 0 : (left + 999) / 1000),
            .c_mana = tower.mana,
            .d_point = run.merit,
            .e_called = static_cast<Int8>(run.guards.size())};
}

/// A solo run that the role has finished or left goes into the solo ranking if it is the role's best.
void keepBestSoloRun(Role& role, int waves, const Run& run) {
    Tower& tower = role.state<Tower>();
    if (baseSceneId(role.sceneId()) == kSoloScene && waves > tower.bestWaves) {
        tower.bestWaves = waves;
        tower.bestMerit = run.merit;
        tower.bestMana = tower.mana;
    }
}

/// The waves resisted and what the role gained in the run.
SCMD43003 endOfRun(Role& role, int waves, const Run& run) {
    keepBestSoloRun(role, waves, run);
    const Tower& tower = role.state<Tower>();
    return {.a_total = static_cast<Int8>(waves),
            .b_exp = tower.experience,
            .c_sprite = tower.spirit,
            .d_point = run.merit};
}

Mob* ropeOf(Zone& zone) {
    for (auto& [id, mob] : zone.mobs) {
        if (mob.record.c_typeId == kSoloRope || mob.record.c_typeId == kTeamRope) {
            return &mob;
        }
    }
    return nullptr;
}

bool demonsLeft(Zone& zone) {
    return std::ranges::any_of(zone.mobs,
                               [](const auto& mob) { return mob.second.record.c_typeId == kTowerDemon; });
}

void tellGuards(GameServer& server, int sceneId, const Run& run) {
    for (Role* role : server.rolesIn(sceneId)) {
        role->push(43000, SCMD43000{.a_type = 3, .b_value = static_cast<int>(run.guards.size())});
    }
}

/// Takes the guard out of the court, as everybody there sees.
void removeMob(GameServer& server, Zone& zone, int mobId) {
    tellThoseWhoSee(server, zone.id, mobId, 20011, SCMD20011{mobId});
    for (Role* watcher : watchersOf(server, zone.id)) {
        watcher->state<Sight>().monsters.erase(mobId);
    }
    zone.mobs.erase(mobId);
}

/// The guards that have fallen leave the court and the count.
void countFallenGuards(GameServer& server, Zone& zone, Run& run) {
    const auto hasFallen = [&](int guardId) {
        const Mob* guard = zone.findMob(guardId);
        return guard == nullptr || guard->record.d_hp <= 0;
    };
    if (std::ranges::none_of(run.guards, hasFallen)) {
        return;
    }
    for (const int guardId : run.guards) {
        if (hasFallen(guardId) && zone.findMob(guardId) != nullptr) {
            removeMob(server, zone, guardId);
        }
    }
    std::erase_if(run.guards, hasFallen);
    tellGuards(server, zone.id, run);
}

/// At the end of the run the guards go.
void dismissGuards(GameServer& server, Zone& zone, Run& run) {
    for (const int guardId : std::exchange(run.guards, {})) {
        if (zone.findMob(guardId) != nullptr) {
            removeMob(server, zone, guardId);
        }
    }
    tellGuards(server, zone.id, run);
}

/// The next wave comes out, and everybody in the tower is told its number and the time to the one after it.
void sendWave(GameServer& server, int sceneId, Run& run) {
    run.wave = run.wave == 0 ? run.firstWave : run.wave + 1;
    run.nextWaveAt = server.now() + kWaveSeconds * 1000;
    Zone& zone = server.state<World>().zone(sceneId);
    const Mob* rope = ropeOf(zone);
    for (const Lane& lane : kWave) {
        // The demons go for the rope, not for those who defend it.
        Mob& demon = zone.addMob(lane.spawn);
        demon.besiegedId = rope != nullptr ? rope->id() : 0;
        demon.besiegesFrom = lane.strikesFrom;
    }
    for (Role* role : server.rolesIn(sceneId)) {
        role->push(43001, stateOf(server, run, role->state<Tower>()));
    }
}

void onArrival(const RoleArrived& arrival) {
    Role& role = arrival.role;
    if (!inTower(role)) {
        return;
    }
    Tower& tower = role.state<Tower>();
    tower.experience = tower.spirit = 0;
    auto& runs = role.server.state<TowerRuns>().bySceneId;
    if (!runs.contains(role.sceneId())) {
        const bool solo = baseSceneId(role.sceneId()) == kSoloScene;
        runs[role.sceneId()] = {.firstWave = solo ? std::max(role.state<Tower>().startWave, 1) : 1,
                                .nextWaveAt = role.server.now() + kFirstAttackSeconds * 1000};
    }
    // One who comes into a run under way is told how much of the rope is left, which its panel shows from
    // the entry on instead of a whole rope, and the rope's name, which the notice sets over it.
    if (const Mob* rope = ropeOf(zoneOf(role))) {
        role.push(12083, SCMD12083{.a_id = rope->id(),
                                   .b_hp = rope->record.d_hp,
                                   .c_maxHp = rope->record.f_hp_lim,
                                   .d_name = rope->record.i_name});
    }
}

/// Each role that comes into the team tower from outside uses the tower's entry of the day, as a solo start
/// does.
void onLeaving(const RoleLeaving& leaving) {
    constexpr int kTeamScene = kSoloScene + 1;
    if (baseSceneId(leaving.sceneId) == kTeamScene && baseSceneId(leaving.role.sceneId()) != kTeamScene) {
        countDungeonEntry(leaving.role, kSoloScene);
    }
}

/// The run ends with the waves that came before the one that broke the rope, and everybody in the tower keeps
/// the merit of the run.
void ropeFalls(GameServer& server, Zone& zone, Run& run) {
    run.isOver = true;
    removeMob(server, zone, ropeOf(zone)->id());
    dismissGuards(server, zone, run);
    for (Role* role : server.rolesIn(zone.id)) {
        role->state<Tower>().merit += run.merit;
        role->push(43003, endOfRun(*role, std::max(run.wave - 1, 0), run));
    }
}

void onTick(const Tick& tick) {
    GameServer& server = tick.server;
    auto& runs = server.state<TowerRuns>().bySceneId;
    for (auto entry = runs.begin(); entry != runs.end();) {
        auto& [sceneId, run] = *entry;
        if (server.rolesIn(sceneId).empty()) {
            entry = runs.erase(entry);
            continue;
        }
        Zone& zone = server.state<World>().zone(sceneId);
        countFallenGuards(server, zone, run);
        if (Mob* rope = ropeOf(zone); rope != nullptr && rope->record.d_hp <= 0 && !run.isOver) {
            ropeFalls(server, zone, run);
        }
        if (!run.isOver && run.wave < lastWave(server) && server.now() >= run.nextWaveAt) {
            sendWave(server, sceneId, run);
        }
        ++entry;
    }
}

/// Each demon slain adds to the merit of the run; the last of the last wave ends it.
void onKill(const MonsterKilled& kill) {
    Role& role = kill.role;
    Run* run = inTower(role) ? runOf(role) : nullptr;
    if (run == nullptr || kill.kind.record.c_typeId != kTowerDemon) {
        return;
    }
    run->merit += kMeritAKill;
    const std::vector<Role*> present = role.server.rolesIn(role.sceneId());
    const std::vector<Role*> mates = teammatesOf(role);
    for (Role* other : present) {
        other->push(43000, SCMD43000{.a_type = 2, .b_value = run->merit});
        Tower& tower = other->state<Tower>();
        tower.mana += kManaAKill;
        other->push(43000, SCMD43000{.a_type = 1, .b_value = tower.mana});
        addSpirit(*other, kSpiritAKill);
        tower.spirit += kSpiritAKill;
        // The killer and its teammates inside were granted the kill's experience.
        if (other == &role || std::ranges::find(mates, other) != mates.end()) {
            tower.experience += withCharm(*other, kill.kind.experience);
        }
    }
    if (run->wave >= lastWave(role.server) && !demonsLeft(zoneOf(role))) {
        run->isOver = true;
        dismissGuards(role.server, zoneOf(role), *run);
        for (Role* other : present) {
            other->state<Tower>().merit += run->merit;
            other->push(43003, endOfRun(*other, run->wave, *run));
        }
    }
}

void callEarly(Request& request) {
    Role& role = request.role;
    Run* run = inTower(role) ? runOf(role) : nullptr;
    int result = Result::kDone;
    if (run == nullptr) {
        result = Result::kFailed;
    } else if (run->isOver) {
        result = Result::kFailed;
    } else if (followsInTower(role)) {
        result = Result::kNotLeaderToCall;
    } else if (run->wave >= lastWave(role.server)) {
        result = Result::kLastWaveCame;
    } else if (demonsLeft(zoneOf(role))) {
        result = Result::kStillMonsters;
    }
    request.reply(SCMD43008{static_cast<Int8>(result)});
    if (result == Result::kDone) {
        sendWave(role.server, role.sceneId(), *run);
    }
}

void pushMana(Role& role, const Tower& tower) {
    role.push(43000, SCMD43000{.a_type = 1, .b_value = tower.mana});
}

void state(Request& request) {
    const Tower& tower = request.role.state<Tower>();
    if (const Run* run = inTower(request.role) ? runOf(request.role) : nullptr) {
        request.reply(stateOf(request.server, *run, tower));
        return;
    }
    request.reply(SCMD43001{.b_less = kFirstAttackSeconds, .c_mana = tower.mana});
}

void levels(Request& request) {
    const auto& level = request.role.state<Tower>().levels;
    request.reply(SCMD43004{.a_key = static_cast<Int8>(level[0]),
                            .b_skill1 = static_cast<Int8>(level[1]),
                            .c_skill2 = static_cast<Int8>(level[2]),
                            .d_skill3 = static_cast<Int8>(level[3])});
}

/// The guard comes out before the rope, with the health and the blow of its skill's level.
void callGuard(Role& role, Run& run, int skill, int level) {
    Mob& guard = zoneOf(role).addMob(kGuardPosts.at(static_cast<std::size_t>(skill)));
    guard.guardOf = role.id();
    guard.record.h_lev = static_cast<Int16>(level);
    guard.record.f_hp_lim *= level;
    guard.record.d_hp = guard.record.f_hp_lim;
    guard.attack = guard.kind->attack * level;
    run.guards.push_back(guard.id());
    tellGuards(role.server, role.sceneId(), run);
}

void useSkill(Request& request, const CCMD43005& use) {
    Tower& tower = request.role.state<Tower>();
    const int skill = use.a_skill;
    int result = Result::kDone;
    Run* run = inTower(request.role) ? runOf(request.role) : nullptr;
    Mob* rope = inTower(request.role) ? ropeOf(zoneOf(request.role)) : nullptr;
    if (skill < kRope || skill > 3 || !inTower(request.role)) {
        result = Result::kFailed;
    } else if (followsInTower(request.role)) {
        result = Result::kNotLeaderToUse;
    } else if (skill == kRope && (rope == nullptr || (run != nullptr && run->isOver))) {
        result = Result::kRopeDestroyed;
    } else if (skill != kRope && (run == nullptr || run->isOver)) {
        result = Result::kFailed;
    } else if (skill != kRope && std::ssize(run->guards) >= kGuardsAtOnce) {
        result = Result::kCalledOut;
    } else if (tower.mana < kSkillCost) {
        result = Result::kManaShort;
    }
    if (result == Result::kDone) {
        tower.mana -= kSkillCost;
        pushMana(request.role, tower);
        if (skill != kRope) {
            callGuard(request.role, *run, skill, tower.levels.at(static_cast<std::size_t>(skill)));
        } else {
            const int maxHp = rope->record.f_hp_lim;
            const int repaired = maxHp / 10 * kRepairTenthsALevel * tower.levels[kRope];
            rope->record.d_hp = std::min(rope->record.d_hp + repaired, maxHp);
            tellThoseWhoSee(request.server, zoneOf(request.role).id, rope->id(), 12081,
                            SCMD12081{.a_id = rope->id(), .b_hp = rope->record.d_hp});
        }
    }
    request.reply(SCMD43005{.a_result = static_cast<Int8>(result), .b_skill = use.a_skill});
}

void upgradeSkill(Request& request, const CCMD43006& upgrade) {
    Tower& tower = request.role.state<Tower>();
    const int skill = upgrade.a_skill;
    SCMD43006 reply{.a_result = Result::kDone, .b_skill = upgrade.a_skill};
    if (skill < kRope || skill > 3 || !inTower(request.role)) {
        reply.a_result = Result::kFailed;
    } else if (followsInTower(request.role)) {
        reply.a_result = Result::kNotLeaderToUpgrade;
    } else if (tower.levels.at(static_cast<std::size_t>(skill)) >= kTopLevel) {
        reply.a_result = Result::kTopReached;
    } else if (tower.mana < kUpgradeCost) {
        reply.a_result = Result::kManaShort;
    } else {
        tower.mana -= kUpgradeCost;
        reply.c_level = static_cast<Int8>(++tower.levels.at(static_cast<std::size_t>(skill)));
        pushMana(request.role, tower);
    }
    request.reply(reply);
}

void start(Request& request, const CCMD43009& chosen) {
    if (std::ranges::find(kStartWaves, static_cast<int>(chosen.a_level)) == kStartWaves.end()) {
        return;
    }
    if (isTooYoungFor(request.role, kSoloScene)) {
        refuseTheTooYoung(request.role, kSoloScene);
        return;
    }
    Tower& tower = request.role.state<Tower>();
    tower = {.startWave = chosen.a_level,
             .merit = tower.merit,
             .rewardWaits = tower.rewardWaits,
             .bestWaves = tower.bestWaves,
             .bestMerit = tower.bestMerit,
             .bestMana = tower.bestMana};
    if (moveToScene(request.role, kSoloScene)) {
        countDungeonEntry(request.role, kSoloScene);
    }
}

struct Reward {
    int spirit = 0;
    int boundCopper = 0;
};

/// What a place on the ranking earns at the day's settlement: spirit power by the role's level, and bound
/// copper, less for each place further down its band.
Reward rewardOf(int level, int rank) {
    struct Band {
        int first;
        int spiritALevel;
        int spiritStep;
        int copper;
        int copperStep;
    };
    constexpr std::array kBands{Band{201, 666, 2, 10000, 30},   Band{101, 1333, 6, 20000, 95},
                                Band{51, 2000, 13, 30000, 195}, Band{21, 4000, 64, 60000, 960},
                                Band{6, 5333, 83, 80000, 1250}, Band{2, 6666, 266, 100000, 4000},
                                Band{1, 10000, 0, 150000, 0}};
    constexpr int kLastRanked = 500;
    if (rank <= 0 || rank > kLastRanked) {
        rank = kLastRanked;
    }
    // The bands run from the last places up, and every rank from 1 on falls in one.
    const Band& band = *std::ranges::find_if(kBands, [rank](const Band& each) { return rank >= each.first; });
    const int below = rank - band.first;
    return {level * band.spiritALevel - below * level * band.spiritStep,
            band.copper - below * band.copperStep};
}

/// The ranking is settled every day at 22:00 (UTC+8), as the start page tells; the reward of a settlement may
/// be claimed until the next.
constexpr int kSettlementHour = 22;

int secondsUntilSettlement(const GameServer& server) {
    constexpr int kDaySeconds = 86'400;
    constexpr int kZoneSeconds = 8 * 3600;
    const int second = (server.seconds() + kZoneSeconds) % kDaySeconds;
    const int left = kSettlementHour * 3600 - second;
    return left > 0 ? left : left + kDaySeconds;
}

/// Three sample players and, once it has a solo run, the role with its best, by the waves resisted.
SCMD22018 rankingOf(Role& role) {
    const Tower& tower = role.state<Tower>();
    SCMD22018 reply{.b_timeToGet = secondsUntilSettlement(role.server)};
    std::vector<DemonTowerOrderData> rows{
        {0, "剑无痕", 62, 4200, 880}, {0, "慕容紫嫣", 58, 3900, 610}, {0, "狂刀", 51, 3100, 420}};
    if (tower.bestWaves > 0) {
        rows.push_back({0, role.name(), static_cast<Int8>(tower.bestWaves), tower.bestMerit, tower.bestMana});
    }
    std::ranges::stable_sort(rows, std::ranges::greater{},
                             [](const DemonTowerOrderData& row) { return row.c_total.value; });
    for (std::size_t rank = 0; rank < rows.size(); ++rank) {
        rows[rank].a_order = static_cast<Int16>(rank + 1);
        if (tower.bestWaves > 0 && rows[rank].b_roleName == role.name()) {
            reply.a_curOrder = static_cast<int>(rank + 1);
        }
    }
    reply.f_orderList = std::move(rows);
    // A place is paid only to a role that holds it on the ranking, and it is the place shown there.
    if (tower.rewardWaits && reply.a_curOrder > 0) {
        const Reward reward = rewardOf(role.level(), reply.a_curOrder);
        reply.c_preOrder = reply.a_curOrder;
        reply.d_preLingli = reward.spirit;
        reply.e_preLockCopper = reward.boundCopper;
    }
    return reply;
}

void ranking(Request& request) {
    request.reply(rankingOf(request.role));
}

/// Pays what the claim's alert names.
void claim(Request& request) {
    Role& role = request.role;
    Tower& tower = role.state<Tower>();
    const SCMD22018 shown = rankingOf(role);
    if (shown.d_preLingli <= 0) {
        request.reply(SCMD22019{Result::kNothingToClaim});
        return;
    }
    tower.rewardWaits = false;
    addSpirit(role, shown.d_preLingli);
    giveCopper(role, shown.e_preLockCopper, true);
    request.reply(SCMD22019{Result::kClaimed});
}

const Feature kDemonTower("demonTower", [](Handlers& handlers) {
    handlers.on(43001, state);
    handlers.on(43004, levels);
    handlers.on<CCMD43005>(useSkill);
    handlers.on<CCMD43006>(upgradeSkill);
    handlers.on(43007, [](Request& request) { request.reply(SCMD43007{demonTowerMerit(request.role)}); });
    handlers.on(43008, callEarly);
    handlers.on<CCMD43009>(start);
    handlers.on(43002, [](Request& request) {
        if (!inTower(request.role)) {
            return;
        }
        // A run left before its end counts the waves that have come and been slain.
        if (const Run* run = runOf(request.role); run != nullptr && !run->isOver) {
            keepBestSoloRun(request.role, demonsLeft(zoneOf(request.role)) ? run->wave - 1 : run->wave, *run);
        }
        moveToScene(request.role, kOutside);
    });
    handlers.on(22018, ranking);
    handlers.on(22019, claim);
    handlers.hear<RoleArrived>(onArrival);
    handlers.hear<RoleLeaving>(onLeaving);
    handlers.hear<MonsterKilled>(onKill);
    handlers.hear<Tick>(onTick);
});

} // namespace

int& demonTowerMerit(Role& role) {
    return role.state<Tower>().merit;
}

} // namespace korivan::standin
