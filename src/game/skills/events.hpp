/// Bus events of the skills.
#pragma once

#include "base/Event.hpp"

namespace korivan {

namespace EventName {
inline constexpr Event<> SHOW_UI_SKILL{"showUISkill"};
/// The skill's id.
inline constexpr Event<int> PRESSSKILL{"pressSkill"};
/// 1 starts the glow of the skill button, 0 ends it.
inline constexpr Event<int> SKILL_GROW_EFFECT{"skill_grow_effect"};
} // namespace EventName

} // namespace korivan
