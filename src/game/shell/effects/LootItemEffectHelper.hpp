/// Flies the icons of what the player has won to the bottom panel.
#pragma once

#include "base/geometry.hpp"

#include <vector>

namespace korivan {

/// The bottom panel supplies this with `Instances::provide`. Without it loot flies to the foot of the screen.
class ILootDestinations {
public:
    virtual ~ILootDestinations() = default;
    /// The positions of the art parts `UI_buttom` and `UI_smallPic`.
    virtual Point buttonStripPosition() const = 0;
    virtual Point smallPicturePosition() const = 0;
};

namespace LootItemEffectHelper {

inline constexpr int BAG_MOVE_TYPE = 0;
inline constexpr int PET_MOVE_TYPE = 1;
inline constexpr int HEAD_MOVE_TYPE = 2;

/// The ids are picture ids of items or, for `PET_MOVE_TYPE`, of pets.
void addItem(const std::vector<int>& ids, double x, double y, bool big = false, int moveType = BAG_MOVE_TYPE);

} // namespace LootItemEffectHelper

} // namespace korivan
