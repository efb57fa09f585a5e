/*
 * Drives an actor's layers and its timed straight walks. Changes of pose, facing or selection only
 * mark a redraw, which nextPosition carries out before it advances the walk by the time since the
 * last step. A walk is fixed by moveTo as an end point, a velocity and a duration; advance uses up
 * the duration and finishes through the virtual moveComplete, where subclasses react to the
 * arrival.
 */
#include "game/actors/LiveThing.hpp"

#include "base/number.hpp"
#include "game/map/MapUtil.hpp"
#include "platform/Clock.hpp"
#include "ui/Reflection.hpp"

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

/// A move with no more than this many milliseconds left ends in the same step.
constexpr int kSnapTime = 10;
/// The speech bubble stands a little right of the middle.
constexpr double kBubbleShift = 2.5;

void fillLayer(Sprite& layer, std::string_view symbol) {
    if (const Ref<DisplayObject> art = Reflection::createInstance(symbol)) {
        layer.addChild(art);
    }
}

} // namespace

LiveThing::LiveThing() : oldTime_(Clock::getInstance().now()) {
    fillLayer(*shadowLayer, "Shadow");
    for (const Ref<Sprite>& layer : {shadowLayer, bodyLayer, hpLayer, nameLayer, stateLayer, chatLayer}) {
        addChild(layer);
    }
    poseState->addEventListener(PoseState::CHANGE, this, &LiveThing::redraw);
    dirState->addEventListener(DirState::CHANGE, this, &LiveThing::redraw);
    addEventListener(ADDED_TO_STAGE, this, &LiveThing::onAdded);
    addEventListener(REMOVED_FROM_STAGE, this, &LiveThing::onRemoved);
}

void LiveThing::dispose() {
    // Leaving the parent may drop the last outside reference, so this one keeps the actor alive to
    // the end of the method.
    const Ref<LiveThing> alive(this);
    isDisposed_ = true;
    endMove();
    removeChildren();
    removeFromParent();
    removeEventListeners(this);
    poseState->removeAllEventListeners();
    dirState->removeAllEventListeners();
}

void LiveThing::onAdded() {
    redraw();
    isShow = true;
}

void LiveThing::update() {
    setVisible(true);
    updateInfo();
    updateAction();
    // Layout comes last because it measures layers that the two calls before it may have resized.
    layout();
}

void LiveThing::stackLayer(DisplayObject& layer, double bottom, double middle) {
    // A layer 51 wide around middle 0 starts at -26, because -25.5 is rounded down.
    layer.move(number::floor(middle - layer.width() / 2), number::toInt(bottom - layer.height()));
}

void LiveThing::setLayersHidden(std::initializer_list<Ref<Sprite>> layers, bool hidden) {
    for (const Ref<Sprite>& layer : layers) {
        if (!layer) {
            continue;
        }
        layer->setVisible(!hidden);
        if (hidden) {
            removeChild(layer);
        } else {
            addChild(layer);
        }
    }
}

void LiveThing::layout() {
    // Each layer rests on the top of the one before: over a body 100 high, a bar 8 high stands at
    // -108 and a name 16 high at -124.
    stackLayer(*hpLayer, -getBodyHeight());
    stackLayer(*nameLayer, hpLayer->y());
    stackLayer(*stateLayer, nameLayer->y());
    stackLayer(*chatLayer, stateLayer->y() + bubbleDown_, kBubbleShift + bubbleAside_);
}

void LiveThing::setBubbleAside(double aside) {
    if (aside != bubbleAside_) {
        bubbleAside_ = aside;
        layout();
    }
}

void LiveThing::setBubbleDown(double down) {
    if (down != bubbleDown_) {
        bubbleDown_ = down;
        layout();
    }
}

void LiveThing::setSelect(bool on) {
    if (on && !isDisposed_) {
        if (selectLayer->numChildren() == 0) {
            fillLayer(*selectLayer, "selectGlow");
        }
        selectLayer->removeFromParent();
        // Index 1 is just above the lowest child, normally the shadow; the minimum keeps the index
        // valid in an actor without children.
        addChildAt(selectLayer, std::min(1, numChildren()));
    } else {
        selectLayer->removeChildren();
        selectLayer->removeFromParent();
    }
    redraw();
}

bool LiveThing::isHeldInPlace() const {
    return isDisposed_ || poseState->isDyingOrDead() || pose() == PoseState::SIT;
}

void LiveThing::moveTo(Point point) {
    if (isHeldInPlace()) {
        return;
    }
    const Point way = point - position();
    endPoint_ = point;
    // At 120 pixels a second, 60 pixels take 500 milliseconds, which gives 0.12 pixels a
    // millisecond. A distance that rounds to no time completes at once and avoids the division by
    // zero below.
    moveTime_ = number::round(way.length() / (speed_ / 1000));
    if (moveTime_ == 0) {
        moveComplete();
        return;
    }
    exact_ = position();
    velocity_ = way * (1.0 / moveTime_);
    // Must precede the change of pose. A standing actor starts its clock now; one already walking
    // keeps the time since its last step.
    if (pose() == PoseState::STAND) {
        oldTime_ = Clock::getInstance().now();
    }
    poseState->setState(PoseState::MOVE);
    // The pose state may refuse to walk, and then the prepared move is dropped.
    if (pose() == PoseState::MOVE) {
        dirToPoint(point);
    } else {
        endMove();
    }
}

void LiveThing::nextPosition() {
    if (canRedraw && !isDisposed_) {
        update();
    }
    const std::int64_t now = Clock::getInstance().now();
    // The clock moves on even without a walk, so idle time is not charged to a later one.
    const std::int64_t elapsed = now - std::exchange(oldTime_, now);
    if (isMoving() && !isHeldInPlace()) {
        advance(static_cast<int>(elapsed));
    }
}

void LiveThing::advance(int elapsed) {
    moveTime_ -= elapsed;
    if (moveTime_ > 0) {
        poseState->setState(PoseState::MOVE);
    }
    if (moveTime_ < 0) {
        move(endPoint_.value_or(position()));
    } else {
        // The fraction is kept in exact_; adding to the rounded position instead would let the
        // error grow with every step.
        exact_ = exact_ + velocity_ * elapsed;
        move(number::toInt(exact_.x + 0.5), number::toInt(exact_.y + 0.5));
    }
    bubbleEvent(CHANGE_POSITION);
    // A listener may have ended the move.
    if (endPoint_ && moveTime_ <= kSnapTime) {
        move(*endPoint_);
        moveComplete();
    }
}

void LiveThing::dirToPoint(Point point) {
    dirState->setState(MapUtil::judgeDir(x(), y(), point.x, point.y));
}

void LiveThing::endMove() {
    moveTime_ = 0;
    endPoint_.reset();
    velocity_ = {};
}

void LiveThing::stopWalk() {
    endMove();
    poseState->setState(PoseState::STAND);
}

} // namespace korivan
