/// Codes of the movement restrictions that the scene manager keeps for the own role.
#pragma once

namespace korivan::SenceRestrict {

inline constexpr int RESTRICT_XUANYUN = 1;   ///< Stunned.
inline constexpr int RESTRICT_SHUIMIAN = 2;  ///< Asleep.
inline constexpr int RESTRICT_ORE_STAGE = 3; ///< Mining.

} // namespace korivan::SenceRestrict
