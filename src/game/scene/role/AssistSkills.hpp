/// What choosing a skill sets off, and the skills that the own role casts on itself or on a friend.
#pragma once

#include "game/scene/SceneParts.hpp"

namespace korivan {

class SkillVo;

class AssistSkills final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// Casts the current skill, if it is an assist skill, once the role is in range and ready.
    void useSkillHandler();
    /// Makes the shortcut bar's automatic assist skill current while no skill is.
    void autoUseShortSkill();

protected:
    void init() override;

private:
    void onSkillChanged();
    void castOnFriend(int playerId, const SkillVo& skill);
    void cast();
};

} // namespace korivan
