/// Bus events of offline practice.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct PracticeStart {
    int type = 0;
    int time = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_OFFLINE{"showUIOffLine"};
inline constexpr Event<> OFFLINE_LEVEL_UP{"offline_level_up"};
/// The money type and the hours.
inline constexpr Event<PracticeStart> OFFLINE_START_PRACTICE{"offline_start_practice"};
inline constexpr Event<> OFFLINE_STOP_PRACTICE{"offline_stop_practice"};
/// The speed, 1 or 2.
inline constexpr Event<int> OFFLINE_SPEED_PRACTICE{"offline_speed_practice"};
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> OFFLINE_NOT_ENOUGH_TO_GET{"offline_not_enough_to_get"};
} // namespace EventName

} // namespace korivan
