/// The pose machine of a player: which frames the body, the gear and the mount play, and for how long.
#pragma once

#include "game/actors/frameTables.hpp"
#include "game/actors/player/PlayerPart.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class PlayerPoses : public PlayerPart {
public:
    using PlayerPart::PlayerPart;
    void dispose();

    /// Starts the sequences of the present pose and facing.
    void update();

    void toAttack();
    void toHited();
    void toDead();
    void toCollect();
    void endCollect();
    void toMarry(int stage);

private:
    void showWalking();
    void showStanding();
    void showSitting();
    void showFlying();
    void showDead();
    void showCultivating();

    /// The body set is the body, with the magic weapon and the strap in step.
    void loopBodySet(const FrameSequence& frames);
    void playBodySet(FrameRange frames, int interval, Callback<> onEnd = {});
    template <class Play>
    void withGear(Play play);

    int row() const { return player_.dirState->frame(); }
    /// A mount whose rider sits.
    bool hasSpecialMount() const;
    void mirrorBody();
    /// Whether the pose has changed to it.
    bool enter(PoseState::Pose pose);
    void leave(PoseState::Pose pose, PoseState::Pose next);
    void endAttackFun();

    OneShot attackEnd_;
    OneShot hitEnd_;
    OneShot dyingEnd_;
    /// The death has been announced.
    bool deadFlag_ = false;
};

} // namespace korivan
