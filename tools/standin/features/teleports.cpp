// The teleports of the map window and the daily list: to an NPC, to a kind of monster, or into a scene. They
// cost a transfer stone unless the role is a VIP.
#include "standin/features/teleports.hpp"
#include "game/daily/records.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/SceneCommon.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/godEvil.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/StoryPlan.hpp"
#include "standin/world/World.hpp"
#include "standin/world/Zone.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace korivan::standin {
namespace {

constexpr int kTransferStone = 28201;

enum TeleportResult {
    kArrived = 1,
    kNoNpc = 4,
    kFailed = 6,
    kNoStone = 7,
    kIntoDungeon = 8,
    kFighting = 10,
    kDead = 11
};

/// Where an NPC of that type stands: in the scene named, when one stands there, as 月老 does in the city and
/// in the wedding hall, or else in the first scene that has one.
std::optional<Whereabouts> npcToTeleportTo(const WorldPlan& world, int typeId, int sceneId) {
    if (const ScenePlan* scene = world.scene(sceneId)) {
        for (const NPCNode& npc : scene->npcs) {
            if (npc.b_typeId == typeId) {
                return Whereabouts{scene->id, scene->name, npc.c_name, {npc.d_x, npc.e_y}};
            }
        }
    }
    return findNpc(world, typeId);
}

int teleport(Role& role, int type, int id, int sceneId = 0) {
    const WorldPlan& world = role.server.state<World>().plan;
    const ScenePlan* scene = nullptr;
    std::optional<TilePoint> tile;
    Landing landing = Landing::kBesideOthers;
    if (type == FindVo::kMonster) {
        // A boss of the daily list: to the ground where that kind of monster lives.
        if (const std::optional<Whereabouts> monsters = findMonsters(world, id)) {
            scene = world.scene(monsters->sceneId);
            tile = monsters->tile;
        }
    } else if (type != FindVo::kNpc) {
        scene = world.scene(id);
    } else if (const std::optional<Whereabouts> npc = npcToTeleportTo(world, id, sceneId)) {
        scene = world.scene(npc->sceneId);
        std::vector<TilePoint> taken;
        for (const Role* other : role.server.rolesIn(npc->sceneId)) {
            if (other != &role) {
                taken.push_back(tileOf(*other));
            }
        }
        tile = besideTheNpc(role.server.state<World>().zone(npc->sceneId), npc->tile, taken);
        // Where others stand on every place beside him, the role is set down beside one of them.
        landing =
            std::ranges::find(taken, *tile) == taken.end() ? Landing::kWhereLeft : Landing::kBesideOthers;
    }

    if (scene == nullptr) {
        return type == FindVo::kNpc ? kNoNpc : kFailed;
    }
    if (scene->isDungeon()) {
        return kIntoDungeon;
    }
    if (isDead(role) || isInFight(role)) {
        return isDead(role) ? kDead : kFighting;
    }
    if (isEscorting(role)) {
        return kTransferWhileEscorting;
    }
    if (isInGodEvilCourt(role)) {
        return kTransferFromTheCourt;
    }
    if (role.record.zp1_vipLevel == 0 && !takeItems(role, kTransferStone)) {
        return kNoStone;
    }
    moveToScene(role, scene->id, tile, landing);
    return kArrived;
}

/// Clients listen for no reply 30092, so both requests are answered as 30091. The world map's teleport names
/// the scene chosen on it; the other names none, and goes to the NPC of the scene the role stands in, when
/// one of that kind stands there, as from the city's map page to the city's 月老.
const Feature kTeleports("teleports", [](Handlers& handlers) {
    handlers.on<CCMD30091>([](Request& request, const CCMD30091& order) {
        request.role.push(30091, SCMD30091{teleport(request.role, order.a_type, order.b_id,
                                                    baseSceneId(request.role.sceneId()))});
    });
    handlers.on<CCMD30092>([](Request& request, const CCMD30092& order) {
        request.role.push(30091,
                          SCMD30091{teleport(request.role, order.a_type, order.b_id, order.d_npcSceneId)});
    });
});

} // namespace

TilePoint besideTheNpc(const Zone& zone, TilePoint npc) {
    return besideTheNpc(zone, npc, {});
}

TilePoint besideTheNpc(const Zone& zone, TilePoint npc, const std::vector<TilePoint>& taken) {
    const int inwards = 2 * npc.x > zone.columns() ? -1 : 1;
    // Neither figure covers the other: not in one column within two rows, where one's name stands over the
    // other's legs, nor side by side in one row.
    const auto isFree = [&taken](TilePoint tile) {
        return std::ranges::none_of(taken, [tile](TilePoint other) {
            const int across = std::abs(tile.x - other.x);
            const int down = std::abs(tile.y - other.y);
            return (across == 0 && down <= 2) || (across == 1 && down == 0);
        });
    };
    std::optional<TilePoint> first;
    // Two tiles off him first, then a third for one who comes where those places are taken.
    for (const int off : {2, 3}) {
        for (const int row : {-1, 0, 1}) {
            for (const int across : {off * inwards, -off * inwards}) {
                const TilePoint tile = npc + TilePoint{across, row};
                if (!zone.isOpen(tile)) {
                    continue;
                }
                if (isFree(tile)) {
                    return tile;
                }
                first = first.value_or(tile);
            }
        }
    }
    return first.value_or(npc + TilePoint{1, 1});
}

} // namespace korivan::standin
