/// The names and effects of the skills that blessing gives a ring, from `blessSkill.xml`.
#pragma once

#include "base/Instances.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class Xml;

struct RingSkillVO {
    int typeId = 0;
    /// The skill's name.
    std::string typeStr{};
    int lv = 0;
    std::string info{};
};

class BlessRingManager : public Object, public Single<BlessRingManager> {
public:
    void parseXMLData(const Xml& root);
    /// The level counts the skill's entries from 1, whatever their `lv` says. Null when there is none.
    const RingSkillVO* getRingSkillVO(int typeId, int level) const;

private:
    std::map<int, std::vector<RingSkillVO>> skills_;
};

} // namespace korivan
