/*
 * Feeds the nodes of a path to the player one at a time. begin() starts the first segment, and
 * handOver(), due when a segment ends, starts the next one or arrives. hasPath_ keeps two empty
 * cases apart: a path whose nodes are used up ends in an arrival, while no path at all only leaves
 * the player standing.
 */
#include "game/actors/player/PlayerWalk.hpp"

#include "game/leisure/DoubleCultivationController.hpp"
#include "game/leisure/HotSpringActions.hpp"
#include "game/leisure/HotSpringController.hpp"
#include "game/role/ownRole.hpp"

#include <utility>

namespace korivan {

void PlayerWalk::begin(std::optional<Player::Path> path) {
    replace(std::move(path));
    if (!hasPath_) {
        return;
    }
    if (nodes_.empty()) {
        player_.moveComplete();
        return;
    }
    player_.setIsDiggingMine(false);
    // Taken before the event, so a listener that replaces the path changes only the nodes after
    // this one.
    const Point first = takeNode();
    player_.dispatchEvent(Player::WALK_START);
    beginSegment(first);
}

void PlayerWalk::replace(std::optional<Player::Path> path) {
    hasPath_ = path.has_value();
    nodes_ = std::move(path).value_or(Player::Path{});
}

void PlayerWalk::append(const Player::Path& path) {
    hasPath_ = true;
    nodes_.insert(nodes_.end(), path.begin(), path.end());
}

void PlayerWalk::stop() {
    replace(Player::Path{});
    // A dying or dead player loses the nodes but does not complete the move, which keeps the death
    // pose.
    if (!player_.poseState->isDyingOrDead()) {
        player_.moveComplete();
    }
}

void PlayerWalk::drop() {
    player_.endMove();
    replace(std::nullopt);
}

void PlayerWalk::handOver() {
    if (!hasPath_) {
        player_.poseState->setState(PoseState::STAND);
    } else if (nodes_.empty()) {
        arrive();
    } else {
        const Point next = takeNode();
        player_.dispatchEvent(Player::WALK_COMPLETE_NODE);
        beginSegment(next);
    }
}

// Needs at least one node; both callers check for that first.
Point PlayerWalk::takeNode() {
    const Point node = nodes_.front();
    nodes_.erase(nodes_.begin());
    return node;
}

void PlayerWalk::beginSegment(Point node) {
    // The world stands still for a role that lies dead.
    if (ownRole().hp() < 1) {
        return;
    }
    player_.moveTo(node);
    player_.dispatchEvent(Player::WALK_START_NODE, node);
}

void PlayerWalk::arrive() {
    // A listener may let go of the player, which owns this object, so a reference is held to the
    // end of the method.
    const Ref<Player> alive(&player_);
    // Cleared before the events, so that a further handOver() only sets STAND.
    hasPath_ = false;
    player_.poseState->setState(PoseState::STAND);
    player_.dispatchEvent(Player::WALK_START_NODE, player_.position());
    player_.dispatchEvent(Player::WALK_COMPLETE);
    if (ownRole().HotspringStat() >= 2) {
        if (const HotSpringController* spring = HotSpringController::existing();
            spring && spring->hotSpringActions) {
            spring->hotSpringActions->CheckAndDoAction();
        }
    }
    // Read after the events and the action, which may have moved the player. The casts drop the
    // fraction: 37.8 gives 37.
    const Point at = player_.position();
    DoubleCultivationController::getInstance().isToCultivation(static_cast<int>(at.x), static_cast<int>(at.y),
                                                               record_.id);
}

} // namespace korivan
