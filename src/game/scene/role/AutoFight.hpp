/// The client's side of auto-fight: potions, the choice of target and skill, and the way to the hunting
/// ground.
#pragma once

#include "game/scene/SceneParts.hpp"

namespace korivan {

class Monster;

/// Two clocks run the decision, the scene's step and a timer; it does nothing while the role is busy.
class AutoFight final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// Asks for auto-fight to be switched off, if it is on.
    static void stopAutoFight();
    /// Makes a random slotted skill that is ready and affordable the current one.
    static void pickSkill();

    /// The timer runs for good, between scenes too.
    void startTimer();
    void autoFightMonster();

protected:
    void init() override;

private:
    static void autoFightEat();
    void onSwitched();
    bool attackKeptTarget();
    Ref<Monster> chooseTarget() const;
    void leaveByNearestPortal();
    void walkToHuntingGround();
};

} // namespace korivan
