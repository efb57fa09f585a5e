/*
 * Moves an item along a parabola above its starting height, driven by a linear tween from 0 to 1.
 */
#include "game/scene/world/MotionEffect.hpp"

#include "display/DisplayObject.hpp"

namespace korivan {
namespace {

constexpr double kSeconds = 0.7;
constexpr double kHeight = 110;

} // namespace

MotionEffect::MotionEffect(const Ref<DisplayObject>& item, Callback<> onLanded)
    : item_(item),
      groundY_(item->y()),
      flight_(Tween::value(0, 1, kSeconds, {this, &MotionEffect::showHeight},
                           {.ease = Ease::linear, .onComplete = std::move(onLanded)})) {}

void MotionEffect::showHeight(double progress) {
    // Zero at both ends and 1 halfway: progress 0.25 gives 0.75, a lift of 82.5, and 0.5 gives the
    // full 110.
    const double parabola = 4 * progress * (1 - progress);
    item_->setY(groundY_ - kHeight * parabola);
}

void MotionEffect::gc() {
    flight_.cancel();
    item_->setY(groundY_);
}

} // namespace korivan
