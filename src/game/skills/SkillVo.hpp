/// An active or assist skill of the skill table, with the level that the own role has in it.
#pragma once

#include "game/skills/IconVo.hpp"
#include "game/skills/LevelVo.hpp"

#include <string>
#include <vector>

namespace korivan {

class Xml;

/// The id is also the template id of the skill's book.
class SkillVo : public IconVo {
public:
    /// Values of `skillType`.
    static constexpr int kActive = 1;
    static constexpr int kAssist = 2;
    static constexpr int kRecovery = 3;
    /// Values of `obj`.
    static constexpr int kOnSelf = 1;
    static constexpr int kOnEnemy = 2;
    static constexpr int kOnFriend = 3;
    /// Values of `mod`.
    static constexpr int kSingleTarget = 1;
    static constexpr int kArea = 2;

    /// Reads one `item` of the skill table.
    static Ref<SkillVo> parse(const Xml& item);

    std::string name;
    int career = 0;
    std::string desc;
    /// Where the book drops; may be empty.
    std::string skillbook_place;
    int skillType = 0;
    int obj = 0;
    int mod = 0;
    int area = 0;
    /// The number of strikes.
    int attime = 0;
    int attarea = 0;
    BracketValue limit;
    /// The `SenceRestrict` code that a hit puts on the own role; 0 is none.
    int limit_action = 0;
    std::string level_effect;
    std::vector<LevelVo> levs;

    /// The own role's learned level; 0 is not learned. To show another level, as a buff or someone
    /// else's hit does, use `getLevelVo` and `getTipsAt` and leave this alone.
    int level() const { return level_; }
    void setLevel(int value) { level_ = value; }

    /// Levels count from 1; null for one that the skill lacks.
    const LevelVo* getLevelVo(int skillLevel) const;
    /// The cost at the learned level.
    int getMp() const;
    std::string iconPath() const;

    /// The tooltip at the learned level. The short form leaves out the next level.
    std::string getTips(bool full = true) const { return getTipsAt(level_, full); }
    std::string getTipsAt(int skillLevel, bool full) const;
    /// The costs and effects of one level, a line each.
    std::string getLevelTips(int skillLevel) const;

private:
    std::string stateLines(int skillLevel) const;
    std::string nextLevelLines(int skillLevel) const;

    int level_ = 0;
};

} // namespace korivan
