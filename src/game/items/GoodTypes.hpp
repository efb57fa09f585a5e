/// The numbers of item types, subtypes, qualities and mall tabs, which the server and the data files fix.
#pragma once

namespace korivan {

namespace GoodTypes {
inline constexpr int EQUIPMENT = 10;
inline constexpr int STONE = 15;
inline constexpr int LUCKYCHARM = 20;
inline constexpr int MEDICINE = 25;
inline constexpr int PET_GOODS = 30;
inline constexpr int kQuestItem = 35;
inline constexpr int SKILLBOOK = 40;
inline constexpr int kMaterial = 45;
inline constexpr int kMeridianItem = 50;
inline constexpr int OTHER_GOODS = 80;
inline constexpr int kManorItem = 81;
inline constexpr int kDivinePearl = 82;
inline constexpr int SUBWEAPON = 83;

// Subtypes of equipment.
inline constexpr int kBow = 9;
inline constexpr int kGreatSword = 10;
inline constexpr int kDagger = 11;
inline constexpr int kHeavenSword = 12;
inline constexpr int kMagicSword = 13;
inline constexpr int kFirstWeapon = kBow;
inline constexpr int kLastWeapon = kMagicSword;
inline constexpr int kBracers = 14;
inline constexpr int kGloves = 15;
inline constexpr int kTrousers = 16;
inline constexpr int kShoes = 17;
inline constexpr int kBelt = 18;
inline constexpr int kClothes = 19;
inline constexpr int kRing = 20;
inline constexpr int EQUIP_SUB_21 = 21; ///< Ornament.
inline constexpr int HORSE = 22;
inline constexpr int EQUIP_SUB_23 = 23; ///< A second kind of ring.
inline constexpr int EQUIP_SUB_24 = 24; ///< Fashion.
inline constexpr int kWeddingRing = 25;
inline constexpr int kWeaponFashion = 26;
inline constexpr int kPendantFashion = 27;

// Subtypes of stones.
inline constexpr int STONE_SUB_10 = 10; ///< Strengthening.
inline constexpr int STONE_SUB_11 = 11; ///< Appraisal.
inline constexpr int STONE_SUB_12 = 12; ///< Strengthening.
inline constexpr int STONE_SUB_13 = 13; ///< A gem for a hole.
inline constexpr int STONE_SUB_14 = 14; ///< Perforating.
inline constexpr int STONE_SUB_15 = 15; ///< Purification.
inline constexpr int STONE_SUB_17 = 17; ///< Purification.
inline constexpr int STONE_SUB_18 = 18; ///< Re-rolling.
inline constexpr int STONE_SUB_20 = 20; ///< Enchanting.
inline constexpr int STONE_SUB_22 = 22; ///< Refining.
inline constexpr int STONE_SUB_23 = 23; ///< Refining.
inline constexpr int STONE_SUB_24 = 24; ///< Smelting.

// Subtypes of lucky charms.
inline constexpr int LUCKYCHARM_SUB_10 = 10; ///< Strengthening.
inline constexpr int LUCKYCHARM_SUB_11 = 11; ///< Inlaying a gem.
inline constexpr int LUCKYCHARM_SUB_12 = 12; ///< Removing a gem.
inline constexpr int LUCKYCHARM_SUB_13 = 13; ///< Composing gems.
inline constexpr int LUCKYCHARM_SUB_14 = 14; ///< Strengthening.
inline constexpr int LUCKYCHARM_SUB_16 = 16; ///< Blessing a ring.
inline constexpr int LUCKYCHARM_SUB_17 = 17; ///< Forgetting a blessing.
inline constexpr int LUCKYCHARM_SUB_18 = 18; ///< Refining.

// Subtypes of medicine.
inline constexpr int kRedMedicine = 10;
inline constexpr int kBlueMedicine = 11;

// Qualities.
inline constexpr int COLOR_WHITE = 0;
inline constexpr int COLOR_GREEN = 1;
inline constexpr int COLOR_BLUE = 2;
inline constexpr int COLOR_GOLD = 3;
inline constexpr int COLOR_PURPLE = 4;

// Tabs of the mall.
inline constexpr int ALL = 0;
inline constexpr int NEW_SHOP = 1;
inline constexpr int HOT_SHOP = 2;
inline constexpr int PREFERENTIAL = 3;
inline constexpr int NORMAL = 4;
inline constexpr int PEOPLE = 5;
inline constexpr int MALL_STONE = 6;
inline constexpr int PET = 7;

inline constexpr int kCultivationLevelsPerStep = 10;
inline constexpr int kMaxHoles = 3;
} // namespace GoodTypes

namespace BindState {
inline constexpr int kUnbound = 0;
inline constexpr int kInvalid = 1;
inline constexpr int kBound = 2;
} // namespace BindState

/// The values of `SCMDPropety::a_propType`.
namespace PropertyKind {
/// No property: what a detail that ends early holds in place of its list.
inline constexpr int kNone = 0;
inline constexpr int kRandom = 1;
inline constexpr int kStrengthen = 2;
inline constexpr int kGem = 3;
inline constexpr int kDefence = 4;
inline constexpr int kStrengthenExtra = 5;
inline constexpr int kReroll = 6;
inline constexpr int kEnchantment = 7;
} // namespace PropertyKind

} // namespace korivan
