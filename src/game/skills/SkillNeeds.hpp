/// What the own role needs to learn or raise a skill.
#pragma once

namespace korivan {

struct SkillNeeds {
    int level = 0;
    /// Copper; bound copper counts too.
    int coin = 0;
    int culture = 0;

    bool lacksLevel() const;
    bool lacksCoin() const;
    bool lacksCulture() const;
    bool areMet() const { return !lacksLevel() && !lacksCoin() && !lacksCulture(); }
};

} // namespace korivan
