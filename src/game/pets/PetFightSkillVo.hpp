/// One grade of a pet's fight skill.
#pragma once

#include <string>

namespace korivan {

struct PetFightSkillVo {
    /// 0 is no skill.
    int skillId = 0;
    std::string skillName{};
    /// The cool-down in seconds.
    int skillTimeOut = 0;
    /// The description, in markup.
    std::string skillMsg{};
    /// The grade, 1 to 4.
    int skillLv = 0;
    /// In percent.
    int skillProbability = 0;
    /// The next grade; 0 at the top.
    int nextSkillId = 0;
    /// The kind of skill, such as "dizzy".
    std::string skillType{};
    /// The state that it leaves on its victim (0 is none), and for how many milliseconds.
    int effectType = 0;
    int effectTime = 0;
};

} // namespace korivan
