/// The one model of the role's skills: the tables, what is learned, and what the next attack uses.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/skills/BeiDongSKillVo.hpp"
#include "game/skills/SkillVo.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

struct LearnedSkill {
    int id = 0;
    /// 0 for a skill of the career that is not learned yet.
    int level = 0;

    bool operator==(const LearnedSkill&) const = default;
};

/// The light-foot skill.
struct FlySkill {
    int level = 0;
    /// In tiles.
    int range = 0;
    /// In seconds.
    int cd = 0;
};

/// Every write raises its event, also when the value stays the same.
class SkillManager : public EventDispatcher, public Single<SkillManager> {
public:
    static constexpr Event<> CHANGESKILL{"changeSkill"};
    static constexpr Event<> CHANGESKILLSELECT{"changeSkillSelect"};
    static constexpr Event<> CHANGESKILLLIST{"changeSkillList"};
    /// Raised by the controller once the passive levels are in.
    static constexpr Event<> CHANGE_BEIDONG_SKILLLIST{"change_beidong_skillList"};

    /// Each takes the root element of its data file.
    void parseSkillXML(const Xml& root);
    void parseBeiDongSkill(const Xml& root);
    static BracketValue parseStr(std::string_view source) { return BracketValue::parse(source); }

    Ref<SkillVo> getSkill(int id) const;
    Ref<BeiDongSKillVo> getBeiDongSkill(int id) const;
    const std::map<int, Ref<BeiDongSKillVo>>& beiDongSkillDic() const { return passiveTable_; }
    /// The passive skills and the combat skills, each in file order.
    const std::vector<Ref<BeiDongSKillVo>>& currentBeiDongSkills() const { return passiveSkills_; }
    const std::vector<Ref<BeiDongSKillVo>>& currentFuZhuSkills() const { return combatSkills_; }
    /// The row at position n gives the needs for leaving level n.
    const std::vector<BeiDongLevelVO>& beiDongSkillLevelArr() const { return passiveLevels_; }
    /// The tooltip of a `SkillAction`.
    static std::string actionTip(int id);

    /// In the server's order; empty until the server has said.
    const std::vector<LearnedSkill>& currentList() const { return currentList_; }
    void setCurrentList(std::vector<LearnedSkill> skills);

    /// The skill selected in the skill window.
    int selectId() const { return selectId_; }
    void setSelectId(int id);

    /// The skill of the next attack or cast; 0 is the normal attack.
    int currentSkillId() const { return currentSkillId_; }
    void setCurrentSkillId(int id);
    Ref<SkillVo> currentSkill() const { return currentSkillId_ != 0 ? getSkill(currentSkillId_) : nullptr; }
    /// The role has used a skill: starts its cool-down and falls back to the normal attack.
    void reset(int id);

    const FlySkill& flySkill() const { return flySkill_; }
    void setFlySkill(const FlySkill& skill);
    /// Flight is armed and reaches somewhere.
    bool canFly() const { return isFlightArmed_ && flySkill_.range > 0; }
    void setCanFly(bool armed) { isFlightArmed_ = armed; }
    /// The role has flown: starts the light-foot cool-down.
    void resetFlyCd();

private:
    std::map<int, Ref<SkillVo>> skillTable_;
    std::map<int, Ref<BeiDongSKillVo>> passiveTable_;
    std::vector<Ref<BeiDongSKillVo>> passiveSkills_;
    std::vector<Ref<BeiDongSKillVo>> combatSkills_;
    std::vector<BeiDongLevelVO> passiveLevels_;
    std::vector<LearnedSkill> currentList_;
    int selectId_ = 0;
    int currentSkillId_ = 0;
    FlySkill flySkill_;
    bool isFlightArmed_ = false;
};

} // namespace korivan
