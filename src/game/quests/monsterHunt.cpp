/*
 * Picks a target for a quest that names a kind of monster and sends the role at it. The scene's
 * monsters are filtered by type and sorted by distance, and one id is chosen from that list. The
 * hunt then either passes the kind to auto-fight, attacks the chosen one itself, or leaves a
 * pending target in TaskDataModel when none is alive.
 */
#include "game/quests/monsterHunt.hpp"

#include "core/GameDispatcher.hpp"
#include "game/actors/Monster.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/autofight/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneController.hpp"
#include "platform/Random.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr int kShortListLength = 10;
constexpr int kAutoFightLevel = 30;

struct Candidate {
    double distance;
    int id;
    bool isCollectable;
};

// Monsters without hit points are left out, so an empty result means none of the type is alive
// here. If the role's position is unknown, distances are measured from the origin.
std::vector<Candidate> candidatesNearestFirst(const Scene& scene, int typeId) {
    const Point role = SceneManager::getInstance().rolePos().value_or(Point());
    std::vector<Candidate> candidates;
    for (const auto& [id, monster] : scene.MonsterDic()) {
        if (monster->monsterVo->typeId == typeId && monster->hp() > 0) {
            const double distance = std::hypot(monster->x() - role.x, monster->y() - role.y);
            candidates.push_back({distance, id, monster->isCollectable()});
        }
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    return candidates;
}

void handToAutoFight(int typeId) {
    AutoMFController& autoFight = AutoMFController::getInstance();
    autoFight.requestMissingData();
    autoFight.autoFightMonsterById(typeId);
    GameDispatcher::getInstance().dispatchEvent(EventName::AOTO_FIGHT);
}

} // namespace

int getNearestMonsterId(const Scene& scene, int typeId) {
    std::vector<Candidate> candidates = candidatesNearestFirst(scene, typeId);
    if (candidates.empty()) {
        return 0;
    }
    // Taken before the collectable ones are erased, because that may empty the list.
    const int nearest = candidates.front().id;
    std::erase_if(candidates, [](const Candidate& candidate) { return candidate.isCollectable; });
    if (candidates.empty() || SceneController::getInstance().isEnterFight) {
        return nearest;
    }
    // With 14 candidates the draw is among the first 10, with 3 among those 3.
    const int choices = std::min(static_cast<int>(candidates.size()), kShortListLength);
    return candidates[static_cast<std::size_t>(Random::getInstance().below(choices))].id;
}

void huntMonster(Scene& scene, const MonsterVo& sample) {
    const int chosen = getNearestMonsterId(scene, sample.typeId);
    TaskDataModel& quests = TaskDataModel::getInstance();
    if (chosen == 0) {
        // Every one of the kind in sight has fallen: the hunt waits for the next to come into sight.
        if (!quests.findMonster()) {
            // A target that is already pending is kept, not overwritten.
            quests.setFindMonster(FindVo{.type = FindVo::kMonster,
                                         .sceneId = baseSceneId(SceneManager::getInstance().currentId),
                                         .npcId = sample.typeId});
        }
        return;
    }
    // Cleared first: an attack may bring the role to a stand, which would take the target up again.
    quests.setFindMonster(std::nullopt);
    const bool isFought = !sample.isGatherTarget() && !sample.isCaptureTarget();
    if (isFought && ownRole().lev() >= kAutoFightLevel) {
        // Auto-fight gets the type, not the chosen id, which here has only shown that one is
        // alive.
        handToAutoFight(sample.typeId);
    } else {
        scene.roleAttackMonsterID(chosen);
    }
}

} // namespace korivan
