/// Bus events of marriage.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct SpouseCall {
    int sceneId = 0;
    int x = 0;
    int y = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_GIVE_MARRY{"show_ui_give_marry"};
inline constexpr Event<SpouseCall> PEIOUCALL{"peiouCall"};
} // namespace EventName

} // namespace korivan
