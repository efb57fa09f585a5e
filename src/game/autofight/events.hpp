/// Bus events of auto-fight.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct MedicineThresholds {
    int hp = 0;
    int mp = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_HANG{"showUIHand"};
/// Starts auto-fight unless it is running.
inline constexpr Event<> AOTO_FIGHT{"aoto_fight"};
inline constexpr Event<bool> SHOW_HANGTIME_ICON{"show_hangTime_Icon"};
inline constexpr Event<MedicineThresholds> HPSET_VALUE_CHANGE{"hpset_value_change"};
inline constexpr Event<MedicineThresholds> HPSET_DRAG_CHANGE{"hpset_drag_change"};
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> HANG_GOODS_CHANGE{"hanggoodschange"};
} // namespace EventName

} // namespace korivan
