/// The templates that the bag treats specially, and the rules that several of its windows share.
#pragma once

namespace korivan {

class GoodsInfo;

namespace ItemTemplate {
inline constexpr int kScaleFeather = 21600;
inline constexpr int kPetSkillManual = 24020;
inline constexpr int kPetTalentBook = 24800;
inline constexpr int kTreasureMap = 28010;
inline constexpr int kReturnStone = 28200;
} // namespace ItemTemplate

/// False only for a weapon of the fifth step whose spirit power is exactly 1.
bool mayBeShownInChat(int itemId);
/// Weapons and armour can be rated; rings, ornaments, mounts and fashions cannot.
bool mayBeRated(const GoodsInfo& equipment);

} // namespace korivan
