/// Which animation shows a skill, and which shows the state that it leaves.
#pragma once

#include <optional>
#include <string>

namespace korivan {

/// The URL of an art package; none for a skill that has no animation or is not in the skill table.
std::optional<std::string> skillEffectArt(int skillId);
std::optional<std::string> stateEffectArt(int skillId);

} // namespace korivan
