/// The breakdown of a fight value, the own player's or the viewed one's, and the ways to raise it.
#pragma once

#include "base/Instances.hpp"
#include "game/role/records.hpp"

#include <string>
#include <vector>

namespace korivan {

class Xml;

/// One way to raise a value.
struct FightValueSubContentVO {
    std::string name{};
    std::string explain{};
    /// The jump code of the window in which it is done.
    int open = 0;
    /// The templates of the items that help.
    std::vector<int> goodsArr{};
};

/// A section of a group.
struct FightValueSubVO {
    int id = 0;
    std::string name{};
    std::vector<FightValueSubContentVO> list{};
};

/// One of the four groups.
struct FightValueVO {
    int id = 0;
    std::string name{};
    std::vector<FightValueSubVO> list{};
};

/// The player whose numbers are shown.
struct FightValueRoleVO {
    int id = 0;
    int career = 0;
    int sex = 0;
    int lv = 0;
    /// The camp.
    int buluo = 0;
    std::string name{};
    int vipLev = 0;
};

class FightValueModel : public Object, public Single<FightValueModel> {
public:
    // The categories that the server sends.
    static constexpr int figureFightValue = 1;
    static constexpr int pulseFightValue = 2;
    static constexpr int godPearlFightValue = 3;
    static constexpr int equipmentFightValue = 4;
    static constexpr int passivenessSkillFightValue = 5;
    static constexpr int clanSkillFightValue = 6;
    static constexpr int petFightValue = 7;
    static constexpr int godEquipFightValue = 8;
    static constexpr int horseFightValue = 9;
    // The sums of the groups 0 to 3, and the total.
    static constexpr int basicTitleFightValue = 10;
    static constexpr int equipmentTitleFightValue = 11;
    static constexpr int skillTitleFightValue = 12;
    static constexpr int petTitleFightValue = 13;
    static constexpr int colligateFightValue = 14;

    static constexpr int kOwnPlayer = 1;
    static constexpr int kViewedPlayer = 2;
    static constexpr const char* kConfigurationPath = "assets/config/fightValue.xml";

    /// The categories that the sections of a group show, in their order.
    static std::vector<int> categoriesOfGroup(int group);

    /// Whose numbers are shown.
    int figureDataType = kOwnPlayer;
    /// 0 is no rank.
    int fightValueRank = 0;
    std::vector<fightingValueSCMDVO> fightValueAttributes;
    std::vector<fightingValueSCMDVO> otherFightValueAttributes;

    void setFightValueConfigureData(const Xml& root);
    const std::vector<FightValueVO>& fightValueConfigureArr() const { return groups_; }
    /// An empty group when the configuration has none of that index.
    FightValueVO getFightValueVOByIndex(int index) const;

    FightValueRoleVO fightValueVO() const;
    std::string getCareerName() const;
    std::string getRealmName() const;

    /// The value of one category.
    int getFightValueByIndex(int type) const;
    /// The value of a category, the sum of a group, or the total.
    int getSubAttributeById(int type) const;
    int getColligateFightValue() const;

private:
    bool showsViewedPlayer() const { return figureDataType == kViewedPlayer; }

    std::vector<FightValueVO> groups_;
};

} // namespace korivan
