/*
 * Sets up one scene with its ground, monsters and bots, and answers where things can stand and how
 * they step. Monsters are placed so that the names over them can be read: a few random tiles are
 * tried first, and the whole spawn is searched only if none of them will do. The ground must be
 * loaded before anything is placed, and monsters go in one by one because each looks for room
 * among those already there.
 */
#include "standin/world/Zone.hpp"

#include "game/map/SceneCommon.hpp"
#include "game/map/SceneInfoVo.hpp"
#include "game/map/TileUtil.hpp"
#include "standin/GameServer.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace korivan::standin {
namespace {

// Bounds the random search, so that a spawn with hardly any open ground cannot hold it up.
constexpr int kTriesForAnOpenTile = 12;

double pixelsBetween(TilePoint a, TilePoint b) {
    return Point::distance(TileUtil::centreOf(a), TileUtil::centreOf(b));
}

/// A monster's name runs over about two tiles and a half of its row, and within a row of another's it lies on
/// that one's figure or under its name.
constexpr double kNameColumns = 2.5;
constexpr double kNameRows = 1.5;

} // namespace

double namesApart(TilePoint a, TilePoint b) {
    return std::max(std::abs(a.x - b.x) / kNameColumns, std::abs(a.y - b.y) / kNameRows);
}

// A diagonal step counts as one: from (3, 4) to (8, 6) it is 5.
int tilesBetween(TilePoint a, TilePoint b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// In milliseconds: 320 pixels at 160 a second take 2000. The speed is a divisor and must not be 0.
std::int64_t walkingTime(TilePoint from, TilePoint to, int pixelsASecond) {
    return number::toInt64(1000 * pixelsBetween(from, to) / pixelsASecond);
}

// An id whose base is not in the plan throws here. The zone keeps references to the server and the
// plan, so both must outlive it.
Zone::Zone(GameServer& server, const WorldPlan& world, int sceneId)
    : id(sceneId), plan(world.scenes.at(baseSceneId(sceneId))), server_(server), world_(world) {
    if (const Ref<SceneInfoVo> map = server.files.map(plan.id)) {
        ground_ = WalkMap(map->maskData);
    }
    for (const Spawn& spawn : plan.spawns) {
        for (int count = 0; count < spawn.count; ++count) {
            addMob(spawn);
        }
    }
    for (const SCMD12003& bot : plan.bots) {
        addBot(bot);
    }
}

// Random tiles are drawn from a square about the centre. If none of them is open, the open tile
// nearest to the centre is taken, which may lie outside the radius.
TilePoint Zone::someTileNear(TilePoint centre, int radius) const {
    for (int tries = 0; tries < kTriesForAnOpenTile; ++tries) {
        const TilePoint tile =
            centre + TilePoint{server_.random(-radius, radius), server_.random(-radius, radius)};
        if (isOpen(tile)) {
            return tile;
        }
    }
    return nearestOpen(centre);
}

// With no other monster about, the result is the largest double, so any tile counts as roomy.
// Naming the mover keeps a monster that changes its place from being hindered by its own name.
double Zone::roomAt(TilePoint tile, int moverId) const {
    double room = std::numeric_limits<double>::max();
    for (const auto& [mobId, mob] : mobs) {
        if (mobId != moverId) {
            room = std::min(room, namesApart(tile, mob.tile()));
        }
    }
    return room;
}

TilePoint Zone::roomyTileOf(const Spawn& spawn, int moverId) const {
    constexpr int kCandidates = 6;
    // Any of the candidates where a name would meet none of theirs, the one furthest from every monster
    // first; else the one where the names stand furthest apart.
    const auto roomOf = [&](TilePoint tile) {
        double furthest = std::numeric_limits<double>::max();
        for (const auto& [mobId, mob] : mobs) {
            furthest = std::min<double>(furthest, pixelsBetween(tile, mob.tile()));
        }
        // Room is capped at 1, so that all tiles where the names are clear tie and the distance in
        // pixels decides: rooms of 1.4 and 3 both become 1. Below 1 the room itself decides first.
        return std::pair{std::min(roomAt(tile, moverId), 1.0), furthest};
    };
    std::array<TilePoint, kCandidates> candidates;
    std::ranges::generate(candidates, [&] { return someTileNear(spawn.centre, spawn.radius); });
    const TilePoint best = std::ranges::max(candidates, {}, roomOf);
    if (roomAt(best, moverId) >= 1) {
        return best;
    }
    // Where the ground is crowded, any tile of it where a name meets none, or the roomiest.
    std::vector<TilePoint> apart;
    std::optional<TilePoint> roomiest;
    double most = 0;
    // Goes through the whole square of the spawn, which is 25 tiles for a radius of 2.
    for (int dy = -spawn.radius; dy <= spawn.radius; ++dy) {
        for (int dx = -spawn.radius; dx <= spawn.radius; ++dx) {
            const TilePoint tile = spawn.centre + TilePoint{dx, dy};
            if (!isOpen(tile)) {
                continue;
            }
            const double room = roomAt(tile, moverId);
            if (room >= 1) {
                apart.push_back(tile);
            }
            // The first open tile is taken whatever its room, as a tile right under a monster has
            // room 0 and would not beat the starting value.
            if (!roomiest || room > most) {
                roomiest = tile;
                most = room;
            }
        }
    }
    if (!apart.empty()) {
        return apart[static_cast<std::size_t>(server_.random(0, static_cast<int>(apart.size()) - 1))];
    }
    // Nothing was found only if the square has no open tile at all; then the best of the random
    // candidates serves.
    return roomiest.value_or(best);
}

// Compares the eight neighbours by pixels and takes one only if it is strictly nearer than
// standing still. It looks one step ahead and finds no way round a wall: where no open neighbour
// is nearer, it returns `from`.
TilePoint Zone::stepToward(TilePoint from, TilePoint goal) const {
    TilePoint best = from;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const TilePoint next = from + TilePoint{dx, dy};
            if (isOpen(next) && pixelsBetween(next, goal) < pixelsBetween(best, goal)) {
                best = next;
            }
        }
    }
    return best;
}

// The tile is chosen before the monster enters the map, so it does not get in its own way. The
// monster keeps a pointer to the spawn, which must therefore outlive it and cannot be a temporary.
// A type that the plan lacks throws.
Mob& Zone::addMob(const Spawn& spawn) {
    const MonsterKind& kind = world_.monsters.at(spawn.monsterType);
    const TilePoint tile = roomyTileOf(spawn);
    Mob mob{.record = kind.record, .kind = &kind, .spawn = &spawn};
    mob.record.c_id = server_.newId();
    mob.record.a_x = tile.x;
    mob.record.b_y = tile.y;
    return mobs[mob.id()] = mob;
}

// Null for an id that is not in the zone, as after the monster has died and been taken out.
Mob* Zone::findMob(int mobId) {
    const auto found = mobs.find(mobId);
    return found == mobs.end() ? nullptr : &found->second;
}

// The place is moved to the nearest open tile, which also becomes the home. An id of 0 asks for a
// new one; an id already in the zone replaces the bot that had it.
void Zone::addBot(SCMD12003 record) {
    const TilePoint home = nearestOpen({record.a_x, record.b_y});
    const int botId = record.c_id != 0 ? record.c_id : server_.newId();
    record.c_id = botId;
    record.a_x = home.x;
    record.b_y = home.y;
    bots[botId] = {.record = std::move(record), .home = home};
}

} // namespace korivan::standin
