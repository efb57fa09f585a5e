/*
 * Turns an item's type numbers into the category word shown in tooltips. Two constant tables hold
 * the words, and getSort picks the table by whether the item is equipment.
 */
#include "game/items/GoodsSortList.hpp"

#include "game/items/GoodTypes.hpp"

#include <algorithm>
#include <span>

namespace korivan::GoodsSortList {

namespace {

using namespace GoodTypes;

struct KindName {
    int number;
    const char* name;
};

// Keyed by type. EQUIPMENT is not listed, because getSort sends it to the subtype table.
constexpr KindName kTypeNames[] = {
    {STONE, "宝石类"},       {LUCKYCHARM, "护符类"}, {MEDICINE, "丹药类"},      {PET_GOODS, "女神坐骑类"},
    {kQuestItem, "任务类"},  {SKILLBOOK, "技能类"},  {kMaterial, "生产材料类"}, {kMeridianItem, "经脉类"},
    {OTHER_GOODS, "其他类"}, {kManorItem, "庄园类"}, {kDivinePearl, "八神珠"},  {SUBWEAPON, "法宝类"},
};

constexpr KindName kEquipmentNames[] = {
    {kBow, "神弓类"},
    {kGreatSword, "大剑类"},
    {kDagger, "魔匕类"},
    {kHeavenSword, "天剑类"},
    {kMagicSword, "法剑类"},
    {kBracers, "护腕类"},
    {kGloves, "护手类"},
    {kTrousers, "裤子类"},
    {kShoes, "鞋子类"},
    {kBelt, "腰带类"},
    {kClothes, "衣服类"},
    {kRing, "戒指类"},
    {EQUIP_SUB_21, "饰品类"},
    {HORSE, "坐骑类"},
    {EQUIP_SUB_23, "戒指类"},
    {EQUIP_SUB_24, "时装类"},
    {kWeddingRing, "婚戒类"},
    {kWeaponFashion, "武器时装"},
    {kPendantFashion, "挂饰时装"},
};

// Searches from the front and returns the first match, or `otherwise` for a number not in the
// table. The tables need no order, but a repeated number would hide its later entry.
std::string nameIn(std::span<const KindName> names, int number, const char* otherwise) {
    const auto found = std::ranges::find(names, number, &KindName::number);
    return found != names.end() ? found->name : otherwise;
}

} // namespace

std::string getSort(int type, int subtype) {
    return type == EQUIPMENT ? nameIn(kEquipmentNames, subtype, "") : nameIn(kTypeNames, type, "无类别");
}

} // namespace korivan::GoodsSortList
