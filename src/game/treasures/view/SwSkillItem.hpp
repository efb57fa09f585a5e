/// A treasure skill's icon: its picture, its level and the skill's tooltip.
#pragma once

#include "display/Sprite.hpp"
#include "game/treasures/records.hpp"

namespace korivan {

class PicLoadingContent;

class SwSkillItem : public Sprite {
public:
    /// By default the tooltip follows the own treasure's level of the skill; `fixedLevel` describes the level
    /// given instead, as the tables of grades do. `nextLevel` adds the next level, `unlearnedMark` marks a
    /// skill not learned yet.
    explicit SwSkillItem(const SubWeaponSkill& skill, bool nextLevel = false, bool unlearnedMark = false,
                         bool fixedLevel = false);

    const SubWeaponSkill& skill() const { return skill_; }
    static std::string pictureUrl(int skillId);
    void dispose() override;

private:
    SubWeaponSkill skill_;
    Ref<PicLoadingContent> picture_;
    Ref<InteractiveObject> hotspot_;
};

} // namespace korivan
