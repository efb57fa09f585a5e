/// Shows the attacks that the server broadcasts: the attacker's blow, and a moment later each victim's hit.
#pragma once

#include "game/scene/SceneParts.hpp"
#include "game/sync/FightVo.hpp"

namespace korivan {

class LiveThing;
class SkillVo;

class HitPresenter final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// A number rising from the middle of the actor's body; `kind` is a `DamageKind`.
    static void showNumber(const Ref<LiveThing>& actor, int amount, int kind);
    /// What is gathered or captured shows a bar instead of numbers.
    static bool isCollectable(const Ref<LiveThing>& actor);

    void playFightMovie(const FightVo& fight);
    void playCutMonsterMovie(const CutVo& cut);

private:
    struct Blow {
        Ref<LiveThing> victim;
        HitedVo hit;
        int skillId = 0;
        int skillLevel = 0;
        bool isByOwnRole = false;
    };

    Ref<LiveThing> attackerOf(const FightVo& fight) const;
    Ref<LiveThing> victimOf(const HitedVo& hit) const;
    void noteOwnAttack(const FightVo& fight);
    void hitFromNowhere(const Blow& blow);
    void landAfter(double delay, const Blow& blow);
    void toHit(const Blow& blow);
    void leaveState(const Blow& blow, const SkillVo& skill);
    void showDamage(const Blow& blow, const Ref<SkillVo>& skill);
};

} // namespace korivan
