/// The pages of the character window. Another player's window has the first three.
#pragma once

namespace korivan::FigurePage {

inline constexpr int kEquipment = 0;
inline constexpr int kAttributes = 1;
inline constexpr int kMeridians = 2;
inline constexpr int kTreasure = 3;
inline constexpr int kPoints = 4;
inline constexpr int kTitles = 5;

} // namespace korivan::FigurePage
