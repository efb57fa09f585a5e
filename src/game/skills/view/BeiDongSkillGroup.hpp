/// The grid of the passive page: the twelve passive skills, in the order of their table.
#pragma once

#include "game/skills/SkillManager.hpp"
#include "game/skills/view/SkillGroup.hpp"

namespace korivan {

class BeiDongSkillGroup : public SkillGroup {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 2;

    BeiDongSkillGroup() : SkillGroup(kRows, kColumns) {}

protected:
    void onSkillChangeHandler() override { setSkillDate(SkillManager::getInstance().currentBeiDongSkills()); }
};

} // namespace korivan
