// What goes on by itself in a scene that somebody watches: monsters roam, hunt and respawn, and bots stroll.

#include "game/sync/FightVo.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <utility>

namespace korivan::standin {
namespace {

constexpr int kRoamSpeed = 60;
constexpr int kChaseSpeed = 130;
constexpr int kAttackIntervalMs = 1600;
/// A monster gives up a foe who is this far from its spawn.
constexpr int kLeash = 12;
/// Tiles are half as high as wide, so a blow reaches further up and down.
constexpr int kLeastUprightReach = 2;
constexpr int kShortestPauseMs = 2000;
constexpr int kLongestPauseMs = 9000;

void walk(GameServer& server, const Zone& zone, Mob& mob, TilePoint goal, int speed) {
    const TilePoint next = zone.stepToward(mob.tile(), goal);
    // A tick early, so that the next step follows without a halt.
    mob.busyUntil = server.now() + walkingTime(mob.tile(), next, speed) - GameServer::kTickMs;
    if (next != mob.tile()) {
        mob.record.a_x = next.x;
        mob.record.b_y = next.y;
        tellThoseWhoSee(server, zone.id, mob.id(), 12008, SCMD12008{next.x, next.y, speed, mob.id()});
    }
}

/// Whether another monster of the zone that still stands fights the role.
bool isFoughtByAnother(const Zone& zone, const Mob& mob, const Role& role) {
    return std::ranges::any_of(zone.mobs, [&](const auto& entry) {
        const Mob& other = entry.second;
        return other.id() != mob.id() && other.foeId == role.id() && other.record.d_hp > 0;
    });
}

Role* foeOf(const Zone& zone, const Mob& mob, const std::vector<Role*>& roles) {
    Role* noticed = nullptr;
    for (Role* role : roles) {
        if (isDead(*role) || tilesBetween(tileOf(*role), mob.spawn->centre) > kLeash) {
            continue;
        }
        if (role->id() == mob.foeId) {
            return role;
        }
        if (zone.plan.monstersTakeTurns && isFoughtByAnother(zone, mob, *role)) {
            continue;
        }
        if (mob.kind->sight > 0 && tilesBetween(tileOf(*role), mob.tile()) <= mob.kind->sight) {
            noticed = role;
        }
    }
    return noticed;
}

bool reaches(const Mob& mob, TilePoint tile) {
    const int range = mob.record.m_range;
    return std::abs(tile.x - mob.tile().x) <= range &&
           std::abs(tile.y - mob.tile().y) <= std::max(range, kLeastUprightReach);
}

void hunt(GameServer& server, const Zone& zone, Mob& mob, Role& foe) {
    if (!reaches(mob, tileOf(foe))) {
        walk(server, zone, mob, tileOf(foe), kChaseSpeed);
        return;
    }
    const int attack = server.random(mob.strongestBlow() * 4 / 5, mob.strongestBlow());
    const SCMD20001 blow{
        .a_attackId = mob.id(), .b_hp = mob.record.d_hp, .g_hitList = {strikeRole(foe, attack)}};
    tellThoseWhoSee(foe, 20003, blow);
    mob.busyUntil = server.now() + kAttackIntervalMs;
}

/// Lands a blow on another monster; everybody who sees it is told of the blow and of the health left.
void strikeMob(GameServer& server, const Zone& zone, Mob& mob, Mob& victim) {
    const int damage = server.random(mob.strongestBlow() * 4 / 5, mob.strongestBlow());
    victim.record.d_hp = std::max(victim.record.d_hp - damage, 0);
    const SCMD20001 blow{.a_attackId = mob.id(),
                         .b_hp = mob.record.d_hp,
                         .g_hitList = {{.c_type = HitedVo::kMonster,
                                        .d_hitedId = victim.id(),
                                        .e_hp = victim.record.d_hp,
                                        .g_damage = damage,
                                        .i_state = HitedVo::kNormal}}};
    tellThoseWhoSee(server, zone.id, mob.id(), 20003, blow);
    tellThoseWhoSee(server, zone.id, victim.id(), 12081,
                    SCMD12081{.a_id = victim.id(), .b_hp = victim.record.d_hp});
    mob.busyUntil = server.now() + kAttackIntervalMs;
}

bool stands(const Mob* mob) {
    return mob != nullptr && mob->record.d_hp > 0;
}

/// Walks up to the monster that it besieges and strikes it, unless a guard that struck it stands in reach,
/// which it strikes back first.
void besiege(GameServer& server, Zone& zone, Mob& mob, Mob& besieged) {
    if (Mob* guard = zone.findMob(mob.struckByGuard); stands(guard) && reaches(mob, guard->tile())) {
        strikeMob(server, zone, mob, *guard);
    } else if (mob.besiegesFrom && mob.tile() != *mob.besiegesFrom) {
        walk(server, zone, mob, *mob.besiegesFrom, kChaseSpeed);
    } else if (!reaches(mob, besieged.tile())) {
        walk(server, zone, mob, besieged.tile(), kChaseSpeed);
    } else {
        strikeMob(server, zone, mob, besieged);
    }
}

/// A guard keeps its post and strikes the nearest monster in its reach that has come to besiege and stands
/// where it strikes from, and notes those that it fells. It goes out to meet none: a guard that met the
/// monsters on their way fought them wherever they met, half out of the player's sight.
void guard(GameServer& server, Zone& zone, Mob& mob, std::vector<std::pair<int, int>>& felled) {
    if (mob.tile() != mob.spawn->centre) {
        walk(server, zone, mob, mob.spawn->centre, kRoamSpeed);
        return;
    }
    Mob* nearest = nullptr;
    for (auto& [id, other] : zone.mobs) {
        const bool besieges = other.besiegedId != 0 && stands(&other) &&
                              (!other.besiegesFrom || other.tile() == *other.besiegesFrom);
        const bool isCloser = nearest == nullptr || tilesBetween(other.tile(), mob.tile()) <
                                                        tilesBetween(nearest->tile(), mob.tile());
        if (besieges && reaches(mob, other.tile()) && isCloser) {
            nearest = &other;
        }
    }
    if (nearest == nullptr) {
        return;
    }
    strikeMob(server, zone, mob, *nearest);
    nearest->struckByGuard = mob.id();
    if (nearest->record.d_hp == 0) {
        felled.emplace_back(mob.guardOf, nearest->id());
    }
}

/// A monster felled by a guard is the kill of the role that called the guard, if that role is still there.
void takeOutFelled(GameServer& server, Zone& zone, const std::vector<std::pair<int, int>>& felled) {
    for (const auto& [roleId, mobId] : felled) {
        if (zone.findMob(mobId) == nullptr) {
            continue;
        }
        if (Role* role = server.findRole(roleId);
            role != nullptr && role->isOnline() && &zoneOf(*role) == &zone) {
            killMonster(*role, mobId);
            continue;
        }
        tellThoseWhoSee(server, zone.id, mobId, 20011, SCMD20011{mobId});
        for (Role* watcher : watchersOf(server, zone.id)) {
            watcher->state<Sight>().monsters.erase(mobId);
        }
        zone.mobs.erase(mobId);
    }
}

/// A monster at rest strolls now and then toward another place of its ground, a step at a time, but takes no
/// step that brings its name onto another's where it stood clear of them.
void roam(GameServer& server, const Zone& zone, Mob& mob) {
    const Spawn& spawn = *mob.spawn;
    if (tilesBetween(mob.tile(), spawn.centre) > spawn.radius) {
        walk(server, zone, mob, spawn.centre, kChaseSpeed);
    } else if (server.random(0, kLongestPauseMs) < GameServer::kTickMs) {
        const TilePoint goal = zone.roomyTileOf(spawn, mob.id());
        const TilePoint next = zone.stepToward(mob.tile(), goal);
        if (zone.roomAt(next, mob.id()) >= 1 || zone.roomAt(mob.tile(), mob.id()) < 1) {
            walk(server, zone, mob, goal, kRoamSpeed);
        }
    }
}

void moveMonsters(GameServer& server, Zone& zone) {
    const std::vector<Role*> roles = watchersOf(server, zone.id);
    std::vector<std::pair<int, int>> felled;
    for (auto& [id, mob] : zone.mobs) {
        if (mob.kind->isGathered() || mob.busyUntil > server.now() || mob.record.d_hp <= 0) {
            continue;
        }
        if (mob.guardOf != 0) {
            guard(server, zone, mob, felled);
            continue;
        }
        if (mob.besiegedId != 0) {
            // With what it besieged gone it waits where it stands.
            if (Mob* const besieged = zone.findMob(mob.besiegedId);
                besieged != nullptr && besieged->record.d_hp > 0) {
                besiege(server, zone, mob, *besieged);
            }
            continue;
        }
        Role* foe = foeOf(zone, mob, roles);
        mob.foeId = foe != nullptr ? foe->id() : 0;
        if (foe != nullptr) {
            hunt(server, zone, mob, *foe);
        } else {
            roam(server, zone, mob);
        }
    }
    takeOutFelled(server, zone, felled);
}

/// As far toward the goal as a straight line of open tiles leads.
TilePoint strollFrom(const Zone& zone, TilePoint from, TilePoint goal) {
    const TilePoint first = zone.stepToward(from, goal);
    const TilePoint step{first.x - from.x, first.y - from.y};
    TilePoint end = from;
    for (int left = tilesBetween(from, goal); left > 0 && zone.isOpen(end + step); --left) {
        end = end + step;
    }
    return end;
}

void moveBots(GameServer& server, Zone& zone) {
    for (auto& [id, bot] : zone.bots) {
        if (bot.busyUntil > server.now()) {
            continue;
        }
        const TilePoint end = strollFrom(zone, bot.tile(), zone.someTileNear(bot.home, zone.plan.botStroll));
        bot.busyUntil = server.now() + walkingTime(bot.tile(), end, bot.record.k_speed) +
                        server.random(kShortestPauseMs, kLongestPauseMs);
        bot.record.a_x = end.x;
        bot.record.b_y = end.y;
        tellThoseWhoSee(server, zone.id, id, 12001, SCMD12001{end.x, end.y, id});
    }
}

void renew(Zone& zone, std::int64_t now) {
    while (!zone.respawns.empty() && zone.respawns.begin()->first <= now) {
        zone.addMob(*zone.respawns.extract(zone.respawns.begin()).mapped());
    }
    std::erase_if(zone.drops, [now](const auto& entry) { return entry.second.goneAt <= now; });
}

const Feature kWildlife("wildlife", [](Handlers& handlers) {
    handlers.hear<Tick>([](const Tick& tick) {
        for (Zone* zone : tick.server.state<World>().watchedZones()) {
            renew(*zone, tick.server.now());
            moveMonsters(tick.server, *zone);
            moveBots(tick.server, *zone);
        }
    });
});

} // namespace
} // namespace korivan::standin
