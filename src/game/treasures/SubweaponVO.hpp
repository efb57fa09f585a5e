/// A magic treasure, the own one or another player's, and the rows of the treasure and treasure-skill tables.
#pragma once

#include "base/Ref.hpp"
#include "game/treasures/records.hpp"

#include <string>
#include <utility>
#include <vector>

namespace korivan {

/// One level of one treasure skill.
struct SWSkillVO {
    int id = 0;
    std::string name{};
    int lv = 0;
    int skbook = 0;   ///< the book's item type
    int familiar = 0; ///< the grade it requires
    std::string info{};
    int xiuwei = 0;
    int copper = 0;
};

/// One grade of the treasure table.
struct SubweaponBasicVO {
    std::string name{};
    int familiarLev = 0;
    /// Skill ids and levels.
    std::vector<std::pair<int, int>> skillArr{};
};

class SubweaponVO : public Object {
public:
    int playerId = 0;
    std::string subWeaponName{};
    int color = 0;
    int step = 0;
    int familiar = 0;
    int familiarMax = 0;
    int familiarLev = 0;
    int upColorSuc = 0;
    int upColorLuck = 0;
    int upColorLuckMax = 0;
    int stepSuc = 0;
    int stepLuck = 0;
    int stepLuckMax = 0;
    int upSuc = 0;
    int upLuck = 0;
    int upLuckMax = 0;
    int upstepLev = 0;
    int fight = 0;
    int fightProb = 0;
    int fight2 = 0;
    int fightProb2 = 0;
    std::vector<SubWeaponSkill> skillArr{};
    std::vector<SubWeaponProp> Prop1Arr{};
    std::vector<SubWeaponProp> Prop2Arr{};
    std::vector<SubWeaponPropState> proChangeArr{};
};

} // namespace korivan
