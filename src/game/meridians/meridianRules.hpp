/// The order in which meridians are trained, and the figures of raising an acupoint.
#pragma once

#include "game/meridians/MeridianVos.hpp"

#include <set>

namespace korivan::MeridianRules {

inline constexpr int kRaisingCharm = 22000;
inline constexpr int kProtectionCharm = 22007;
/// In yuanbao.
inline constexpr int kRaisingCharmPrice = 18;
/// The one speed-up of a running step that the meridian page offers: its price in yuanbao, and the minutes
/// that it takes off the step.
inline constexpr int kSpeedUpGold = 5;
inline constexpr int kSpeedUpMinutes = 60;
/// From this value on, an attempt that fails without a protection charm drops the value to 0.
inline constexpr int kRiskyAcupoint = 70;

/// The ids that may be trained next. Each pass raises all eight by a level, pair after pair; the first pass
/// goes strictly from 1 to 8.
std::set<int> nextInOrder(const std::vector<Meridian25030>& meridians);

/// The copper that an attempt at this acupoint value costs.
int raiseCost(int linggen);
/// A level's bonus with what the acupoint value adds to it.
int effectWith(int effect, int linggen);
/// The percentage points that a VIP level adds to an attempt's chance.
int vipBonus(int vipLevel);

} // namespace korivan::MeridianRules
