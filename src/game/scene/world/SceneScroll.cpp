#include "game/scene/world/SceneScroll.hpp"

#include "core/GameDispatcher.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"

#include <cmath>

namespace korivan {
namespace {

/// The share of the remaining way that one frame covers.
constexpr double kEasing = 0.12;
constexpr double kCloseEnough = 20;
constexpr double kQuakeSize = 30;
constexpr double kQuakeSeconds = 0.4;

/// Never outwards at the map's left or top edge.
double quakeAlong(double offset) {
    return offset > -kQuakeSize ? -kQuakeSize : kQuakeSize;
}

} // namespace

void SceneScroll::init() {
    model().addEventListener(SceneManager::FOCUS_POS_CHANGE, this, [this] { isEasing_ = true; });
    bus().addWeakEventListener(EventName::SCREEN_QUAKE, this, &SceneScroll::screenQuake);
}

void SceneScroll::step() {
    const std::optional<Point>& focus = model().focusPos();
    if (!focus) {
        return;
    }
    const Point before = offset_;
    const bool wasEasing = isEasing_;
    if (wasEasing) {
        const Point eased = offset_ - (offset_ + *focus) * kEasing;
        offset_ = {std::trunc(eased.x), std::trunc(eased.y)};
        isEasing_ = (offset_ + *focus).length() > kCloseEnough;
    }
    // The easing trails a walking role and stops short of the focus; the role keeps to its room all the same.
    if (model().roleRoom()) {
        offset_ = Point() - model().keepRoleInRoom(Point() - offset_);
    }
    if (wasEasing || offset_ != before) {
        scene().move(offset_ + displacement_);
    }
}

void SceneScroll::jumpToFocus() {
    offset_ = Point() - model().focusPos().value_or(Point());
    scene().move(offset_ + displacement_);
}

void SceneScroll::screenQuake() {
    if (quake_.isActive()) {
        return;
    }
    const Point jolt(quakeAlong(offset_.x), quakeAlong(offset_.y));
    shake(jolt);
    quake_ = Tween::value(1, 0, kQuakeSeconds, {this, [this, jolt](double share) { shake(jolt * share); }},
                          {.ease = Ease::bounceOut});
}

void SceneScroll::shake(Point displacement) {
    displacement_ = displacement;
    scene().move(offset_ + displacement_);
}

void SceneScroll::reset() {
    quake_.cancel();
    isEasing_ = false;
    offset_ = {};
    shake({});
}

} // namespace korivan
