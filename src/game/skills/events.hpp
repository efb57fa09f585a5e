/// Bus events of the skills.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

namespace korivan {

class BeiDongSKillVo;

namespace EventName {
inline constexpr Event<> SHOW_UI_SKILL{"showUISkill"};
/// The skill's id.
inline constexpr Event<int> PRESSSKILL{"pressSkill"};
/// 1 starts the glow of the skill button, 0 ends it.
inline constexpr Event<int> SKILL_GROW_EFFECT{"skill_grow_effect"};
/// The skill picked on the passive page.
inline constexpr Event<Ref<BeiDongSKillVo>> CHANGE_BEIDONG_SKILL_SELECT{"beidong_change_skill_select"};
/// The light-foot skill has been replaced.
inline constexpr Event<> FLY_SKILL_CHANGE{"flySkillChange"};
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> SELECTSKILL{"selectSkill"};
} // namespace EventName

} // namespace korivan
