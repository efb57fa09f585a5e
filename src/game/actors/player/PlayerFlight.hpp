/// Flies a player in a straight line, lifting everything but the shadow on the way.
#pragma once

#include "game/actors/player/PlayerPart.hpp"

namespace korivan {

class PlayerFlight : public PlayerPart {
public:
    using PlayerPart::PlayerPart;

    void begin(Point target);
    void step();
    bool isFlying() const { return isFlying_; }

    /// The layout works on the ground: lower the layers before it and raise them afterwards.
    void lowerLayers();
    void raiseLayers();

private:
    void land();

    Point start_;
    Point target_;
    std::int64_t startTime_ = 0;
    /// Milliseconds.
    double duration_ = 0;
    double lift_ = 0;
    std::vector<Ref<DisplayObject>> lifted_;
    bool isFlying_ = false;
};

} // namespace korivan
