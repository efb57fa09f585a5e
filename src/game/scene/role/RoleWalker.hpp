/// Walks the own role: routes, stops, the end of a walk, and following a team mate.
#pragma once

#include "base/geometry.hpp"
#include "game/map/TilePoint.hpp"
#include "game/scene/SceneParts.hpp"

#include <optional>
#include <utility>

namespace korivan {

class RoleWalker final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// Where the role walks when it next comes to rest.
    std::optional<Point> clickPosition;

    /// False while the role is stunned or asleep.
    static bool isRoleCanMove();
    /// The same, but it tells the player why not.
    static bool mayWalkOrComplain();

    /// Reports a new actor's walk to the scene model and the scene controller.
    void watch(Player& actor);

    /// Gives the point that the role now walks to. A target that cannot be walked to is replaced by the
    /// first tile toward the role that can.
    std::optional<Point> roleMove(Point target, int stopDistance = 0);
    void roleMoveAndCancel(Point target, int stopDistance = 0);
    /// The stop distance of the pending walk to `target`, if `roleMoveAndCancel` left it; 0 otherwise.
    int stopDistanceFor(Point target) const;
    void roleCancelMove();
    void cancelPosition();
    /// Ends the walk and sits down where it ends.
    void stopAndSit();

    void setplayerFollow(int playerId) { followedId_ = playerId; }
    void cancalPlayerFollow() { followedId_.reset(); }
    /// Heads straight for the followed player.
    void follow();
    /// If that is the followed player, walks to where it was last seen.
    void onPlayerLeaving(const Player& player);

private:
    std::optional<Point> walkShortOf(TilePoint blocked, TilePoint start);
    std::optional<Point> walkRoute(TileRoute route, int stopDistance);
    [[nodiscard]] bool standsOnPortal(TilePoint tile) const;
    void onWalkComplete();
    Ref<Player> followedPlayer() const;

    bool sitsOnArrival_ = false;
    /// The pending walk's target and stop distance, so that a target set later by other means walks whole.
    std::optional<std::pair<Point, int>> pendingStop_;
    std::optional<int> followedId_;
};

} // namespace korivan
