/*
 * Starts scenes and dungeon copies as they are first asked for and keeps them by id, and works out
 * for each role what its client should be shown. A role's Sight holds the ids that its client has
 * been told of. openSight clears it and answers with the whole scene, and refreshSight compares it
 * with a new look round and pushes the difference. Broadcasts then go by those stored ids and not
 * by where actors stand now, so a sight must be refreshed before news of a newcomer can reach that
 * role.
 */
#include "standin/world/World.hpp"

#include "game/map/SceneCommon.hpp"
#include "standin/GameServer.hpp"

#include <algorithm>

namespace korivan::standin {
namespace {

// Sets the ids of instances apart from their scene's: with a base id of 305, the third instance
// opened gets 30305. baseSceneId has to lead back from such an id to 305, as the plan is looked up
// by the base.
constexpr int kInstanceStep = 10'000;
/// How far a role sees: well beyond the edges of a large screen.
constexpr TilePoint kSightRange{20, 26};
constexpr int kCrowdRadius = 7;

// In a dungeon everything counts as in sight, however far off. Elsewhere it is a box about the
// role with its edges included: from (50, 50) a role sees (70, 76) but not (71, 50).
bool isInSight(const Role& role, const Zone& zone, TilePoint tile) {
    const TilePoint eye = tileOf(role);
    return zone.plan.isDungeon() ||
           (std::abs(tile.x - eye.x) <= kSightRange.x && std::abs(tile.y - eye.y) <= kSightRange.y);
}

/// Notes an actor that is in view, and says whether it is new there.
bool notice(int id, const std::set<int>& before, std::set<int>& now) {
    now.insert(id);
    return !before.contains(id);
}

// Builds the role's sight anew and returns how it differs from the last one. It also marks the
// sight as open, whatever it was before.
SCMD12011 lookAround(Role& role) {
    const Zone& zone = zoneOf(role);
    Sight& sight = role.state<Sight>();
    // Takes the old sight out and leaves an empty one in its place, so that whatever is not
    // noticed again below counts as gone.
    const Sight before = std::exchange(sight, {.isOpen = true});
    SCMD12011 change;
    // Other roles come from watchersOf, so one whose own sight is still closed is not shown to
    // anybody yet.
    for (const Role* other : watchersOf(role.server, zone.id)) {
        // The order of the tests matters: notice records the id as seen, so it must not run for
        // the role itself or for an actor out of sight.
        if (other != &role && isInSight(role, zone, tileOf(*other)) &&
            notice(other->id(), before.players, sight.players)) {
            change.a_addList.push_back(playerRecordOf(*other));
        }
    }
    // Bots share the set of the players, and the client is told of their coming and going in the
    // same lists. A bot and a role must therefore never bear the same id.
    for (const auto& [id, bot] : zone.bots) {
        if (isInSight(role, zone, bot.tile()) && notice(id, before.players, sight.players)) {
            change.a_addList.push_back(bot.record);
        }
    }
    for (const auto& [id, mob] : zone.mobs) {
        if (isInSight(role, zone, mob.tile()) && notice(id, before.monsters, sight.monsters)) {
            change.c_addMonsterList.push_back(mob.record);
        }
    }
    // Whoever was seen before and not now has walked off, left the scene or closed their sight;
    // the client is told the same for all of these.
    for (const int id : before.players) {
        if (!sight.players.contains(id)) {
            change.b_removeList.push_back({id});
        }
    }
    // set_difference needs both ranges sorted, which std::set provides. A monster erased from the
    // zone since the last look turns up here as well.
    std::ranges::set_difference(before.monsters, sight.monsters,
                                std::back_inserter(change.d_removeMonsterList));
    return change;
}

} // namespace

// The plan is parsed through the parameter because server_ is declared after plan and is not bound
// yet at that point.
World::World(GameServer& server)
    : plan(WorldPlan::parse(server.files.xml(WorldPlan::kPath))), server_(server) {}

// The zone is built inside the map only if the id is new. A scene that the plan lacks throws from
// the Zone's constructor. The reference stays good while other zones come and go, until this one
// is closed.
Zone& World::zone(int sceneId) {
    const auto [entry, isNew] = zones_.try_emplace(sceneId, server_, plan, sceneId);
    // The crowd is added once, as the first scene starts; asking for that scene again adds nobody.
    if (isNew && sceneId == kFirstScene) {
        addCrowd(entry->second);
    }
    return entry->second;
}

// Only hands out an id; the zone itself is built when zone() is first called with it. The counter
// is raised before use and never lowered, so no instance gets its scene's own id or that of a
// closed instance.
int World::openInstance(int dungeonId) {
    return baseSceneId(dungeonId) + kInstanceStep * ++instances_;
}

void World::closeInstance(int sceneId) {
    // An ordinary scene is its own base and is left alone. Erasing an instance ends the life of
    // its monsters and bots, so no pointer to them may be kept past this call.
    if (sceneId != baseSceneId(sceneId)) {
        zones_.erase(sceneId);
    }
}

// The pointers lead into the map and stay good until their zone is closed.
std::vector<Zone*> World::watchedZones() {
    std::vector<Zone*> watched;
    for (auto& [id, zone] : zones_) {
        if (!watchersOf(server_, id).empty()) {
            watched.push_back(&zone);
        }
    }
    return watched;
}

// Looks through the plan and the crowd's numbers rather than the running zones, so a name counts
// as taken even before its scene has started.
bool World::isBotName(std::string_view name) const {
    for (const auto& [id, scene] : plan.scenes) {
        if (std::ranges::any_of(scene.bots, [name](const SCMD12003& bot) { return bot.j_name == name; })) {
            return true;
        }
    }
    for (int number = 1; number <= server_.settings.crowd; ++number) {
        if (crowdName(number) == name) {
            return true;
        }
    }
    return false;
}

// Both addCrowd and isBotName build the names here, so that they cannot drift apart.
std::string World::crowdName(int number) {
    return fmt::format("过客{}", number);
}

const Bot* World::findBot(int id) const {
    for (const auto& [sceneId, zone] : zones_) {
        if (const auto found = zone.bots.find(id); found != zone.bots.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// The sexes alternate by number: 1 gives 2, 2 gives 1, 3 gives 2. With a crowd of 0 nobody is
// added.
void World::addCrowd(Zone& zone) {
    for (int number = 1; number <= server_.settings.crowd; ++number) {
        zone.addBot(botRecord(crowdName(number), offeredCareer(static_cast<std::size_t>(number)),
                              1 + number % 2, server_.random(1, 60),
                              zone.someTileNear(zone.plan.arrival, kCrowdRadius)));
    }
}

// Starts the role's scene if it is not running yet.
Zone& zoneOf(Role& role) {
    return role.server.state<World>().zone(role.sceneId());
}

TilePoint tileOf(const Role& role) {
    return {role.record.b_x, role.record.c_y};
}

SCMD12003 playerRecordOf(const Role& role) {
    const SCMD13001& record = role.record;
    // The team leader's field does double duty: a PK group above 0 takes the place of the team's
    // mark. With group 3 and mark 1 others are sent 3, with group 0 they are sent 1.
    return {.a_x = record.b_x,
            .b_y = record.c_y,
            .c_id = record.d_id,
            .d_hp = record.e_hp,
            .e_mp = record.g_mp,
            .f_hp_lim = record.f_hp_lim,
            .g_mp_lim = record.h_mp_lim,
            .h_lev = record.j_level,
            .i_career = record.m_career,
            .j_name = record.n_name,
            .k_speed = record.z6_speed,
            .l_weapon = record.z8_weapon,
            .m1_cloth = record.z90_cloth,
            .m2_weaponMagic = record.z91_weaponMagic,
            .m3_Strap = record.z92_Strap,
            .n_horse = record.za0_horseTypeID,
            .o_sex = record.i_sex,
            .p_isTeamLeader = static_cast<Int8>(role.pkGroup > 0 ? role.pkGroup : role.teamMark),
            .q_tribes = record.z0_zhenying,
            .r_corps = record.y0_bangName,
            .s_evil = record.zf_zuie,
            .t1_state = record.zn1_state,
            .t2_weapon7 = record.zn2_weapon7,
            .t3_purpleEqipt = record.zn3_purpleEqipt,
            .u_isDart = static_cast<Int8>(role.carriedLook),
            .wa_petState = role.follower.state,
            .wc_petId = role.follower.id,
            .wd_petName = role.follower.name,
            .wf0_petUrlId = role.follower.urlId,
            .wf1_petGrow = role.follower.grow,
            .wg_vipType = record.zp1_vipLevel,
            .wh_horse = record.zp3_horseLevel,
            .wi_peachState = 1,
            .wj_charmTitle = record.zq_charmTitle,
            .wk_isInHotSpring = record.zs_isInHotSpring,
            .x_bangCareerName = record.zt_bangCareerName,
            .ya_deform = record.zz2_deform,
            .yb_subweaponFamiliarLev = record.zz3_subweaponFamiliarLev,
            .yc_peiou = record.zd_peiou,
            .yd_petQuality = role.follower.quality,
            .yf_fullLv = record.zz9_fullStrengthenLv,
            .yg1__weaponFashionLv = record.zzz1_weaponFashionLv,
            .yg2_strapLv = record.zzz2_strapLv};
}

SCMD12002 openSight(Role& role) {
    // Forgetting what was seen makes everything in view count as new, so the reply is complete
    // even if the role had this scene open before.
    role.state<Sight>() = {};
    SCMD12011 inView = lookAround(role);
    const ScenePlan& plan = zoneOf(role).plan;
    return {.a_exitList = plan.portals,
            .b_playerList = std::move(inView.a_addList),
            .c_monList = std::move(inView.c_addMonsterList),
            .d_npcList = plan.npcs};
}

// Sends nothing when nothing has changed. As lookAround opens the sight, this is for roles whose
// client already has the scene from openSight.
void refreshSight(Role& role) {
    const SCMD12011 change = lookAround(role);
    if (!change.a_addList.empty() || !change.b_removeList.empty() || !change.c_addMonsterList.empty() ||
        !change.d_removeMonsterList.empty()) {
        role.push(12011, change);
    }
}

std::vector<Role*> watchersOf(GameServer& server, int sceneId) {
    std::vector<Role*> roles = server.rolesIn(sceneId);
    // The list is a copy, so dropping roles from it does not touch the server's own.
    std::erase_if(roles, [](Role* role) { return !role->state<Sight>().isOpen; });
    return roles;
}

void tellThoseWhoSee(GameServer& server, int sceneId, int actorId, int command, RecordView reply) {
    for (Role* role : watchersOf(server, sceneId)) {
        const Sight& sight = role->state<Sight>();
        // A role is never in its own sight, hence the separate test for its own id.
        if (role->id() == actorId || sight.players.contains(actorId) || sight.monsters.contains(actorId)) {
            role->push(command, reply);
        }
    }
}

void tellThoseWhoSee(const Role& role, int command, RecordView reply) {
    tellThoseWhoSee(role.server, role.sceneId(), role.id(), command, reply);
}

} // namespace korivan::standin
