/// The treasure and treasure-skill tables, the own treasure, and the tooltips of treasures and their skills.
#pragma once

#include "base/Instances.hpp"
#include "game/treasures/SubweaponVO.hpp"

#include <map>
#include <optional>

namespace korivan {

class Xml;

class SubweaponModel : public Object, public Single<SubweaponModel> {
public:
    /// Empty until a reply carries it.
    Ref<SubweaponVO> subweaponVO;
    /// Whether a potential raise may buy missing material with gold.
    bool isAutoBuyUpStep = false;

    void parseSWSkill(const Xml& document);
    void parseSubweapon(const Xml& document);

    const SubweaponBasicVO* getBasicSubweapon(int grade) const;
    const SWSkillVO* getSkillBySkbook(int bookTypeId) const;
    /// 0 when the skill or the level is not in the table.
    int getSkbookBySkillId(int skillId, int level) const;
    const SWSkillVO* skillAt(int skillId, int level) const;

    static Ref<SubweaponVO> setDate(const SCMD46000& record);
    void initMineDate(const SCMD46000& record);
    void updateProp3(int familiar, int familiarMax, int familiarLev);
    /// A list given replaces its field, an empty one too; one not given leaves it.
    void updateProp5(std::optional<std::vector<SubWeaponProp>> props,
                     std::optional<std::vector<SubWeaponProp>> washed,
                     std::optional<std::vector<SubWeaponPropState>> states);

    std::string getSubweaponTips(const SubweaponVO& treasure) const;
    std::string getDynSkillTooltip(int skillId, bool nextLevel, bool unlearnedMark) const;
    std::string getBasicSkillTooltip(const SubWeaponSkill* skill) const;

private:
    void changed();
    /// The level's own lines; the grade asked for shows red when the own treasure lacks it.
    std::string levelLines(const SWSkillVO& entry) const;

    std::map<int, std::vector<SWSkillVO>> skills_;
    std::map<int, SubweaponBasicVO> treasures_;
};

/// A property's name; id 0 is all resistances.
std::string treasurePropName(int propId);

} // namespace korivan
