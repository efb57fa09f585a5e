/// Bus events of demon sealing.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct SealDraw {
    // The tier, 1 to 4, which is the index of its tab plus one.
    int type = 0;
    // The count code, 1 to 3, not the number of draws: 3 asks for fifty.
    int total = 0;
};

struct SealStack {
    int itemId = 0;
    int total = 0;
    // The icon's place in the warehouse grid, which the reply to a move repeats.
    int index = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_SEAL_VIEW{"showSealView"};
inline constexpr Event<SealDraw> SEAL_BUTTON_CLICK{"sealButtonClick"};
inline constexpr Event<> SEAL_RISE_WAREHOUSE_VIEW{"sealRiseWarehouseView"};
inline constexpr Event<SealStack> SEAL_PICKUP_ITEM{"sealPickupItems"};
/// The number of stacks.
inline constexpr Event<int> SEAL_PICKUP_ALL{"sealPickupAll"};
inline constexpr Event<SealStack> SEAL_DROP_ITEM{"sealDropItem"};
inline constexpr Event<> SEAL_DROP_ITEMS{"sealDropItems"};
} // namespace EventName

} // namespace korivan
