// The world graph, entering and leaving scenes, walking, flying and sitting.

#include "standin/features/scene.hpp"

#include "game/actors/PoseState.hpp"
#include "game/map/MapFile.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/sync/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/calendar.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/marriage.hpp"
#include "standin/features/role.hpp"
#include "standin/features/storyDungeons.hpp"
#include "standin/features/teams.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace korivan::standin {
namespace {

constexpr int kSightIntervalMs = 500;
constexpr int kRestIntervalMs = 2000;
/// Each rest gives back this share of health and mana.
constexpr int kRestsToFull = 10;
/// A role comes out this far from the portal that leads back, so as not to stand in it.
constexpr int kStepsOffThePortal = 3;
constexpr int kFlightLevel = 30;

constexpr int kFlightLevelTooLow = 2;
constexpr int kFlightTooFar = 6;
constexpr int kFlightWhileEscorting = 7;
constexpr int kNoSittingInFight = 2;
constexpr int kNoSittingDead = 3;
constexpr int kNoSittingMounted = 8;
constexpr int kNoSittingInDoubleCultivation = 10;
constexpr int kNoHangScene = 2;

struct Travels {
    /// The session's first entry leaves the role where it was.
    bool hasEntered = false;
    /// Today's entries of the dungeons that count them, by dungeon, and the day that they count for.
    std::map<int, int> dungeonEntries{};
    int entriesDay = -1;
};

/// A new day begins with no dungeon entered.
std::map<int, int>& entriesToday(Role& role) {
    Travels& travels = role.state<Travels>();
    const CalendarDay date = today(role.server);
    const int day = date.year * 10'000 + date.month * 100 + date.day;
    if (travels.entriesDay != day) {
        travels.entriesDay = day;
        travels.dungeonEntries.clear();
    }
    return travels.dungeonEntries;
}

bool hasUsedEntries(Role& role, const ScenePlan& dungeon) {
    return dungeon.entriesADay > 0 && entriesToday(role)[dungeon.id] >= dungeon.entriesADay;
}

bool isSitting(const Role& role) {
    return role.record.zn1_state == PlayerBaseVo::kStateSitting;
}

void putOn(Role& role, TilePoint tile) {
    role.record.b_x = tile.x;
    role.record.c_y = tile.y;
}

/// Where one who comes in stands when another already stands on its tile: a tile aside and a row lower or
/// higher first, where neither figure covers the other and the two names stand a line apart, then two tiles
/// aside on the same row.
constexpr TilePoint kBesideOthers[] = {{-1, 1}, {1, 1},  {-1, -1}, {1, -1},  {2, 0}, {-2, 0},
                                       {2, 1},  {-2, 1}, {2, -1},  {-2, -1}, {1, 0}, {-1, 0}};

/// The open tile nearest `tile` in the role's new scene that nobody else there stands on, by the scene's own
/// places beside its arrival first.
TilePoint freeTileNear(Role& role, TilePoint tile) {
    const Zone& zone = zoneOf(role);
    const TilePoint first = zone.nearestOpen(tile);
    const std::vector<Role*> present = role.server.rolesIn(role.sceneId());
    const auto isTaken = [&](TilePoint at) {
        return std::ranges::any_of(present,
                                   [&](const Role* other) { return other != &role && tileOf(*other) == at; });
    };
    if (!isTaken(first)) {
        return first;
    }
    // A scene that names where those who come after the first are set down, as 古战场 where 战场使者 stays in
    // sight of each of them, sets them down only there: once every one is taken, on the one that fewest
    // stand on, the arrival first, rather than a tile aside from where he stood under the HUD.
    if (first == zone.plan.arrival && !zone.plan.besideTheArrival.empty()) {
        std::vector<TilePoint> places{first};
        std::ranges::copy_if(zone.plan.besideTheArrival, std::back_inserter(places),
                             [&zone](TilePoint at) { return zone.isOpen(at); });
        const auto standing = [&](TilePoint at) {
            return std::ranges::count_if(
                present, [&](const Role* other) { return other != &role && tileOf(*other) == at; });
        };
        return *std::ranges::min_element(places, {}, standing);
    }
    for (const TilePoint offset : kBesideOthers) {
        const TilePoint at = first + offset;
        if (zone.isOpen(at) && !isTaken(at)) {
            return at;
        }
    }
    return first;
}

void refuseEntry(Request& request, const std::string& reason) {
    request.reply(SCMD12005{.d_name = reason});
}

std::string tooYoungFor(const ScenePlan& scene) {
    return "您的等级不足" + std::to_string(scene.level) + "级，不能进入" + scene.name;
}

/// The instance of the dungeon in which a teammate of the role stands, if any.
std::optional<int> teammatesInstance(Role& role, int dungeonId) {
    World& world = role.server.state<World>();
    for (Role* const mate : teammatesOf(role)) {
        if (mate != nullptr && mate->isOnline() && mate->sceneId() != dungeonId &&
            world.zone(mate->sceneId()).plan.id == dungeonId) {
            return mate->sceneId();
        }
    }
    return std::nullopt;
}

void enterScene(Request& request, const CCMD12005& entry) {
    Role& role = request.role;
    World& world = request.server.state<World>();
    const ScenePlan* target = world.plan.scene(entry.a_id);
    if (!std::exchange(role.state<Travels>().hasEntered, true)) {
        // A login finds the role where it was left, whoever else stands there: roles made one after another
        // all begin on the city's arrival, from which the square's NPCs stand clear of the HUD.
        if (!moveToScene(role, role.sceneId(), tileOf(role), Landing::kWhereLeft)) {
            moveToScene(role, kFirstScene);
        }
    } else if (const std::string refusal = chapterRefusal(role, entry.a_id); !refusal.empty()) {
        refuseEntry(request, refusal);
    } else if (const std::string notYet = chamberRefusal(role, entry.a_id); !notYet.empty()) {
        refuseEntry(request, notYet);
    } else if (target == nullptr) {
        refuseEntry(request, "该场景尚未开放");
    } else if (isDead(role)) {
        refuseEntry(request, "死亡中不能进入此场景");
    } else if (role.level() < target->level) {
        refuseEntry(request, tooYoungFor(*target));
    } else if (target->isDungeon() && zoneOf(role).plan.id != target->id && hasUsedEntries(role, *target)) {
        refuseEntry(request, "今天进入" + target->name + "的次数已用完");
    } else if (target->isDungeon()) {
        // A member called by the leader names the leader's instance, and joins it while anybody is in it; a
        // member who comes in by the dungeon's own way joins a teammate already inside. Any other entry opens
        // an instance of its own.
        const bool joins = entry.a_id != target->id && !watchersOf(request.server, entry.a_id).empty();
        moveToScene(role, joins ? entry.a_id : teammatesInstance(role, target->id).value_or(target->id));
    } else {
        moveToScene(role, target->id, arrivalFrom(world, target->id, role.sceneId()));
    }
}

void leaveDungeon(Request& request) {
    if (const int outside = zoneOf(request.role).plan.dungeonOf) {
        moveToScene(request.role, outside,
                    arrivalFrom(request.server.state<World>(), outside, request.role.sceneId()));
    }
}

void sendContents(Request& request) {
    request.reply(openSight(request.role));
    request.server.announce(RoleArrived{request.role});
}

void describeScene(Request& request, const CCMD12023& wanted) {
    SCMD12023 reply;
    reply.a_sceneID = wanted.a_id;
    if (const ScenePlan* plan = request.server.state<World>().plan.scene(wanted.a_id)) {
        reply.b_npcList = plan->npcs;
        reply.c_exitList = plan->portals;
    }
    request.reply(reply);
}

void walk(Request& request, const CCMD12001& node) {
    Role& role = request.role;
    if (node.c_sceneId != role.sceneId() || isDead(role)) {
        return;
    }
    standUp(role);
    putOn(role, {node.a_x, node.b_y});
    tellThoseWhoSee(role, 12001, SCMD12001{node.a_x, node.b_y, role.id()});
    request.server.announce(RoleStepped{role});
}

void fly(Request& request, const CCMD12062& flight) {
    Role& role = request.role;
    const TilePoint landing{flight.a_x, flight.b_y};
    if (role.level() < kFlightLevel) {
        request.reply(SCMD12062{.a_id = role.id(), .b_error = kFlightLevelTooLow});
    } else if (!zoneOf(role).isOpen(landing)) {
        request.reply(SCMD12062{.a_id = role.id(), .b_error = kFlightTooFar});
    } else if (isEscorting(role)) {
        request.reply(SCMD12062{.a_id = role.id(), .b_error = kFlightWhileEscorting});
    } else {
        putOn(role, landing);
        tellThoseWhoSee(role, 12062, SCMD12062{role.id(), SCMD12062::kFlies, landing.x, landing.y});
    }
}

void toggleSit(Request& request) {
    Role& role = request.role;
    if (isSitting(role)) {
        standUp(role);
    } else if (isDead(role)) {
        request.reply(SCMD13015{role.id(), kNoSittingDead});
    } else if (isInFight(role)) {
        request.reply(SCMD13015{role.id(), kNoSittingInFight});
    } else if (role.record.za0_horseTypeID != 0) {
        request.reply(SCMD13015{role.id(), kNoSittingMounted});
    } else if (role.record.zn1_state == PoseState::DOUBLE_CULTIVATION) {
        request.reply(SCMD13015{role.id(), kNoSittingInDoubleCultivation});
    } else {
        role.record.zn1_state = PlayerBaseVo::kStateSitting;
        tellThoseWhoSee(role, 13015, SCMD13015{role.id(), SCMD13015::kSat});
    }
}

void rest(Role& role) {
    SCMD13001& record = role.record;
    record.e_hp = std::min(record.e_hp + record.f_hp_lim / kRestsToFull, record.f_hp_lim);
    record.g_mp = std::min(record.g_mp + record.h_mp_lim / kRestsToFull, record.h_mp_lim);
    tellThoseWhoSee(role, 13016, SCMD13016{role.id(), record.e_hp, record.g_mp});
}

void onTick(const Tick& tick) {
    for (Role* role : tick.server.onlineRoles()) {
        if (role->state<Sight>().isOpen && tick.isEvery(kSightIntervalMs)) {
            refreshSight(*role);
        }
        if (isSitting(*role) && tick.isEvery(kRestIntervalMs)) {
            rest(*role);
        }
    }
}

/// Those who see a role that has gained a level see its new level: its head, its frame when chosen, the lists
/// of players nearby.
void tellTheNewLevel(const RoleLevelled& news) {
    constexpr int kLevelLook = 7;
    const Role& role = news.role;
    tellThoseWhoSee(role, 12042,
                    SCMD12042{.a_id = role.id(), .b_list = {{.a_key = kLevelLook, .b_value = role.level()}}});
}

/// A role that logs out in a dungeon comes back outside it, and one that sat down comes back on its feet: the
/// seat is left with the world, and nobody sees it sitting there while it is away.
void onRoleLeft(const RoleLeft& left) {
    Role& role = left.role;
    World& world = role.server.state<World>();
    role.state<Travels>().hasEntered = false;
    role.state<Sight>() = {};
    if (isSitting(role)) {
        role.record.zn1_state = 0;
    }
    if (const ScenePlan* plan = world.plan.scene(role.sceneId()); plan != nullptr && plan->isDungeon()) {
        relocate(role, plan->dungeonOf, arrivalFrom(world, plan->dungeonOf, plan->id));
    }
}

const Feature kScene("scene", [](Handlers& handlers) {
    handlers.on(12080, [](Request& request) { request.reply(request.server.state<World>().plan.graph()); });
    handlers.on<CCMD12023>(describeScene);
    handlers.on<CCMD12005>(enterScene);
    handlers.on(12002, sendContents);
    handlers.on(12030, leaveDungeon);
    handlers.on<CCMD12400>([](Request& request, const CCMD12400& entry) {
        if (!moveToScene(request.role, entry.a_sceneId)) {
            request.reply(SCMD12400{kNoHangScene});
        }
    });
    handlers.on<CCMD12001>(walk);
    handlers.on<CCMD12062>(fly);
    handlers.on(13015, toggleSit);
    handlers.hear<Tick>(onTick);
    handlers.hear<RoleLeft>(onRoleLeft);
    handlers.hear<RoleLevelled>(tellTheNewLevel);
});

} // namespace

TilePoint arrivalFrom(World& world, int sceneId, int formerSceneId) {
    const Zone& zone = world.zone(sceneId);
    const ScenePlan* former = world.plan.scene(formerSceneId);
    if (former != nullptr && former->dungeonOf == zone.plan.id && former->leaveTo) {
        return *former->leaveTo;
    }
    const auto back = std::ranges::find(zone.plan.portals, baseSceneId(formerSceneId), &ExitNode::b_id);
    if (back == zone.plan.portals.end()) {
        return zone.plan.arrival;
    }
    if (const auto out = zone.plan.comeOutFrom.find(back->b_id); out != zone.plan.comeOutFrom.end()) {
        return out->second;
    }
    TilePoint tile{back->d_x, back->e_y};
    for (int step = 0; step < kStepsOffThePortal; ++step) {
        tile = zone.stepToward(tile, zone.plan.arrival);
    }
    return tile;
}

void relocate(Role& role, int sceneId, TilePoint tile, Landing landing) {
    role.state<Sight>() = {};
    for (Role* watcher : watchersOf(role.server, role.sceneId())) {
        refreshSight(*watcher);
    }
    // An instance goes with the last role to leave it.
    const std::vector<Role*> present = role.server.rolesIn(role.sceneId());
    if (sceneId != role.sceneId() &&
        std::ranges::all_of(present, [&role](const Role* other) { return other == &role; })) {
        role.server.state<World>().closeInstance(role.sceneId());
    }
    role.record.a_mapId = sceneId;
    putOn(role, landing == Landing::kWhereLeft ? zoneOf(role).nearestOpen(tile) : freeTileNear(role, tile));
}

bool moveToScene(Role& role, int sceneId, std::optional<TilePoint> tile, Landing landing) {
    World& world = role.server.state<World>();
    const ScenePlan* plan = world.plan.scene(sceneId);
    if (plan == nullptr) {
        return false;
    }
    // The cart goes on foot, from scene to scene by their doors: no dungeon takes it in, whichever road leads
    // there.
    if (plan->isDungeon() && zoneOf(role).plan.id != plan->id && isEscorting(role)) {
        role.push(12005, SCMD12005{.d_name = kNoDungeonWhileEscorting});
        return false;
    }
    standUp(role);
    if (sceneId != role.sceneId()) {
        role.server.announce(RoleLeaving{role, sceneId});
    }
    const bool opensDungeon = plan->isDungeon() && sceneId == plan->id;
    // Every role that comes into a dungeon from outside uses one of its entries, whether it opens an
    // instance or joins a teammate's.
    const bool counts = plan->isDungeon() && plan->entriesADay > 0 && zoneOf(role).plan.id != plan->id;
    relocate(role, opensDungeon ? world.openInstance(sceneId) : sceneId, tile.value_or(plan->arrival),
             landing);
    role.push(12005, SCMD12005{.a_result = role.sceneId(),
                               .b_x = role.record.b_x,
                               .c_y = role.record.c_y,
                               .d_name = plan->name,
                               .e_resId = MapFile::folderIdOf(plan->id),
                               .f_times = counts ? ++entriesToday(role)[plan->id] : 0,
                               .g_alltimes = counts ? plan->entriesADay : 0,
                               .h_pkGroup = role.pkGroup});
    return true;
}

bool isTooYoungFor(const Role& role, int sceneId) {
    const ScenePlan* plan = role.server.state<World>().plan.scene(sceneId);
    return plan != nullptr && role.level() < plan->level;
}

void refuseTheTooYoung(Role& role, int sceneId) {
    if (const ScenePlan* plan = role.server.state<World>().plan.scene(sceneId)) {
        role.push(12005, SCMD12005{.d_name = tooYoungFor(*plan)});
    }
}

int dungeonEntriesToday(Role& role, int sceneId) {
    return entriesToday(role)[sceneId];
}

void countDungeonEntry(Role& role, int sceneId) {
    ++entriesToday(role)[sceneId];
}

void standUp(Role& role) {
    if (isSitting(role)) {
        role.record.zn1_state = 0;
        tellThoseWhoSee(role, 13015, SCMD13015{role.id(), SCMD13015::kStood});
    }
}

} // namespace korivan::standin
