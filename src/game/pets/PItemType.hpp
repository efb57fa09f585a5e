/// The item types of the pet items.
#pragma once

namespace korivan::PItemType {

inline constexpr int PET_FEEDID = 24000;
inline constexpr int PET_UPLEVEL_CARD = 24100;
inline constexpr int PET_WASH_ABILITY_CARD = 24101;
inline constexpr int PET_GROW = 24104;
inline constexpr int PET_GROW_PROTECT = 24105;
inline constexpr int PET_CHANGE_PILL = 24106;
inline constexpr int PET_NOMAL_CARD = 0;
inline constexpr int PET_SENIOR_CARD = 24300;
inline constexpr int PET_PLATINUM_CARD = 24301;
inline constexpr int PET_DIAMOND_CARD = 24302;
inline constexpr int PET_XIANGLING_CARD = 24303;
inline constexpr int PET_QULATYID = 24400;
inline constexpr int PET_QULATYID_PROTECTID = 24401;
inline constexpr int PET_FIGHT_MANUAL = 24020;
inline constexpr int PET_TALENT_BOOK = 24800;
inline constexpr int PET_MAX_HAPPY = 1000;

/// The summoning card of each card index of the pet shop, 0 to 4.
inline constexpr int kCards[] = {PET_NOMAL_CARD, PET_SENIOR_CARD, PET_PLATINUM_CARD, PET_DIAMOND_CARD,
                                 PET_XIANGLING_CARD};

} // namespace korivan::PItemType
