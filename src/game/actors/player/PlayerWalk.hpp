/// Walks a player along a path, one straight segment a node, and announces each.
#pragma once

#include "game/actors/player/PlayerPart.hpp"

namespace korivan {

class PlayerWalk : public PlayerPart {
public:
    using PlayerPart::PlayerPart;

    void begin(std::optional<Player::Path> path);
    /// Replaces the nodes after the segment under way.
    void replace(std::optional<Player::Path> path);
    void append(const Player::Path& path);
    /// Arrives on the spot.
    void stop();
    /// Ends the walk without any notice.
    void drop();
    /// A segment has ended: on to the next node, or the arrival.
    void handOver();
    const Player::Path& remainingNodes() const { return nodes_; }

private:
    Point takeNode();
    void beginSegment(Point node);
    void arrive();

    Player::Path nodes_;
    /// Whether using up the nodes is an arrival, which is announced once.
    bool hasPath_ = false;
};

} // namespace korivan
