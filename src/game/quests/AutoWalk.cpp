/*
 * A walk turns the wanted place into a final target, stores it in `MapManager` and, when it lies
 * in another scene, has a route of exits worked out there. start() takes the first exit,
 * continueAfterEntry() takes one more in each scene that follows, and once the route is empty the
 * stored target itself is acted on. Both go through actOn(), which picks an exit, a talk, a hunt
 * or a tile walk by the kind of target. The flags taken at the start are handed on only when the
 * walk ends in a talk.
 */
#include "game/quests/AutoWalk.hpp"

#include "display/Stage.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/monsterHunt.hpp"
#include "game/scene/FlyGuide.hpp"
#include "game/scene/Scene.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr int kOriginalOfCopies = 101;
/// All camps share it.
constexpr int kMainCity = 300;
/// In path steps, for a target that need only be neared.
constexpr int kStopDistance = 2;

bool meansAnyScene(int sceneId) {
    return sceneId == 100 || sceneId == 110 || sceneId == 111;
}

bool isCopy(int sceneId) {
    return sceneId == kOriginalOfCopies || sceneId == 190 || sceneId == 191;
}

bool isTile(int kind) {
    return kind == FindVo::kNearTile || kind == FindVo::kExactTile;
}

bool isInDungeon() {
    return SceneManager::getInstance().sceneKind() == SceneKind::kDungeon;
}

/// Nothing leads out of a dungeon, so there every target counts as being at hand.
bool isAtHand(const FindVo& target) {
    // A target with scene 0 counts as being here, so no route is looked up for it.
    return target.sceneId == 0 || target.sceneId == SceneManager::getInstance().currentId || isInDungeon();
}

/// A scene without a portal is reached through the NPC that lets the role in. A role already inside it
/// goes straight to the target, where the NPC would lead it out of the scene it is looking for.
FindVo finalTargetOf(FindVo target) {
    const SceneManager& model = SceneManager::getInstance();
    // This comes before the lookup, so that the entrances are searched by a real scene. A target
    // of 100 becomes the current scene, counts as inside and is not sent through an entrance.
    target.sceneId = AutoWalk::redressFindSceneId(target.sceneId, model.currentId);
    const auto& entrances = TaskDataModel::getInstance().mapEntranceDic();
    const auto found = entrances.find(target.sceneId);
    const bool isInside = target.sceneId == model.currentId;
    if (found != entrances.end() && model.sceneInfoVo() && !isInDungeon() && !isInside) {
        const MapEntranceVo& entrance = found->second;
        target.sceneId = AutoWalk::redressFindSceneId(entrance.sceneId, model.currentId);
        target.npcId = entrance.npcId;
        target.type = entrance.type;
    }
    return target;
}

// The deque is `MapManager`'s own, held by reference, so the pop shortens the stored route. The
// caller must have checked that it is not empty, since front() on an empty deque is undefined.
int takeNextHop() {
    std::deque<int>& route = MapManager::getInstance().getPath();
    const int hop = route.front();
    route.pop_front();
    return hop;
}

void talkTo(Scene& scene, int npcTypeId) {
    if (const Ref<NPCVo> npc = SceneManager::getInstance().getNPCVoByTypeId(npcTypeId)) {
        scene.roleTalkToNPCID(npc->id);
        scene.setLastClickNpc(npc->id);
    }
}

} // namespace

void AutoWalk::init() {
    dispatcher.addEventListener(EventName::FIND_ELEMENT, this, [this](const FindTarget& target) {
        // The event carries a variant; its other alternatives are ignored here.
        if (const auto* const place = std::get_if<FindVo>(&target)) {
            start(*place);
        }
    });
    SceneManager::getInstance().addEventListener(SceneManager::WALK_COMPLETE, this, &AutoWalk::endTileWalk);
}

// A role that is in one of the copies stays in the one it is in: target 190 gives 191 from scene
// 191, but 101 from scene 300.
int AutoWalk::redressFindSceneId(int target, int current) {
    if (target == kCampCitySceneId) {
        return kMainCity;
    }
    if (meansAnyScene(target)) {
        return current;
    }
    if (isCopy(target)) {
        return isCopy(current) ? current : kOriginalOfCopies;
    }
    return target;
}

int AutoWalk::redressCurrentSceneId(int current) {
    return isCopy(current) ? kOriginalOfCopies : current;
}

// Copies equal each other, so 101 matches 191 but not 300.
bool AutoWalk::checkFindSceneId(int a, int b) {
    return isCopy(a) ? isCopy(b) : a == b;
}

void AutoWalk::start(const FindVo& target) {
    if (FlyGuide::isRunning()) {
        FlyGuide::getInstance().findVO = target;
    }
    // Both values are taken now because the talk they are meant for may come several scenes later.
    isGuides_ = !Stage::getInstance().isAnsweringPlayer();
    windowOpeningsAtStart_ = PopManage::getInstance().openings();
    MapManager& map = MapManager::getInstance();
    const FindVo goal = finalTargetOf(target);
    // Stored before the view is looked up, so a walk asked for while there is no scene view still
    // leaves its target for continueAfterEntry().
    map.setFindVo(goal);
    Scene* const scene = Scene::existing();
    if (scene == nullptr) {
        return;
    }
    scene->reInitClick();
    const bool isHere = isAtHand(goal);
    const int from = redressCurrentSceneId(SceneManager::getInstance().currentId);
    // A failed search returns before the click target and the automatic fight are stopped, so an
    // unreachable target does not interrupt them.
    if (!isHere && (!map.findPath(from, goal.sceneId) || map.getPath().empty())) {
        return;
    }
    scene->cancelClickTarget();
    scene->stopAutoFight();
    if (isHere) {
        actOn(goal.npcId, goal.type, TilePoint{goal.x, goal.y});
    } else {
        actOn(takeNextHop(), FindVo::kExit, {});
    }
}

void AutoWalk::actOn(int id, int kind, std::optional<TilePoint> tile) {
    Scene* const scene = Scene::existing();
    if (scene == nullptr || FlyGuide::isRunning()) {
        return;
    }
    if (kind == FindVo::kExit) {
        scene->roleToExitById(id);
    } else if (kind == FindVo::kNpc) {
        TaskDataModel::getInstance().isTalkOfTheGuide = isGuides_;
        TaskDataModel::getInstance().windowOpeningsAtTheWalksStart = windowOpeningsAtStart_;
        talkTo(*scene, id);
    } else if (kind == FindVo::kMonster) {
        // If the scene has no monster of this type to offer, the role heads for the given tile
        // instead. A missing tile or a negative coordinate means that it stays where it is.
        if (const Ref<MonsterVo> sample = SceneManager::getInstance().getMonsterVoByTypeid(id)) {
            huntMonster(*scene, *sample);
        } else if (tile && tile->x >= 0 && tile->y >= 0) {
            scene->roleMove(SceneManager::changeToPixsPoint(*tile), kStopDistance);
        }
    } else if (isTile(kind) && tile) {
        walkToTile(*scene, kind, *tile);
    }
}

void AutoWalk::walkToTile(Scene& scene, int kind, TilePoint tile) {
    const int stopDistance = kind == FindVo::kNearTile ? kStopDistance : 0;
    // When no move comes about, the walk is ended here instead of on WALK_COMPLETE.
    if (!scene.roleMove(SceneManager::changeToPixsPoint(tile), stopDistance)) {
        endTileWalk();
    }
}

/// A tile means nothing in any other scene, so it is forgotten as soon as the role has got there.
void AutoWalk::endTileWalk() {
    MapManager& map = MapManager::getInstance();
    if (map.findVo() && isTile(map.findVo()->type) && isAtHand(*map.findVo())) {
        map.cancelAutoPath();
    }
}

// With exits 5 and 8 on the route, start() takes 5, the next scene takes 8, and the scene after
// that finds the route empty and acts on the target.
void AutoWalk::continueAfterEntry() {
    MapManager& map = MapManager::getInstance();
    if (!map.getPath().empty()) {
        actOn(takeNextHop(), FindVo::kExit, {});
        map.contiueAutoPath();
    } else if (const std::optional<FindVo> target = map.findVo()) {
        actOnFinalTarget(*target);
    } else {
        map.cancelAutoPath();
    }
}

void AutoWalk::actOnFinalTarget(const FindVo& target) {
    MapManager& map = MapManager::getInstance();
    const bool hasArrived =
        checkFindSceneId(target.sceneId, baseSceneId(SceneManager::getInstance().currentId));
    // An exit with id 0 names no portal to walk to: the scene was the whole goal, so the walk
    // ends.
    const bool isSceneItself = target.type == FindVo::kExit && target.npcId == 0;
    // A tile's coordinates belong to its own scene, so in another one the walk is given up instead
    // of leading to a wrong spot.
    if (isSceneItself || (isTile(target.type) && !hasArrived)) {
        map.cancelAutoPath();
        return;
    }
    std::optional<TilePoint> tile;
    const std::optional<FindVo>& quarry = TaskDataModel::getInstance().findMonster();
    if (isTile(target.type)) {
        // Tile targets bring their own coordinates. For the others the place comes from the quest
        // model's quarry, which actOn() reads only for a monster that it cannot find.
        tile = TilePoint{target.x, target.y};
    } else if (quarry) {
        tile = TilePoint{quarry->x, quarry->y};
    }
    actOn(target.npcId, target.type, tile);
    // A target within reach has already ended the walk.
    if (map.findVo()) {
        map.contiueAutoPath();
    }
}

} // namespace korivan
