// A role's attacks, skills and gathering, what a kill yields, and the ways back from death.

#include "standin/features/combat.hpp"

#include "base/number.hpp"
#include "game/bag/lootRecords.hpp"
#include "game/skills/SkillVo.hpp"
#include "game/sync/FightVo.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/arena.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/championship.hpp"
#include "standin/features/hud.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/practice.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/skills.hpp"
#include "standin/features/teams.hpp"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace korivan::standin {
namespace {

constexpr int kFightLingersMs = 5000;
constexpr int kRespawnMs = 8000;
constexpr int kDropLiesMs = 60'000;
/// Any type of a drops notice but the floor's.
constexpr Int8 kFliesIntoTheBag = 2;
/// The server knows only the tiles that fighters are heading for, so it is lenient about reach.
constexpr int kLongestReach = 10;
/// How far from the killer a teammate may stand and still have the kill counted: about a screen.
constexpr int kTeamKillReach = 20;
constexpr int kCriticalPercent = 12;
constexpr double kCriticalFactor = 1.8;
constexpr int kDodgePercent = 8;
constexpr int kCutsToABlow = 3;
/// The client reports the start of a gathering and its end alike; the time in between tells them apart.
constexpr int kGatherToleranceMs = 500;
constexpr int kPeaceMode = 1;
constexpr int kFullReliveItem = 28401;
constexpr int kHalfReliveItem = 28400;

// Codes of reply 20005.
constexpr int kTargetDead = 1;
constexpr int kSelfDead = 3;
constexpr int kTooFar = 4;
constexpr int kNoMana = 5;
constexpr int kWrongMode = 8;
constexpr int kTargetAtPeace = 13;
constexpr int kOwnCamp = 15;

struct Fighter {
    /// 0 out of a fight.
    std::int64_t fightEndsAt = 0;
    int gatheringId = 0;
    std::int64_t gatheringEndsAt = 0;
};

/// A skill at the role's level; without one, the plain attack.
struct Cast {
    int skillId = 0;
    int level = 0;
    int mana = 0;
    double factor = 1;
    int bonus = 0;
    int healing = 0;
    /// The tiles round the target that are hit too.
    int area = 0;
};

/// Above 1 a value of the skill table is an amount, otherwise a share.
int amountOf(double value, int whole) {
    return number::toInt(value > 1 ? value : value * whole);
}

Cast castOf(Role& role, int skillId) {
    const auto& table = role.server.state<SkillTable>().byId;
    const auto& levels = role.state<SkillLevels>().byId;
    const int level = levels.contains(skillId) ? std::max(levels.at(skillId), 1) : 1;
    const LevelVo* values = table.contains(skillId) ? table.at(skillId)->getLevelVo(level) : nullptr;
    if (values == nullptr) {
        return {};
    }
    const SkillVo& skill = *table.at(skillId);
    return {.skillId = skillId,
            .level = level,
            .mana = amountOf(values->mp_out, role.record.h_mp_lim),
            .factor = values->base_att > 0 ? values->base_att * std::max(skill.attime, 1) : 1,
            .bonus = number::parseInt(values->att),
            .healing = amountOf(number::parse(values->hp), role.record.f_hp_lim),
            .area = skill.mod == SkillVo::kArea ? skill.area : 0};
}

bool happens(GameServer& server, int percent) {
    return server.random(1, 100) <= percent;
}

void joinFight(Role& role) {
    standUp(role);
    if (std::exchange(role.state<Fighter>().fightEndsAt, role.server.now() + kFightLingersMs) == 0) {
        role.push(20007, SCMD20007{SCMD20007::kInFight});
    }
}

void refuse(const Role& role, int code) {
    role.push(20005, SCMD20005{.a_code = code});
}

/// Takes the mana, or tells the player why the role cannot act.
bool begin(Role& role, const Cast& cast, TilePoint target) {
    if (isDead(role)) {
        refuse(role, kSelfDead);
    } else if (tilesBetween(tileOf(role), target) > kLongestReach) {
        refuse(role, kTooFar);
    } else if (cast.mana > role.record.g_mp) {
        refuse(role, kNoMana);
    } else {
        role.record.g_mp -= cast.mana;
        return true;
    }
    return false;
}

int rollAttack(Role& role, const Cast& cast) {
    const int roll = role.server.random(role.record.o1_minAttack, role.record.o0_maxAttack);
    return number::toInt(roll * cast.factor) + cast.bonus;
}

HitedNode strikeMonster(Role& role, Mob& mob, int attack) {
    const bool isCritical = happens(role.server, kCriticalPercent);
    const int damage = isCritical ? number::toInt(attack * kCriticalFactor) : attack;
    mob.record.d_hp = std::max(mob.record.d_hp - damage, 0);
    mob.foeId = role.id();
    mob.strikers.insert(role.id());
    return {.c_type = HitedVo::kMonster,
            .d_hitedId = mob.id(),
            .e_hp = mob.record.d_hp,
            .g_damage = damage,
            .i_state = isCritical ? HitedVo::kCritical : HitedVo::kNormal};
}

SCMD20001 attackOf(const Role& role, const Cast& cast) {
    return {role.id(), role.record.e_hp, role.record.g_mp, cast.skillId, cast.level};
}

/// Neither gathered nor a guard on the players' side.
bool isFoe(const Mob& mob) {
    return !mob.kind->isGathered() && mob.guardOf == 0;
}

Mob* findFoe(Role& role, int monsterId) {
    Mob* mob = zoneOf(role).findMob(monsterId);
    return mob != nullptr && isFoe(*mob) ? mob : nullptr;
}

void attackMonster(Request& request, const CCMD20001& order) {
    Role& role = request.role;
    Mob* target = findFoe(role, order.a_id);
    const Cast cast = castOf(role, order.b_skill);
    if (target == nullptr) {
        refuse(role, kTargetDead);
        return;
    }
    if (!begin(role, cast, target->tile())) {
        return;
    }
    joinFight(role);
    SCMD20001 attack = attackOf(role, cast);
    attack.g_hitList.push_back(strikeMonster(role, *target, rollAttack(role, cast)));
    for (auto& [id, mob] : zoneOf(role).mobs) {
        const bool isCaught = cast.area > 0 && tilesBetween(mob.tile(), target->tile()) <= cast.area;
        if (isCaught && &mob != target && isFoe(mob)) {
            attack.g_hitList.push_back(strikeMonster(role, mob, rollAttack(role, cast)));
        }
    }
    tellThoseWhoSee(role, 20001, attack);
    for (const HitedNode& hit : attack.g_hitList) {
        if (hit.e_hp == 0) {
            killMonster(role, hit.d_hitedId);
        }
    }
}

void cutMonster(Request& request, const CCMD20014& order) {
    Role& role = request.role;
    Mob* target = findFoe(role, order.a_Id);
    if (target == nullptr || !begin(role, {}, target->tile())) {
        return;
    }
    joinFight(role);
    const HitedNode hit = strikeMonster(role, *target, rollAttack(role, {}) / kCutsToABlow);
    tellThoseWhoSee(
        role, 20014,
        SCMD20014{role.id(), role.record.e_hp, role.record.g_mp, order.a_Id, hit.e_hp, hit.g_damage});
    if (hit.e_hp == 0) {
        killMonster(role, order.a_Id);
    }
}

Role* findNeighbour(Role& role, int id) {
    Role* other = role.server.findRole(id);
    return other != nullptr && other->isOnline() && other->sceneId() == role.sceneId() ? other : nullptr;
}

void attackPlayer(Request& request, const CCMD20002& order) {
    Role& role = request.role;
    Role* victim = findNeighbour(role, order.a_id);
    const Cast cast = castOf(role, order.b_skill);
    // In the battlefield the camps decide who may strike whom, whatever the PK mode.
    const bool isFieldFoe = victim != nullptr && areBattlefieldFoes(role, *victim);
    if (const std::optional<TilePoint> foe = battlefieldFoeAt(role, order.a_id); victim == nullptr && foe) {
        if (begin(role, cast, *foe)) {
            joinFight(role);
            SCMD20001 attack = attackOf(role, cast);
            attack.g_hitList.push_back(strikeBattlefieldFoe(role, order.a_id, rollAttack(role, cast)));
            tellThoseWhoSee(role, 20002, attack);
        }
    } else if (isBattlefieldAlly(role, order.a_id)) {
        refuse(role, kOwnCamp);
    } else if (role.record.zb_pkMode == kPeaceMode && !isFieldFoe) {
        refuse(role, kWrongMode);
    } else if (const std::optional<TilePoint> standIn = arenaStandInAt(role, order.a_id);
               victim == nullptr && standIn) {
        if (begin(role, cast, *standIn)) {
            joinFight(role);
            SCMD20001 attack = attackOf(role, cast);
            attack.g_hitList.push_back(strikeArenaStandIn(role, order.a_id, rollAttack(role, cast)));
            tellThoseWhoSee(role, 20002, attack);
        }
    } else if (const std::optional<TilePoint> opponent = championshipOpponentAt(role, order.a_id);
               victim == nullptr && opponent) {
        if (begin(role, cast, *opponent)) {
            joinFight(role);
            SCMD20001 attack = attackOf(role, cast);
            attack.g_hitList.push_back(strikeChampionshipOpponent(role, order.a_id, rollAttack(role, cast)));
            tellThoseWhoSee(role, 20002, attack);
        }
    } else if (victim == nullptr || victim == &role) {
        refuse(role, kTargetAtPeace);
    } else if (isDead(*victim)) {
        refuse(role, kTargetDead);
    } else if (begin(role, cast, tileOf(*victim))) {
        joinFight(role);
        SCMD20001 attack = attackOf(role, cast);
        const int healthBefore = victim->record.e_hp;
        HitedNode hit = strikeRole(*victim, rollAttack(role, cast));
        request.server.announce(RoleStruck{role, *victim, healthBefore});
        hit.e_hp = victim->record.e_hp;
        attack.g_hitList.push_back(hit);
        tellThoseWhoSee(role, 20002, attack);
    }
}

void assist(Request& request, const CCMD20006& order) {
    Role& role = request.role;
    Role* neighbour = findNeighbour(role, order.a_id);
    Role& target = neighbour != nullptr && !isDead(*neighbour) ? *neighbour : role;
    const Cast cast = castOf(role, order.b_skillId);
    if (begin(role, cast, tileOf(target))) {
        SCMD13001& healed = target.record;
        healed.e_hp = std::min(healed.e_hp + cast.healing, healed.f_hp_lim);
        tellThoseWhoSee(
            role, 20006,
            SCMD20006{role.id(), cast.skillId, cast.level, role.record.g_mp, {{target.id(), healed.e_hp}}});
    }
}

void gather(Request& request, const CCMD20100& order) {
    const Mob* mob = zoneOf(request.role).findMob(order.a_id);
    Fighter& fighter = request.role.state<Fighter>();
    const std::int64_t now = request.server.now();
    if (mob == nullptr || !mob->kind->isGathered()) {
        request.reply(SCMD20100{0});
    } else if (fighter.gatheringId == order.a_id && now >= fighter.gatheringEndsAt) {
        fighter.gatheringId = 0;
        request.reply(SCMD20100{1});
        request.server.announce(MonsterGathered{request.role, *mob->kind});
    } else {
        fighter.gatheringId = order.a_id;
        fighter.gatheringEndsAt = now + std::int64_t{1000} * mob->record.f_hp_lim - kGatherToleranceMs;
    }
}

void stopGathering(Request& request, const CCMD20102& order) {
    request.role.state<Fighter>().gatheringId = 0;
    request.reply(SCMD20102{order.a_monsterId});
}

/// Whether a drop's name on `tile` lies under a role's body, health bar or name, which rise some five rows
/// over its feet and spread a tile to each side, and are drawn over what lies on the floor. A drop's name
/// runs to the right from it, up to two tiles.
bool isUnderARole(GameServer& server, const Zone& zone, TilePoint tile) {
    constexpr int kFigureRows = 5;
    constexpr int kNameTiles = 2;
    const auto underRole = [&](const Role* role) {
        const TilePoint feet = tileOf(*role);
        return tile.x >= feet.x - 1 - kNameTiles && tile.x <= feet.x + 1 && tile.y <= feet.y + 1 &&
               tile.y >= feet.y - kFigureRows;
    };
    return std::ranges::any_of(server.rolesIn(zone.id), underRole);
}

/// Whether two drops would hide each other's name or chest. A drop's name stands over its tile and runs
/// right up to two tiles; its chest hangs from the tile's middle a row and a half down. On one row two names
/// within a tile run into each other; a row or two further down a name lies over the chest above it, on its
/// column and from the column to its left.
bool hideEachOther(TilePoint one, TilePoint other) {
    constexpr int kChestRows = 2;
    const TilePoint upper = one.y <= other.y ? one : other;
    const TilePoint lower = one.y <= other.y ? other : one;
    const int down = lower.y - upper.y;
    const int across = upper.x - lower.x;
    return down == 0 ? std::abs(across) <= 1 : down <= kChestRows && (across == 0 || across == 1);
}

/// A tile near the fallen monster on which a drop's name can be read, clear of the roles and the drops
/// already there; where the ground near it leaves no such tile, the one that hides the fewest of the drops.
/// Below the killer's figure, in front of it as the screen shows the two, comes before beside and above it:
/// there the icons, the presents and a dungeon's way out at the top of the screen, with the screen's middle
/// band a little above it, would stand over the drops and their names. Then the nearest to the killer on
/// the screen, where a tile is twice as wide as high, so that the drops lie together at its feet. A tile that
/// draws what stands on it half hidden comes last but for a hidden name.
TilePoint dropTileNear(GameServer& server, const Zone& zone, TilePoint centre, const Role& killer) {
    constexpr int kReach = 5;
    struct Candidate {
        TilePoint tile;
        int hidden = 0;
        bool covered = false;
        bool behind = false;
        int distance = 0;
    };
    const TilePoint feet = tileOf(killer);
    std::vector<Candidate> candidates;
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const TilePoint tile = centre + TilePoint{dx, dy};
            if (!zone.isOpen(tile) || isUnderARole(server, zone, tile)) {
                continue;
            }
            const auto hides = [tile](const auto& entry) { return hideEachOther(entry.second.tile, tile); };
            const TilePoint apart{tile.x - feet.x, tile.y - feet.y};
            candidates.push_back({tile, static_cast<int>(std::ranges::count_if(zone.drops, hides)),
                                  zone.isCovered(tile), tile.y <= feet.y + 1,
                                  4 * apart.x * apart.x + apart.y * apart.y});
        }
    }
    if (candidates.empty()) {
        return zone.someTileNear(centre, 1);
    }
    const auto rank = [](const Candidate& each) {
        return std::tuple(each.hidden, each.covered, each.behind, each.distance);
    };
    const auto best = rank(std::ranges::min(candidates, {}, rank));
    std::erase_if(candidates, [&](const Candidate& each) { return rank(each) != best; });
    return candidates[static_cast<std::size_t>(server.random(0, static_cast<int>(candidates.size()) - 1))]
        .tile;
}

/// The killer fights on its own with the pick-up of its settings on, and no teammate is in the scene to roll
/// for the drops with it.
bool takesItsDropsAtOnce(Role& killer) {
    const auto sharesTheFloor = [&](Role* mate) {
        return mate != nullptr && mate->isOnline() && mate->sceneId() == killer.sceneId();
    };
    return picksUpAsItFights(killer) && std::ranges::none_of(teammatesOf(killer), sharesTheFloor);
}

void dropLoot(Role& killer, Zone& zone, const Mob& mob) {
    GameServer& server = killer.server;
    SCMD12117 fallen{.a_type = SCMD12117::kOnTheFloor};
    // What goes into the bag is seen flying there from where the monster fell; what the bag has no room for
    // falls on the floor.
    SCMD12117 taken{.a_type = kFliesIntoTheBag};
    const bool picking = takesItsDropsAtOnce(killer);
    for (const DropChance& chance : mob.kind->drops) {
        if (!happens(server, chance.percent)) {
            continue;
        }
        if (picking && giveItems(killer, chance.goodsId)) {
            taken.b_goodsList.push_back({server.newId(), chance.goodsId, mob.tile().x, mob.tile().y});
            killer.push(15110, SCMD15110{.a_id = chance.goodsId});
            continue;
        }
        const FloorDrop drop{server.newId(), chance.goodsId, dropTileNear(server, zone, mob.tile(), killer),
                             server.now() + kDropLiesMs};
        zone.drops[drop.id] = drop;
        fallen.b_goodsList.push_back({drop.id, drop.goodsId, drop.tile.x, drop.tile.y});
    }
    if (!fallen.b_goodsList.empty()) {
        tellThoseWhoSee(server, zone.id, mob.id(), 12117, fallen);
    }
    if (!taken.b_goodsList.empty()) {
        killer.push(12117, taken);
    }
}

void restore(Role& role, int divisor) {
    role.record.e_hp = role.record.f_hp_lim / divisor;
    role.record.g_mp = role.record.h_mp_lim / divisor;
}

bool payForRelive(Role& role, int itemId) {
    return takeItems(role, itemId) || spendGold(role, role.server.files.goods(itemId)->price);
}

void relive(Request& request, const CCMD20004& order) {
    Role& role = request.role;
    if (!isDead(role)) {
        return;
    }
    const bool isFull = order.a_type == CCMD20004::kFull;
    if (!isFull && order.a_type != CCMD20004::kHalf) {
        const int outside = zoneOf(role).plan.dungeonOf;
        restore(role, 1);
        sendHealthAndMoney(role);
        moveToScene(role, outside != 0 ? outside : role.sceneId());
    } else if (payForRelive(role, isFull ? kFullReliveItem : kHalfReliveItem)) {
        restore(role, isFull ? 1 : 2);
        tellThoseWhoSee(role, 12003, playerRecordOf(role));
    } else {
        request.reply(SCMD20004{SCMD20004::kTooLittleGold});
    }
}

void endFights(const Tick& tick) {
    for (Role* role : tick.server.onlineRoles()) {
        std::int64_t& endsAt = role->state<Fighter>().fightEndsAt;
        if (endsAt != 0 && endsAt <= tick.server.now()) {
            endsAt = 0;
            role->push(20007, SCMD20007{});
            drawFromPouches(*role);
        }
    }
}

const Feature kCombat("combat", [](Handlers& handlers) {
    handlers.on<CCMD20001>(attackMonster);
    handlers.on<CCMD20002>(attackPlayer);
    handlers.on<CCMD20004>(relive);
    handlers.on<CCMD20006>(assist);
    handlers.on<CCMD20014>(cutMonster);
    handlers.on<CCMD20100>(gather);
    handlers.on<CCMD20102>(stopGathering);
    handlers.hear<Tick>(endFights);
    handlers.hear<RoleArrived>(
        [](const RoleArrived& arrival) { arrival.role.state<Fighter>().gatheringId = 0; });
    handlers.hear<RoleLeft>([](const RoleLeft& left) {
        if (isDead(left.role)) {
            restore(left.role, 1);
        }
    });
});

} // namespace

bool isInFight(Role& role) {
    return role.state<Fighter>().fightEndsAt != 0;
}

HitedNode strikeRole(Role& victim, int attack) {
    SCMD13001& record = victim.record;
    joinFight(victim);
    const bool isDodged = happens(victim.server, kDodgePercent);
    const int damage = isDodged ? 0 : std::max(attack - record.p_avoid / 2, 1);
    record.e_hp = std::max(record.e_hp - damage, 0);
    return {.c_type = HitedVo::kPlayer,
            .d_hitedId = victim.id(),
            .e_hp = record.e_hp,
            .f_mp = record.g_mp,
            .g_damage = damage,
            .i_state = isDodged ? HitedVo::kDodge : HitedVo::kNormal};
}

// The strongest charm that burns counts, in hundredths.
int withCharm(Role& role, int experience) {
    struct Charm {
        int typeId;
        int percent;
    };
    constexpr Charm kCharms[] = {{23205, 150}, {23203, 120}, {23200, 110}};
    for (const Charm& charm : kCharms) {
        if (hasGoodsBuff(role, charm.typeId)) {
            return experience * charm.percent / 100;
        }
    }
    return experience;
}

void killMonster(Role& role, int monsterId) {
    GameServer& server = role.server;
    Zone& zone = zoneOf(role);
    const Mob mob = zone.mobs.at(monsterId);
    dropLoot(role, zone, mob);
    tellThoseWhoSee(server, zone.id, monsterId, 20011, SCMD20011{monsterId});
    // Forgotten without a word, so that the clients can show its death.
    for (Role* watcher : watchersOf(server, zone.id)) {
        watcher->state<Sight>().monsters.erase(monsterId);
    }
    zone.mobs.erase(monsterId);
    if (!zone.plan.isDungeon() && (mob.spawn == nullptr || mob.spawn->returns)) {
        zone.respawns.emplace(server.now() + kRespawnMs, mob.spawn);
    }
    // The evening's double experience pays an open field's kill once more, in the same grant, so that the
    // line of what was gained names the whole.
    const int doubled = !zone.plan.isDungeon() && isDoubleExperienceHour(server) ? mob.kind->experience : 0;
    grantExperience(role, withCharm(role, mob.kind->experience) + doubled);
    // The killer's teammates in the same scene, or the same dungeon's instance, share in the kill, and so do
    // all who struck a monster whose kill is shared and are still about.
    std::set<int> sharing{role.id()};
    const auto share = [&](Role* other) {
        if (other != nullptr && other->isOnline() && &zoneOf(*other) == &zone &&
            sharing.insert(other->id()).second) {
            grantExperience(*other, withCharm(*other, mob.kind->experience) + doubled);
        }
    };
    for (Role* teammate : teammatesOf(role)) {
        share(teammate);
    }
    if (mob.spawn != nullptr && mob.spawn->isShared) {
        for (const int striker : mob.strikers) {
            if (Role* other = server.findRole(striker);
                other != nullptr && tilesBetween(tileOf(*other), mob.tile()) <= kTeamKillReach) {
                share(other);
            }
        }
    }
    server.announce(MonsterKilled{role, *mob.kind});
}

std::vector<Role*> creditedWith(const MonsterKilled& kill) {
    std::vector<Role*> credited{&kill.role};
    const Zone& zone = zoneOf(kill.role);
    for (Role* teammate : teammatesOf(kill.role)) {
        if (teammate != nullptr && teammate->isOnline() && &zoneOf(*teammate) == &zone &&
            tilesBetween(tileOf(*teammate), tileOf(kill.role)) <= kTeamKillReach) {
            credited.push_back(teammate);
        }
    }
    return credited;
}

const FloorDrop* findDrop(Role& role, int dropId) {
    const auto& drops = zoneOf(role).drops;
    const auto found = drops.find(dropId);
    return found == drops.end() ? nullptr : &found->second;
}

void removeDrop(Role& role, int dropId) {
    if (zoneOf(role).drops.erase(dropId) > 0) {
        role.server.broadcastToScene(role.sceneId(), 12019, SCMD12019{dropId});
    }
}

} // namespace korivan::standin
