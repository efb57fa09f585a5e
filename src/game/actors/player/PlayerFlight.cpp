/*
 * Moves the player from start to target by elapsed time: begin fixes the course and duration, step
 * places the player on it, and land ends it. The layers are lowered by the same lift_ that raised
 * them, so lowerLayers has to run before lift_ changes.
 */
#include "game/actors/player/PlayerFlight.hpp"

#include "base/Instances.hpp"
#include "base/number.hpp"
#include "game/actors/IActorHost.hpp"
#include "game/actors/player/PlayerParts.hpp"
#include "platform/Clock.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Pixels a millisecond.
constexpr double kSpeed = 0.4;
constexpr double kLiftRate = 0.3;

} // namespace

void PlayerFlight::begin(Point target) {
    player_.dispatchEvent(Player::FLY_START, target);
    // A walk that went on would drag the player off the landing point.
    parts_.walk.drop();
    player_.poseState->setState(PoseState::FLY);
    player_.dirToPoint(target);
    start_ = player_.position();
    target_ = target;
    startTime_ = Clock::getInstance().now();
    // A distance of 200 pixels takes 500 ms.
    duration_ = number::toInt(Point::distance(start_, target)) / kSpeed;
    isFlying_ = true;
}

void PlayerFlight::step() {
    if (!isFlying_) {
        return;
    }
    const auto elapsed = static_cast<double>(Clock::getInstance().now() - startTime_);
    lowerLayers();
    // A zero-length flight lands here too, before the division by duration_ below.
    if (elapsed >= duration_) {
        land();
        return;
    }
    // The lift grows until halfway and then shrinks: in a 500 ms flight it is 30 at 100 ms, 75 at
    // 250 and 30 again at 400. Riders get none.
    lift_ = parts_.body.hasHorse() ? 0 : number::round(kLiftRate * std::min(elapsed, duration_ - elapsed));
    raiseLayers();
    player_.move(start_ + (target_ - start_) * (elapsed / duration_));
    player_.dispatchEvent(Player::CHANGE_POSITION);
}

void PlayerFlight::land() {
    isFlying_ = false;
    lift_ = 0;
    player_.move(target_);
    player_.dispatchEvent(Player::CHANGE_POSITION);
    player_.poseState->setState(PoseState::STAND);
    player_.redraw();
    if (IActorHost* host = Instances::service<IActorHost>(); host != nullptr && player_.isMainBody()) {
        host->onRoleLanded();
    }
}

void PlayerFlight::lowerLayers() {
    // Goes by the layers that were raised, not by the present children, which may have changed
    // since.
    for (const Ref<DisplayObject>& layer : lifted_) {
        layer->setY(layer->y() + lift_);
    }
    lifted_.clear();
}

void PlayerFlight::raiseLayers() {
    if (lift_ == 0) {
        return;
    }
    for (int i = 0; i < player_.numChildren(); ++i) {
        if (const Ref<DisplayObject> layer = player_.getChildAt(i); layer != player_.shadowLayer) {
            layer->setY(layer->y() - lift_);
            lifted_.push_back(layer);
        }
    }
}

} // namespace korivan
