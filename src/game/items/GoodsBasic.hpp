/// The template of an item: the fixed description of one kind, from the item catalogue.
#pragma once

#include "base/Object.hpp"
#include "game/items/GoodTypes.hpp"

#include <string>

namespace korivan {

class GoodsBasic : public Object {
public:
    int goods_id = 0;
    std::string goods_name;
    std::string intro;
    int bind = 0;   ///< 0 not bound, 2 bound
    int trade = 0;  ///< 1 = cannot be traded
    int sell = 0;   ///< 1 = cannot be sold to a shop
    int isdrop = 0; ///< 1 = cannot be discarded
    int type = 0;
    int subtype = 0;
    int equip_type = 0;
    int price_type = 0;
    int price = 0;      ///< the list price in the mall
    int sell_price = 0; ///< the copper that a shop pays
    int career = 0;     ///< 0 = any
    int level = 0;      ///< 0 = none
    int sex = 0;        ///< 0 any, 1 male, 2 female
    int color = 0;      ///< the quality
    int step = 0;       ///< the step (阶) of equipment
    int vitality = 0;
    int spirit = 0;
    int forza = 0; ///< strength
    int agile = 0;
    int wit = 0;
    int physique = 0;
    int physique_limit = 0;
    int hp = 0;
    int mp = 0;
    int min_attack = 0;
    int max_attack = 0;
    int def = 0;
    int hit = 0;
    int dodge = 0;
    int crit = 0;
    int speed = 0;
    int anti_wind = 0;
    int anti_fire = 0;
    int anti_water = 0;
    int anti_thunder = 0;
    int attrition = 0; ///< the full durability
    int suit_id = 0;
    int max_hole = 0;
    int max_quality = 0;
    int expire_time = 0;
    std::string other_data; ///< lists in square brackets joined by ";", each led by the name of its owner

    bool isEquipment() const { return type == GoodTypes::EQUIPMENT; }
    /// Equipment that goes into the weapon slot.
    bool isWeaponLike() const { return isEquipment() && subtype <= GoodTypes::kLastWeapon; }
    bool isWeapon() const { return isWeaponLike() && subtype >= GoodTypes::kFirstWeapon; }
    bool isMount() const { return isEquipment() && subtype == GoodTypes::HORSE; }
    int maxCultivationLevel() const { return step * GoodTypes::kCultivationLevelsPerStep; }
};

} // namespace korivan
