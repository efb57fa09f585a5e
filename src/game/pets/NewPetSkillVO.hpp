/// A pet skill: the table's entry of a skill, or the state of one skill slot or idle skill.
#pragma once

#include "base/Object.hpp"

#include <map>
#include <string>

namespace korivan {

/// The texts of one level of a pet skill.
struct PetSkillLevelDesVo {
    int level = 0;
    std::string description{};
    std::string bufDescriton{};
};

class NewPetSkillVO : public Object {
public:
    /// 0 is an empty slot.
    int skillId = 0;
    int level = 0;
    /// 1 to 5; 0 none.
    int skillLadder = 0;
    int exp = 0;
    int nextExp = 0;
    /// In hundredths of a percent.
    int skillEffect = 0;
    /// Added on top of the percentage.
    int rootValue = 0;
    /// The display name, which also names the attribute raised.
    std::string effect{};
    std::map<int, PetSkillLevelDesVo> levelDic{};

    /// "一阶" to "五阶"; "零阶" for any other tier.
    static std::string getSkillLadderStr(int ladder);
    static std::string ladderColor(int ladder);
    /// The tier and the name, in the tier's colour.
    std::string SkillName(int ladder) const;
    /// Four lines: name, level, experience and what it adds, with the rate text such as "12.5%".
    std::string getTip(const std::string& rate) const;

    /// Takes over the state of another record.
    void copyState(const NewPetSkillVO& other);
};

} // namespace korivan
