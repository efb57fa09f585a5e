/*
 * Turns a target pixel into a tile route, thins it to pixel nodes, and gives it to both the scene
 * model and the actor. `clickPosition` and `pendingStop_` hold a walk that has to wait, for the
 * role to stand up or for a blow to end, and `cancelPosition` clears them together. The actor
 * reports back through the listeners that `watch` adds, and `onWalkComplete` then chooses between
 * sitting down, a portal and plain rest. `roleMove` only walks, while `roleMoveAndCancel` also
 * ends following, auto path, auto fight and firing.
 */
#include "game/scene/role/RoleWalker.hpp"

#include "core/GameDispatcher.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/Player.hpp"
#include "game/leisure/events.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/MapUtil.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/SenceRestrict.hpp"
#include "game/map/TileUtil.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/input/TapMarks.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/hotSpringArea.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/skills/SkillManager.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

// How many tiles `walkShortOf` tries before it gives up.
constexpr int kMostStepsBack = 9;
/// In pixels.
constexpr double kLongestFollow = 3000;

/// Every second tile and the last, as pixels: the role cuts the corners between them.
std::vector<Point> changeToMapPath(const TileRoute& route) {
    // Six tiles give the nodes 0, 2, 4 and 5; five tiles give 0, 2 and 4, the last one not
    // doubled.
    std::vector<Point> nodes;
    for (std::size_t index = 0; index < route.size(); ++index) {
        if (index % 2 == 0 || index + 1 == route.size()) {
            nodes.push_back(TileUtil::centreOf(route[index]));
        }
    }
    return nodes;
}

} // namespace

bool RoleWalker::isRoleCanMove() {
    return !model().hasRestrict(SenceRestrict::RESTRICT_XUANYUN) &&
           !model().hasRestrict(SenceRestrict::RESTRICT_SHUIMIAN);
}

bool RoleWalker::mayWalkOrComplain() {
    if (isRoleCanMove()) {
        return true;
    }
    bus().dispatchEvent(EventName::SYSTEM_MESSAGE, {"现在不能移动！"});
    return false;
}

void RoleWalker::watch(Player& actor) {
    // An order to sit that was meant for the previous actor must not make the new one sit down.
    sitsOnArrival_ = false;
    actor.addEventListener(Player::WALK_START_NODE, this,
                           [this](Point node) { scene().dispatchEvent(Scene::WALK_START, node); });
    actor.addEventListener(Player::WALK_COMPLETE, this, &RoleWalker::onWalkComplete);
    // Reads from `role()`, so the actor must already be the own role when it moves.
    actor.addEventListener(LiveThing::CHANGE_POSITION, this,
                           [this] { model().setRolePos(role()->position()); });
}

std::optional<Point> RoleWalker::roleMove(Point target, int stopDistance) {
    const Ref<Player> own = role();
    const std::optional<TilePoint> start = model().roleTilePos();
    if (!CheckHotspringArea(target) || !own || !start || !isRoleCanMove()) {
        return std::nullopt;
    }
    const TilePoint goal = TileUtil::tileOf(target);
    // Comes before the checks on cultivation and sitting: `walkShortOf` calls back with a tile
    // that passes this test, and those checks then apply to that walk.
    if (!model().checkPointCanMove(*start, goal)) {
        return walkShortOf(goal, *start);
    }
    if (model().isXiuLian()) {
        Message::show("修炼状态，不能移动!");
        return std::nullopt;
    }
    if (own->pose() == PoseState::SIT) {
        // The role gets up first, and its rest on its feet takes up the walk.
        clickPosition = target;
        // Stored with the same target as `clickPosition`, or `stopDistanceFor` would not find the
        // stop distance again.
        pendingStop_.emplace(target, stopDistance);
        scene().dispatchEvent(Scene::TO_SIT);
        return std::nullopt;
    }
    std::optional<TileRoute> route = model().findPath(*start, goal);
    return route ? walkRoute(std::move(*route), stopDistance) : std::nullopt;
}

std::optional<Point> RoleWalker::walkShortOf(TilePoint blocked, TilePoint start) {
    const TilePoint stepBack = MapUtil::getDirXY(blocked.x, blocked.y, start.x, start.y);
    TilePoint tile = blocked;
    for (int steps = 0; steps < kMostStepsBack; ++steps) {
        // The step stays the same throughout. With a step of (-1, 0) from (10, 5) the tiles tried
        // are (9, 5), (8, 5) and so on to (1, 5).
        tile = tile + stepBack;
        // The role's own tile is passed over, as going there would be no walk.
        if (tile != start && model().checkPointCanMove(start, tile)) {
            const Point centre = TileUtil::centreOf(tile);
            parts().marks->showClickEffect(centre);
            roleMove(centre);
            return centre;
        }
    }
    return std::nullopt;
}

std::optional<Point> RoleWalker::walkRoute(TileRoute route, int stopDistance) {
    const std::size_t whole = route.size();
    // The stop distance counts tiles off the end: 8 tiles with a stop of 3 keep 5. A stop of 10
    // keeps none instead of wrapping around below zero, and a negative one counts as 0.
    std::size_t kept = whole - std::min(whole, static_cast<std::size_t>(std::max(stopDistance, 0)));
    // A walk that stops short of what it goes to is not bound for a portal, and its end would take the role
    // through one that lies there: it goes on past the portal, nearer to its goal.
    std::size_t pastPortals = kept;
    // With 5 of 8 tiles kept and a portal over the fifth and sixth, this ends at 7, the first end
    // clear of it. A route kept whole does not enter the loop, so a walk to a portal still ends on
    // it.
    while (pastPortals > 0 && pastPortals < whole && standsOnPortal(route[pastPortals - 1])) {
        ++pastPortals;
    }
    // If the portal reaches to the end of the route, the first cut stands.
    if (pastPortals > 0 && !standsOnPortal(route[pastPortals - 1])) {
        kept = pastPortals;
    }
    route.resize(kept);
    if (route.empty()) {
        return std::nullopt;
    }
    std::vector<Point> nodes = changeToMapPath(route);
    model().roleMove(nodes);
    // The model gets the nodes with the first one, the actor without it. A route of one tile
    // leaves nothing to walk.
    nodes.erase(nodes.begin());
    if (nodes.empty()) {
        return std::nullopt;
    }
    const Point end = nodes.back();
    role()->movePath(std::move(nodes));
    return end;
}

bool RoleWalker::standsOnPortal(TilePoint tile) const {
    return parts().objects->getExitByPoint(TileUtil::centreOf(tile)) != nullptr;
}

void RoleWalker::roleMoveAndCancel(Point target, int stopDistance) {
    if (!role() || !CheckHotspringArea(target)) {
        return;
    }
    // Tested before `roleMove`, which would show its own shorter message and leave the cultivation
    // icon alone.
    if (model().isXiuLian()) {
        Message::show("修炼状态不能移动,需要点击修炼按钮进入修炼界面停止修炼！");
        cancelPosition();
        bus().dispatchEvent(EventName::SHOW_ICON_CULTIVATION, true);
        return;
    }
    if (!mayWalkOrComplain()) {
        return;
    }
    if (model().isFighting()) {
        // A blow that is under way ends the walk, which then goes on from the next rest.
        clickPosition = target;
        pendingStop_.emplace(target, stopDistance);
    }
    roleMove(target, stopDistance);
    // From here on it makes no difference whether `roleMove` found a route: the order itself
    // replaces what the role was doing.
    parts().combat->holdFire();
    cancalPlayerFollow();
    MapManager::getInstance().cancelAutoPath();
    AutoFight::stopAutoFight();
}

int RoleWalker::stopDistanceFor(Point target) const {
    // Left with a stop of 3 for one point, it gives 3 for that point and 0 once `clickPosition`
    // has been set to another.
    return pendingStop_ && pendingStop_->first == target ? pendingStop_->second : 0;
}

void RoleWalker::roleCancelMove() {
    if (const Ref<Player> own = role()) {
        cancelPosition();
        model().roleMove({own->position()});
        own->stopMove();
    }
}

void RoleWalker::cancelPosition() {
    clickPosition.reset();
    pendingStop_.reset();
    parts().marks->hideClickEffect();
}

void RoleWalker::stopAndSit() {
    // Set first, so that it already holds if the walk's end is reported during `roleCancelMove`.
    sitsOnArrival_ = true;
    roleCancelMove();
}

void RoleWalker::onWalkComplete() {
    // The target has been reached, and must be cleared before `walkComplete` or the rest could
    // take it up again.
    cancelPosition();
    const Ref<Player> own = role();
    if (model().isAutoFight()) {
        return;
    }
    // Read and cleared in one go, so that one order makes the role sit once.
    if (std::exchange(sitsOnArrival_, false)) {
        own->toSit();
        model().setIsRoleSit(true);
        return;
    }
    if (const Ref<Exit> portal = parts().objects->getExitByPoint(own->position())) {
        // With flight armed, the role may stand on a portal without being taken through it.
        if (SkillManager::getInstance().canFly()) {
            return;
        }
        scene().dispatchEvent(MapEvent::TRIGGER_EXIT, {.clickId = portal->id()});
    }
    model().walkComplete();
}

/// Nobody is followed into the water or out of it.
Ref<Player> RoleWalker::followedPlayer() const {
    const Ref<Player> leader = followedId_ && role() ? parts().actors->player(*followedId_) : nullptr;
    return leader && leader->playerVo->HotspringStat() == ownRecord().HotspringStat() ? leader : nullptr;
}

void RoleWalker::follow() {
    if (const Ref<Player> leader = followedPlayer()) {
        role()->changePath(Player::Path{leader->position()});
    }
}

void RoleWalker::onPlayerLeaving(const Player& player) {
    if (followedPlayer() != &player) {
        return;
    }
    const double distance = role()->distance(player);
    // At 3500 pixels following ends, at 1200 the role walks to the last position, and at 1 or less
    // it is already there. In the last two cases the leader stays set.
    if (distance > kLongestFollow) {
        cancalPlayerFollow();
    } else if (distance > 1) {
        roleMove(player.position());
    }
}

} // namespace korivan
