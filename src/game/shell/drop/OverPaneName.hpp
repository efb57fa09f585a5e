/// The names by which the drop router knows where an icon came from and where it was let go.
#pragma once

/// A window, slot or art part that takes drops carries one of these as its `name`.
namespace korivan::OverPaneName {

inline constexpr char Over_A_SHORT[] = "__shortCut";
inline constexpr char Over_A_SHORT2[] = "__shortCut";
inline constexpr char OVER_0_BUTTOM[] = "OverButtom";
inline constexpr char OVER_1_FIGURE[] = "OverFigure";
inline constexpr char OVER_2_BAG[] = "OverBag";
inline constexpr char OVER_3_PET[] = "OverPet";
inline constexpr char OVER_4_HORSES[] = "OverHorses";
inline constexpr char OVER_5_TREASURE[] = "OverTreasure";
inline constexpr char OVER_6_SQUAD[] = "OverSquad";
inline constexpr char OVER_7_TASK[] = "OverTask";
inline constexpr char OVER_8_HANG[] = "OverHang";
inline constexpr char OVER_9_MALL[] = "OverMall";
inline constexpr char OVER_10_MAIL[] = "OverMail";
inline constexpr char OVER_11_SKILL[] = "skill";
inline constexpr char OVER_11_ACTION[] = "action";
inline constexpr char OVER_12_SELL[] = "sell";
inline constexpr char OVER_13_WAREHOUSE[] = "wareHouse";
inline constexpr char OVER_14_HANG_HP[] = "hanghp";
inline constexpr char OVER_15_HANG_MP[] = "hangmp";
inline constexpr char OVER_16_HANG_SKILL[] = "hangskill";
inline constexpr char OVER_17_AUCTIONITEM[] = "AcutionItem";
inline constexpr char OVER_18_EQUIP_UPGRADE[] = "equipUpgrade";
inline constexpr char OVER_19_EQUIP_COMPOSE1[] = "composeItem1";
inline constexpr char OVER_19_EQUIP_COMPOSE2[] = "composeItem2";
inline constexpr char OVER_20_DIGMINEBAG[] = "digMineBag";
inline constexpr char OVER_21_HANG_HP[] = "over_21_hang_hp";
inline constexpr char OVER_22_HANG_MP[] = "over_22_hang_mp";
inline constexpr char OVER_23_HIGHT_PETBLEND[] = "over_23_hight_petbend";
inline constexpr char OVER_24_LOW_PETBLEND[] = "over_24_hight_petbeld";
inline constexpr char OVER_25_PETBLENDITEM[] = "over_25_petblenditem";
inline constexpr char OVER_26_BAG_ROLLER[] = "over_26_bag_roller";
inline constexpr char OVER_MAINPET_ICON[] = "over_mainpet_icon";

/// The grid art of the bag and of the warehouse.
inline constexpr char kBagGrids[] = "__bag_grids";
inline constexpr char kWarehouseGrids[] = "__wareHouse_grids";
/// The guild warehouse's grid, which takes a drop even when its page is full.
inline constexpr char kGuildWarehouseGrids[] = "__guildWareHouse_grids";

/// An icon of a pet or mount skill is named by its kind, "_" and its index.
inline constexpr char kMainPetSkillIcon[] = "MainPetSkillIcon";
inline constexpr char kAbruptionSkillIcon[] = "AbruptionSkillIcon";
inline constexpr char kPotHorseSkillIcon[] = "PotHorseSkillIcon";
inline constexpr char kMainHorseSkillIcon[] = "mainHorseSkillIcon";

} // namespace korivan::OverPaneName
