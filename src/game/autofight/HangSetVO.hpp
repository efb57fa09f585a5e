/// The player's auto-fight settings, which the server stores.
#pragma once

#include <vector>

namespace korivan {

/// Switches are 0 or 1. Every number travels as one signed byte.
struct HangSetVO {
    static constexpr int kSkillSlots = 5;
    static constexpr int kQualityGrades = 4;

    /// Values of `hpStyle` and `mpStyle`.
    static constexpr int kOrderNotChosen = -1;
    static constexpr int kWeakestFirst = 0;
    static constexpr int kStrongestFirst = 1;

    /// The server's settings have arrived.
    bool isSet = false;
    int aotuSkill = 0;
    int skillType = 1;
    /// Despite its name, the radius of the hang range in tiles.
    int leavingTime = 0;
    int hangTime = 0;
    int pickGoods = 0;
    int qixuePage = 0;
    int faliPage = 0;
    /// Despite its name, the switch of the hang range.
    int repairEquip = 0;
    /// Drink potions below `hpNum` and `mpNum` percent.
    int hpEat = 0;
    int hpNum = 0;
    int mpEat = 0;
    int mpNum = 0;
    int relive = 0;
    /// 0 relive item, 1 superior amulet, 2 amulet, -1 not chosen.
    int reliveType = 0;
    int baby = 0;
    int exp = 0;
    /// 0 experience item, 1 and 2 the growth charms, -1 not chosen.
    int expType = 0;
    int hpStyle = kOrderNotChosen;
    int mpStyle = kOrderNotChosen;
    /// Prefer the monsters that accepted quests ask for.
    int autoHangTaskMonster = 0;
    /// Skill ids by slot; 0 is an empty slot.
    std::vector<int> skillList;
    std::vector<int> arenaSkillList = std::vector<int>(kSkillSlots);
    /// One pick-up switch for each quality grade.
    std::vector<int> equipQuality;
    std::vector<int> otherQuality;

    bool operator==(const HangSetVO&) const = default;
};

} // namespace korivan
