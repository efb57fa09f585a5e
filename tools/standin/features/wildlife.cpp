// What goes on by itself in a scene that somebody watches: monsters roam, hunt and respawn, and bots stroll.

#include "game/sync/FightVo.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"

namespace korivan::standin {
namespace {

constexpr int kRoamSpeed = 60;
constexpr int kChaseSpeed = 130;
constexpr int kAttackIntervalMs = 1600;
/// A monster gives up a foe who is this far from its spawn.
constexpr int kLeash = 12;
/// Tiles are half as high as wide, so a blow reaches further up and down.
constexpr int kLeastUprightReach = 2;
constexpr int kStrollRadius = 4;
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

Role* foeOf(const Mob& mob, const std::vector<Role*>& roles) {
    Role* noticed = nullptr;
    for (Role* role : roles) {
        if (isDead(*role) || tilesBetween(tileOf(*role), mob.spawn->centre) > kLeash) {
            continue;
        }
        if (role->id() == mob.foeId) {
            return role;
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
    const int attack = server.random(mob.kind->attack * 4 / 5, mob.kind->attack);
    const SCMD20001 blow{
        .a_attackId = mob.id(), .b_hp = mob.record.d_hp, .g_hitList = {strikeRole(foe, attack)}};
    tellThoseWhoSee(foe, 20003, blow);
    mob.busyUntil = server.now() + kAttackIntervalMs;
}

/// Walks up to the monster that it besieges and strikes it; everybody who sees it is told of the blow and of
/// the health left.
void besiege(GameServer& server, const Zone& zone, Mob& mob, Mob& besieged) {
    if (!reaches(mob, besieged.tile())) {
        walk(server, zone, mob, besieged.tile(), kChaseSpeed);
        return;
    }
    const int damage = server.random(mob.kind->attack * 4 / 5, mob.kind->attack);
    besieged.record.d_hp = std::max(besieged.record.d_hp - damage, 0);
    const SCMD20001 blow{.a_attackId = mob.id(),
                         .b_hp = mob.record.d_hp,
                         .g_hitList = {{.c_type = HitedVo::kMonster,
                                        .d_hitedId = besieged.id(),
                                        .e_hp = besieged.record.d_hp,
                                        .g_damage = damage,
                                        .i_state = HitedVo::kNormal}}};
    tellThoseWhoSee(server, zone.id, mob.id(), 20003, blow);
    tellThoseWhoSee(server, zone.id, besieged.id(), 12081,
                    SCMD12081{.a_id = besieged.id(), .b_hp = besieged.record.d_hp});
    mob.busyUntil = server.now() + kAttackIntervalMs;
}

void roam(GameServer& server, const Zone& zone, Mob& mob) {
    const Spawn& spawn = *mob.spawn;
    if (tilesBetween(mob.tile(), spawn.centre) > spawn.radius) {
        walk(server, zone, mob, spawn.centre, kChaseSpeed);
    } else if (server.random(0, kLongestPauseMs) < GameServer::kTickMs) {
        walk(server, zone, mob, zone.roomyTileOf(spawn), kRoamSpeed);
    }
}

void moveMonsters(GameServer& server, Zone& zone) {
    const std::vector<Role*> roles = watchersOf(server, zone.id);
    for (auto& [id, mob] : zone.mobs) {
        if (mob.kind->isGathered() || mob.busyUntil > server.now()) {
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
        Role* foe = foeOf(mob, roles);
        mob.foeId = foe != nullptr ? foe->id() : 0;
        if (foe != nullptr) {
            hunt(server, zone, mob, *foe);
        } else {
            roam(server, zone, mob);
        }
    }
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
        const TilePoint end = strollFrom(zone, bot.tile(), zone.someTileNear(bot.home, kStrollRadius));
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
