/// Shows what happens to fighters apart from attacks: healing, assist skills, pet and treasure skills.
#pragma once

#include "game/scene/SceneParts.hpp"
#include "game/scene/hits/NumberBurst.hpp"

#include <vector>

namespace korivan {

class LiveThing;
struct MonsterValueNode;
struct PetFightSkillVo;

/// `Scene` describes the operations and their numbering of kinds.
class SkillEffects final : public SceneJob {
public:
    using SceneJob::SceneJob;

    void showHpChangeEffect(int id, int kind, int hp);
    void showMonsterValueChangeEffect(int monsterId, const std::vector<MonsterValueNode>& changes);
    void showPlayerEffect(int playerId, int skillId);
    void showPlayerUseSkillPose(int playerId);
    void petShowSkillEffect(const PetFightSkillVo& skill, int targetId, int targetKind);
    void petShowSkillStateEffect(const PetFightSkillVo& skill, int targetId, int targetKind);
    void showPetSkillPropertyEffect(int targetId, int amount, int targetKind);
    void showSubweaponEffect(int ownerId, int targetId, int targetKind, int skillId, int mode);

private:
    Ref<LiveThing> fighter(bool isPlayer, int id) const;
    Ref<LiveThing> bearerOfSkillName(int ownerId, int targetId, int targetKind, int skillId) const;

    NumberBurst monsterNumbers_;
};

} // namespace korivan
