/*
 * Serves two kinds of data: a tree of groups, sections and ways read from XML, and the fight
 * values of the player being shown. The getters ask showsViewedPlayer() on each call, so a change
 * of player takes effect at once, without anything being copied over. Single values are looked up
 * in the player's list and group totals are added up from them, while the overall figure is read
 * from the player's record.
 */
#include "game/role/FightValueModel.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Xml.hpp"
#include "game/role/OtherPlayer.hpp"
#include "game/role/RoleManager.hpp"

#include <algorithm>

namespace korivan {

namespace {

FightValueSubContentVO readWay(const Xml& item) {
    FightValueSubContentVO way{
        .name = item.attr("title"), .explain = item.childText("tip"), .open = item.attrInt("open")};
    for (const std::string& typeId : text::split(item.attr("goods"), ",")) {
        // Empty pieces are skipped, so "101,,102" gives two templates and an empty attribute gives
        // none.
        if (!typeId.empty()) {
            way.goodsArr.push_back(number::parseInt(typeId));
        }
    }
    return way;
}

FightValueSubVO readSection(const Xml& subItem) {
    FightValueSubVO section{.id = subItem.attrInt("subIndex"), .name = subItem.attr("subName")};
    std::ranges::transform(subItem.children("item"), std::back_inserter(section.list), readWay);
    return section;
}

FightValueVO readGroup(const Xml& basicItem) {
    FightValueVO group{.id = basicItem.attrInt("index"), .name = basicItem.attr("name")};
    std::ranges::transform(basicItem.children("subItem"), std::back_inserter(group.list), readSection);
    return group;
}

} // namespace

// Groups count from 0. An unknown group has no categories, which makes its total 0.
std::vector<int> FightValueModel::categoriesOfGroup(int group) {
    switch (group) {
    case 0: return {figureFightValue, pulseFightValue, godPearlFightValue};
    case 1: return {equipmentFightValue, godEquipFightValue};
    case 2: return {passivenessSkillFightValue, clanSkillFightValue};
    case 3: return {petFightValue, horseFightValue};
    default: return {};
    }
}

void FightValueModel::setFightValueConfigureData(const Xml& root) {
    // Clearing first lets a second load replace the groups instead of adding to them.
    groups_.clear();
    std::ranges::transform(root.children("basicItem"), std::back_inserter(groups_), readGroup);
}

// The index is matched against the id read from the file, not the position in the list. The caller
// gets a copy, and an unknown index gives a default group with no sections.
FightValueVO FightValueModel::getFightValueVOByIndex(int index) const {
    const auto found = std::ranges::find(groups_, index, &FightValueVO::id);
    return found != groups_.end() ? *found : FightValueVO{};
}

// Puts either player into one common shape, so callers need not know the source. For the own
// player, both role records must already exist, as they are read unchecked.
FightValueRoleVO FightValueModel::fightValueVO() const {
    if (showsViewedPlayer()) {
        const OtherPlayer& other = OtherPlayer::getInstance();
        return {.id = other.id,
                .career = other.zhiye,
                .sex = other.sex,
                .lv = other.level,
                .buluo = other.zhenying,
                .name = other.name,
                .vipLev = other.vipLev};
    }
    const RoleManager& roles = RoleManager::getInstance();
    const PlayerBaseVo& own = *roles.roleBaseInfo;
    return {.id = own.id,
            .career = own.career,
            .sex = own.sex(),
            .lv = own.lev(),
            .buluo = own.realm,
            .name = own.name(),
            .vipLev = roles.roleInfo->vipVo().vipLevel};
}

std::string FightValueModel::getCareerName() const {
    return RoleManager::careerName(fightValueVO().career);
}

std::string FightValueModel::getRealmName() const {
    return RoleManager::realmName(fightValueVO().buluo);
}

// The first entry of the type counts; a category missing from the list is worth 0.
int FightValueModel::getFightValueByIndex(int type) const {
    for (const fightingValueSCMDVO& category :
         showsViewedPlayer() ? otherFightValueAttributes : fightValueAttributes) {
        if (category.a_type == type) {
            return category.b_value;
        }
    }
    return 0;
}

// Splits the numbers into the overall figure, single categories below basicTitleFightValue, and
// group totals from there upwards. For basicTitleFightValue + 1 the group is 1, so equipment at
// 300 and god equipment at 200 give 500. Numbers below figureFightValue give 0.
int FightValueModel::getSubAttributeById(int type) const {
    if (type == colligateFightValue) {
        return getColligateFightValue();
    }
    if (type < basicTitleFightValue) {
        return type >= figureFightValue ? getFightValueByIndex(type) : 0;
    }
    // Adding in double keeps large values from overflowing an int before the final conversion.
    double sum = 0;
    for (const int category : categoriesOfGroup(type - basicTitleFightValue)) {
        sum += getFightValueByIndex(category);
    }
    return number::toInt(sum);
}

// The overall figure is not recomputed from the categories, so it need not equal their sum.
int FightValueModel::getColligateFightValue() const {
    return showsViewedPlayer() ? OtherPlayer::getInstance().fightingValue
                               : RoleManager::getInstance().roleInfo->fightingValue;
}

} // namespace korivan
