/// The base of every actor that has a pose and a facing and can walk.
#pragma once

#include "game/actors/DirState.hpp"
#include "game/actors/PoseState.hpp"
#include "game/actors/SceneElement.hpp"

#include <cstdint>
#include <optional>

namespace korivan {

/// A change only marks the actor; its next step brings the bars, the animation and the layout up to date.
/// To place an actor use `move`; to make it walk use `moveTo`.
class LiveThing : public SceneElement {
public:
    /// A step has moved the actor. It bubbles, except during a flight.
    static constexpr Event<> CHANGE_POSITION{"change_postion"};
    /// The actor shows its death.
    static constexpr Event<> DEAD{"dead"};
    /// The corpse may be taken away.
    static constexpr Event<> REMOVEDEADBODY{"removeDeadBody"};

    /// Values of `attackType`.
    static constexpr int kMelee = 0;
    static constexpr int kRanged = 1;

    LiveThing();

    /// Both stay readable after `dispose`.
    const Ref<PoseState> poseState = make<PoseState>();
    const Ref<DirState> dirState = make<DirState>();

    // Bottom to top. The select layer is attached only while the actor is selected.
    const Ref<Sprite> shadowLayer = make<Sprite>();
    const Ref<Sprite> selectLayer = make<Sprite>();
    const Ref<Sprite> bodyLayer = make<Sprite>();
    const Ref<Sprite> hpLayer = make<Sprite>();
    const Ref<Sprite> nameLayer = make<Sprite>();
    const Ref<Sprite> stateLayer = make<Sprite>();
    const Ref<Sprite> chatLayer = make<Sprite>();

    /// The last attacker; the scene writes it before it plays a hit.
    int attackId = -1;
    /// A redraw is pending.
    bool canRedraw = false;
    /// The actor is on the stage.
    bool isShow = false;

    PoseState::Pose pose() const { return poseState->state(); }
    /// A disposed actor ignores steps, moves and poses.
    bool isDisposed() const { return isDisposed_; }
    void dispose() override;

    void redraw() { canRedraw = true; }
    virtual void update();
    /// Stacks the head layers over the body.
    virtual void layout();
    /// How far the art reaches above the foot point.
    virtual int getBodyHeight() const { return 0; }
    void setSelect(bool on) override;

    /// Pixels a second; a change applies from the next move.
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    /// Starts a straight timed walk, in place of any under way.
    void moveTo(Point point);
    /// One step: the pending redraw, then the movement.
    void nextPosition();
    bool isMoving() const { return moveTime_ != 0; }
    void dirToPoint(Point point);
    /// A move has ended. The base only forgets it.
    virtual void moveComplete() { endMove(); }
    /// Forgets the move under way, without any notice or change of pose.
    void endMove();
    void stop() { moveComplete(); }
    /// Forgets the move and stands.
    void stopWalk();

    virtual int attackType() const { return kMelee; }
    virtual void toAttack() {}
    virtual void toHited() {}
    virtual void toDead() {}
    virtual int hp() const { return 0; }
    virtual void setHp(int /*hp*/) {}
    virtual int mp() const { return 0; }

    /// Puts a layer's bottom at `bottom` and its middle at `middle`, on whole pixels.
    static void stackLayer(DisplayObject& layer, double bottom, double middle = 0);
    /// Takes layers out of the actor, or puts them back on top in this order. Empty references are skipped.
    void setLayersHidden(std::initializer_list<Ref<Sprite>> layers, bool hidden);

    /// How far right of its own place over the head the speech bubble stands, in the actor's pixels.
    double bubbleAside() const { return bubbleAside_; }
    void setBubbleAside(double aside);
    /// How far below its own place over the head the speech bubble stands, in the actor's pixels.
    double bubbleDown() const { return bubbleDown_; }
    void setBubbleDown(double down);

protected:
    /// Chooses the art sequence for the pose and the facing. An override calls this first.
    virtual void updateAction() { canRedraw = false; }
    /// Refreshes bars and labels.
    virtual void updateInfo() {}

private:
    double bubbleAside_ = 0;
    double bubbleDown_ = 0;
    bool isHeldInPlace() const;
    void advance(int elapsed);
    void onAdded();
    void onRemoved() { isShow = false; }

    double speed_ = 120;
    std::optional<Point> endPoint_;
    /// The position with its fraction, and the pixels to add to it each millisecond.
    Point exact_;
    Point velocity_;
    /// Milliseconds left in the move.
    int moveTime_ = 0;
    std::int64_t oldTime_;
    bool isDisposed_ = false;
};

} // namespace korivan
