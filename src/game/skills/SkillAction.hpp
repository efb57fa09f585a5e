/// The ids of the fixed actions that stand beside skills on the shortcut bar.
#pragma once

namespace korivan::SkillAction {

// An action's id is also the key of its cool-down.
inline constexpr int kSit = 1;
inline constexpr int kCultivateWeapon = 2;
inline constexpr int kFuseWeapon = 3;
inline constexpr int kLightFoot = 4;
inline constexpr int kRide = 5;
/// The spouse teleport has two ids; it cools down under the second.
inline constexpr int kOtherSpouseTeleport = 6;
inline constexpr int kSpouseTeleport = 7;

} // namespace korivan::SkillAction
