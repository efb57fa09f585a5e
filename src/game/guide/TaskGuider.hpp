/// The ids of the early quests that have a guide of their own.
#pragma once

namespace korivan::TaskGuider {

inline constexpr int SKILL_BOOK = 20206;
inline constexpr int HP_BAG = 20210;
inline constexpr int MP_BAG = 20101;
// The same quest id as `kOpenGift` in StepGuide.cpp, so the two have to change together.
inline constexpr int FIRST_NEWER_BAG = 20201;
inline constexpr int EQUIP_WEAPON = 20223;
inline constexpr int AUTO_EQUIP_WEAPON = 20362;
inline constexpr int EQUIP_ARMOR_ONE = 20388;
inline constexpr int EQUIP_ARMOR_TWO = 20394;
// The armour ids do not rise with their ordinals (40151, then 40124 and 40142), so compare them
// for equality and never as a range.
inline constexpr int EQUIP_ARMOR_THREE = 40151;
inline constexpr int EQUIP_ARMOR_FIVE = 40124;
inline constexpr int EQUIP_ARMOR_SIX = 40142;
inline constexpr int KNOW_DAILY_TASK = 40186;
inline constexpr int DEFORM_TASK = 83160;
inline constexpr int PET_EGG = 40502;
inline constexpr int SKILL_BOOK_TWO = 20404;
inline constexpr int SKILL_BOOK_THREE = 20358;
inline constexpr int KORIVANJIYUAN = 40139;

} // namespace korivan::TaskGuider
