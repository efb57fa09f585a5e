/// A passive or combat skill, raised with copper and cultivation by one shared cost table.
#pragma once

#include "base/Ref.hpp"
#include "game/skills/SkillNeeds.hpp"

#include <string>

namespace korivan {

class Xml;

/// The needs for raising any passive skill to `level`, which is also the role level it takes.
struct BeiDongLevelVO {
    int level = 0;
    int coin = 0;
    int culture = 0;
};

class BeiDongSKillVo : public Object {
public:
    /// The highest level.
    static constexpr int LEVEL_LENGTH = 100;
    /// Values of `type`. A combat skill is learned from a book whose template id is the skill's id.
    static constexpr int kPassive = 0;
    static constexpr int kCombat = 1;

    /// Reads one `item` of the passive-skill table.
    static Ref<BeiDongSKillVo> parse(const Xml& item);

    int id = 0;
    std::string name;
    int type = kPassive;
    std::string skillDes;
    /// Describes a level, with "**" where its value goes.
    std::string levelDes;
    /// The value that each level adds.
    double inc = 0;

    /// The own role's level in the skill, and the needs of the next one; 0 until the server has said.
    int level = 0;
    int needLevel = 0;
    int needCoin = 0;
    int needCulture = 0;

    SkillNeeds needs() const { return {needLevel, needCoin, needCulture}; }
    std::string getTips() const;
    std::string getLevelTips(int skillLevel) const;

private:
    std::string stateLines() const;
    std::string nextLevelLines() const;
};

} // namespace korivan
