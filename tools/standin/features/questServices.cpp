// What stands beside the quests: the fly shoes, the choice of a camp, and the reports that no sample quest
// needs.
#include "game/map/FindVo.hpp"
#include "game/quests/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/StoryPlan.hpp"
#include "standin/world/World.hpp"

namespace korivan::standin {
namespace {

// Answers the requests that touch quests without belonging to the quest journal. A flight looks up
// an NPC or monster in the world plan, passes a row of refusals, takes its price and then moves
// the role. The choice of a camp writes it into the role's record and completes the camp quest
// through meetQuestTargets.
constexpr int kCampQuest = 20219;
constexpr int kTransferStone = 28201;
constexpr int kOutsideDigArea = 2;

// The values go out unchanged as the result of reply 30090.
enum FlightResult {
    kFlown = 0,
    kNoStone = 1,
    kNoNpc = 3,
    kNoMonster = 4,
    kIntoDungeon = 7,
    kFighting = 10,
    kDead = 11,
    kEscorting = kTransferWhileEscorting
};

FlightResult fly(Role& role, const CCMD30090& order) {
    const WorldPlan& world = role.server.state<World>().plan;
    const bool isToNpc = order.b_type == FindVo::kNpc;
    const std::optional<Whereabouts> place =
        isToNpc ? findNpc(world, order.c_id) : findMonsters(world, order.c_id);
    if (!place) {
        return isToNpc ? kNoNpc : kNoMonster;
    }
    // Relies on the place found being in a scene of the plan, as the pointer is used unchecked.
    if (world.scene(place->sceneId)->isDungeon()) {
        return kIntoDungeon;
    }
    if (isDead(role) || isInFight(role)) {
        return isDead(role) ? kDead : kFighting;
    }
    if (isEscorting(role)) {
        return kEscorting;
    }
    // The last check, so a refused flight costs no stone. A role with a VIP level skips takeItems
    // altogether.
    if (role.record.zp1_vipLevel == 0 && !takeItems(role, kTransferStone)) {
        return kNoStone;
    }
    // Lands one tile off on both axes: a target at (10, 20) puts the role at (11, 21).
    moveToScene(role, place->sceneId, place->tile + TilePoint{1, 1});
    role.push(30027, SCMD30027{int{order.b_type}, order.c_id});
    return kFlown;
}

void chooseCamp(Request& request, const CCMD30080& choice) {
    const int chosen = choice.b_tribal;
    // 1 to 3 is taken as chosen; anything else, such as 0 or 4, draws a camp at random.
    const int camp = chosen >= 1 && chosen <= 3 ? chosen : request.server.random(1, 3);
    request.role.record.z0_zhenying = camp;
    request.reply(SCMD30080{1, choice.a_type, camp, 1});
    // Does nothing unless the role has received the quest.
    meetQuestTargets(request.role, kCampQuest);
}

/// No scene of the sample world has a treasure.
void takeWindowReport(Request& request, const CCMD30010& report) {
    if (report.a_windowId == WindowReport::kDigRequest) {
        request.reply(SCMD30010{kOutsideDigArea});
    }
}

const Feature kQuestServices("questServices", [](Handlers& handlers) {
    handlers.on<CCMD30090>([](Request& request, const CCMD30090& order) {
        request.reply(SCMD30090{int{fly(request.role, order)}});
    });
    handlers.on<CCMD30080>(chooseCamp);
    handlers.on<CCMD30010>(takeWindowReport);
    handlers.ignore(30028);
});

} // namespace
} // namespace korivan::standin
