/// The demon tower as other features of the stand-in see it.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

/// The NPC whose merit shop sells for the tower's merit, and the catalogue's tag of its prices.
inline constexpr int kDemonTowerEnvoy = 21100;
inline constexpr const char* kDemonTowerPriceTag = "tfgx";
/// 大还丹, and the books of the treasure's skills, which the learning window says are bought for merit.
inline constexpr int kDemonTowerGoods[] = {23001, 32038, 32039, 32040, 32041, 32042,
                                           32043, 32044, 32045, 32046, 32047};

/// The merit that the role's tower runs have earned, which the merit shop takes.
int& demonTowerMerit(Role& role);

} // namespace korivan::standin
